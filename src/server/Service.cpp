#include "server/Service.h"

#include "base/Clock.h"
#include "server/Gateway.h"
#include "server/http/HttpServer.h"

namespace tovrane::server {

struct Service::Running {
    explicit Running(const ServiceOptions& options)
        : gateway(options.database, options.clock ? *options.clock : systemClock, options.settings),
          http({options.address, options.port, options.networkThreads, options.databaseThreads},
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
