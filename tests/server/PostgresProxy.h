#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "base/FileDescriptor.h"

namespace tovrane::server {

/// Relays PostgreSQL sessions from a loopback port to a server's Unix socket, and can break the next COMMIT.
class PostgresProxy {
public:
    enum class Fault {
        None,
        /// Closes both sides instead of passing the COMMIT on, so that the server rolls back.
        CutBeforeCommit,
        /// Passes the COMMIT on and waits for the server's answer, then closes both sides instead of passing it back.
        DropCommitAnswer,
    };

    /// `serverUrl` names the socket's folder and port as `host=` and `port=`, as scripts/with-postgres writes them.
    explicit PostgresProxy(const std::string& serverUrl);
    ~PostgresProxy();

    /// The URL of `database` through this proxy.
    std::string url(const std::string& database) const;

    /// Applies to the first COMMIT from now on, in whichever session.
    void breakNextCommit(Fault fault) { fault_ = fault; }
    /// Whether the fault asked for has been applied.
    bool hasBroken() const { return fault_ == Fault::None; }

    /// Each session that opens from now until one of them stalls reaches the server only after `connecting`, and
    /// from its first statement that contains `stallingAt` on, nothing it sends is passed on. Several may open at
    /// once, such as the service's check of the schema beside the session that the test means.
    void slowSessionsUntilOneStalls(std::chrono::milliseconds connecting, std::string stallingAt);

private:
    struct Slowness {
        std::chrono::milliseconds connecting{0};
        /// Empty for none.
        std::string stallingAt;
    };

    void accept();
    void relay(int client, const Slowness& slowness);

    std::string socketPath_;
    std::string user_;
    FileDescriptor listener_;
    std::uint16_t port_ = 0;
    std::atomic<Fault> fault_ = Fault::None;
    std::atomic<bool> stopping_ = false;
    std::mutex slownessMutex_;
    Slowness slowness_;
    std::mutex relaysMutex_;
    std::list<std::jthread> relays_;
    std::jthread acceptor_;
};

}  // namespace tovrane::server
