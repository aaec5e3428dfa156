#include "server/Service.h"

#include "base/Clock.h"
#include "server/Gateway.h"
#include "server/http/HttpServer.h"

namespace tovrane::server {
namespace {

/// A SQLite connection holds the database, its log and its shared memory.
constexpr std::size_t kDescriptorsPerDatabaseConnection = 3;
/// For whatever else the process opens.
constexpr std::size_t kSpareDescriptors = 16;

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
               [this](const HttpRequest& request) { return gateway.answer(request); }) {}

    SystemClock systemClock;
    Gateway gateway;
    HttpServer http;
    const std::string url = http.url();
};

Service::Service(const ServiceOptions& options) : running_(std::make_unique<Running>(options)) {}

Service::~Service() = default;

const std::string& Service::url() const {
    return running_->url;
}

}  // namespace tovrane::server
