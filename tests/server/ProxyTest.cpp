#include <chrono>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include "base/FileDescriptor.h"
#include "server/ServiceFixture.h"
#include "support/ChildProcess.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;

/// The header line of the service's hosting page, which tells the service whom the proxy serves.
constexpr std::string_view kForwarding = "proxy_set_header X-Forwarded-For $remote_addr;";

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// A port that the system has just given and taken back, for nginx, which cannot ask for any.
int freePort() {
    const FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    require(bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0, "cannot bind");
    require(getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size) == 0, "no port");
    return ntohs(address.sin_port);
}

bool accepts(int port) {
    const FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = loopback(port);
    return connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// nginx in front of the service, as a process of the test's own with its own prefix, settings and pid file.
class Proxy {
public:
    Proxy(const TempDir& folder, const std::string& service) : port_(freePort()) {
        std::ofstream(folder / "nginx.conf") << fmt::format(
            R"(daemon off; master_process off; worker_processes 1; pid nginx.pid; error_log stderr crit;
               events {{ worker_connections 64; }}
               http {{ access_log off; client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .;
                       uwsgi_temp_path .; scgi_temp_path .;
                       server {{ listen 127.0.0.1:{}; location / {{ {} proxy_pass {}; }} }} }})",
            port_, kForwarding, service);
        process_.emplace(std::vector<std::string>{"nginx", "-p", folder.path(), "-c", "nginx.conf", "-e", "stderr"});
        for (int poll = 0; poll < 500 && !accepts(port_); ++poll) std::this_thread::sleep_for(10ms);
        require(accepts(port_), "nginx did not start");
    }
    ~Proxy() { process_->stop(SIGTERM); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

private:
    int port_;
    std::optional<ChildProcess> process_;
};

TEST(Proxy, TheServiceLimitsTheFirstLoginsOfTheProxysClientsAndNothingElse) {
    const TempDir folder;
    const ManualClock clock{1'800'000'000};
    constexpr int kLoginsAtOnce = 5;
    const Service service(ServiceOptions{.database = folder / "proxied.db",
                                         .clock = &clock,
                                         .settings = {.newAccounts = {.burst = kLoginsAtOnce, .everySeconds = 60}}});
    const Proxy proxy(folder, service.url());

    Client player(proxy.url(), "device-0");
    player.login();
    std::vector<long> logins;
    for (int device = 1; device < 10; ++device) {
        Client client(proxy.url(), fmt::format("device-{}", device));
        // The proxy puts its own line in place of what a client claims.
        client.headers = {fmt::format("X-Forwarded-For: 192.0.2.{}", device)};
        logins.push_back(
            client.sendSigned(fmt::format("act={}&pt=0&u=device-{}", device % 2 ? "login" : "%6cogin", device)).status);
    }
    std::vector<long> expected(kLoginsAtOnce - 1, 200);
    expected.resize(9, 429);
    EXPECT_EQ(logins, expected);

    // The player who logged in carries on, logs in again, and anyone may ask the time, as often as they like.
    for (int request = 0; request < 20; ++request) {
        EXPECT_EQ(player.send("getDailyTask").ret(), 1);
        EXPECT_EQ(player.sendSigned("act=syncTime").ret(), 1);
        EXPECT_EQ(player.sendSigned("act=login&pt=0&u=device-0").status, 200);
    }
}

}  // namespace
}  // namespace tovrane::server
