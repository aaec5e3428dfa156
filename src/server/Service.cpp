#include "server/Service.h"

#include <algorithm>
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

/// A sweep forgets the answers of this many players, and as many answers that had moved beside the rows, in a
/// transaction, which holds SQLite's one writer for a few milliseconds, and then pauses at least as long, so that
/// requests go in between and have the writer for at least half of the time.
constexpr std::int64_t kAnswersSweptAtOnce = 100;
constexpr std::chrono::milliseconds kSweepPause{5};

/// Forgets the answers that no repeat may ask for any more, at once and then every `period`, until `stop`. Several
/// instances that share a database may sweep together.
void sweepAnswers(Gateway& gateway, std::chrono::milliseconds period, const std::stop_token& stop) {
    using Time = std::chrono::steady_clock;
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    // Whether to go on.
    const auto pause = [&](Time::duration time) {
        woken.wait_for(lock, stop, time, [] { return false; });
        return !stop.stop_requested();
    };
    const auto sweepSome = [&] {
        const auto start = Time::now();
        const bool isSwept = gateway.forgetExpiredAnswers(kAnswersSweptAtOnce) < kAnswersSweptAtOnce;
        return !isSwept && pause(std::max<Time::duration>(kSweepPause, Time::now() - start));
    };
    do {
        try {
            while (sweepSome()) continue;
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
