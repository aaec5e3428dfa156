#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/Settings.h"

namespace tovrane {
class Clock;
}

namespace tovrane::server {

struct ServiceOptions {
    /// The path of a SQLite file, or a postgresql:// URL. The schema is created on first use.
    std::string database;
    /// Read from the service's threads, and must outlive it. The system's clock when null.
    const Clock* clock = nullptr;
    Settings settings = {};
    std::string address = "127.0.0.1";
    /// 0 leaves the choice to the system.
    std::uint16_t port = 0;
    /// Threads that read and write sockets.
    unsigned networkThreads = 1;
    /// Threads that wait for the database, each with a connection of its own.
    unsigned databaseThreads = 2;
    /// Proposes the invitation code of a new account, which may be taken. Six random characters when empty.
    std::function<std::string()> drawInvitationCode = {};
    /// How often the answers kept for repeats are swept of those that no repeat may ask for any more, from the start.
    std::chrono::milliseconds answerSweepEvery = std::chrono::minutes(1);
};

/// The web service, running on its own threads from construction to destruction.
/// The constructor throws when the database cannot be opened or the port cannot be bound.
class Service {
public:
    explicit Service(const ServiceOptions& options);
    /// Finishes and answers the actions under way, then closes every connection.
    ~Service();

    /// The base of every request, ending in "/".
    const std::string& url() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace tovrane::server
