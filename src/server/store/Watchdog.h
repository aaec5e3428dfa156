#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

#include "base/FileDescriptor.h"
#include "server/store/Connection.h"

namespace tovrane::server {

/// Cuts the socket of a session that has waited past its deadline, so that the call blocked on it fails at once. A
/// stopped server's kernel still acknowledges everything, so no timeout of the socket's own would ever fire.
class Watchdog {
public:
    /// Watches a socket from its construction until it ends. It holds a duplicate of the socket and cuts only that:
    /// the socket is the same, so the owner's descriptor fails too while it is open, but the owner may close its own
    /// during the wait (libpq does when the server goes) and its number may then name another file. The duplicate
    /// keeps the socket alive, so whatever takes the number is never cut.
    class Watch {
    public:
        /// Throws `DatabaseError` when no descriptor is left for the duplicate.
        Watch(int socket, Deadline deadline);
        ~Watch() { end(); }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

        /// Stops watching, and closes the duplicate. Whether the socket was cut.
        bool end();
        bool isCut() const;

    private:
        friend class Watchdog;
        /// Empty once the watch ended.
        std::optional<FileDescriptor> socket_;
        Deadline deadline_;
        bool isCut_ = false;
    };

private:
    Watchdog();
    /// Lives as long as the process, so that no watch outlives it.
    static Watchdog& instance();
    void guard();

    std::mutex mutex_;
    std::condition_variable woken_;
    std::list<Watch*> watches_;
    Deadline wakeAt_ = Deadline::max();
};

}  // namespace tovrane::server
