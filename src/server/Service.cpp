#include "server/Service.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include "base/Clock.h"
#include "base/Log.h"
#include "server/Gateway.h"
#include "server/http/HttpServer.h"

namespace tovrane::server {
namespace {

/// A SQLite connection holds the database, its log and its shared memory.
constexpr std::size_t kDescriptorsPerDatabaseConnection = 3;
/// For whatever else the process opens.
constexpr std::size_t kSpareDescriptors = 16;

/// A sweep forgets this many answers in a transaction, and pauses between two, so that it holds SQLite's one writer
/// for a few milliseconds at a time, and requests go in between.
constexpr std::int64_t kAnswersSweptAtOnce = 500;
constexpr std::chrono::milliseconds kSweepPause{5};

/// Forgets the answers that no repeat may ask for any more, at once and then every `period`, until `stop`. Several
/// instances that share a database may sweep together.
void sweepAnswers(Gateway& gateway, std::chrono::milliseconds period, const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    const auto pause = [&](std::chrono::milliseconds time) {
        woken.wait_for(lock, stop, time, [] { return false; });
        return !stop.stop_requested();
    };
    do {
        try {
            while (gateway.forgetExpiredAnswers(kAnswersSweptAtOnce) == kAnswersSweptAtOnce && pause(kSweepPause)) {
            }
        } catch (const std::exception& error) {
            logging::warn("Could not forget the expired answers, and will try again: {}", error.what());
        }
    } while (pause(period));
}

}  // namespace

struct Service::Running {
    explicit Running(const ServiceOptions& options)
        : gateway(options.database, options.clock ? *options.clock : systemClock, options.settings,
                  options.drawInvitationCode ? options.drawInvitationCode : drawInvitationCode),
          http({.address = options.address,
                .port = options.port,
                .networkThreads = options.networkThreads,
                .workerThreads = options.databaseThreads,
                .reservedDescriptors = kSpareDescriptors + kDescriptorsPerDatabaseConnection * options.databaseThreads,
                .unsentAnswerBytes = static_cast<std::size_t>(options.settings.unsentAnswersMb) << 20},
               [this](const HttpRequest& request) { return gateway.answer(request); }),
          sweeper([this, period = options.answerSweepEvery](const std::stop_token& stop) {
              sweepAnswers(gateway, period, stop);
          }) {}

    SystemClock systemClock;
    Gateway gateway;
    HttpServer http;
    const std::string url = http.url();
    /// Stops first.
    std::jthread sweeper;
};

Service::Service(const ServiceOptions& options) : running_(std::make_unique<Running>(options)) {}

Service::~Service() = default;

const std::string& Service::url() const {
    return running_->url;
}

}  // namespace tovrane::server
