/*
 * Runs one detached thread that sleeps until the nearest deadline among the registered watches and
 * shuts down the sockets that are overdue. The list, each watch's state and `wakeAt_` are shared
 * under one mutex, which the thread releases only while it sleeps.
 */
#include "server/store/Watchdog.h"

#include <algorithm>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>

namespace tovrane::server {

Watchdog::Watch::Watch(int socket, Deadline deadline)
    : socket_(std::in_place, fcntl(socket, F_DUPFD_CLOEXEC, 0)), deadline_(deadline) {
    if (!socket_->isOpen()) throw DatabaseError("No file descriptor was left to watch the database's socket");
    Watchdog& watchdog = instance();
    const std::scoped_lock lock(watchdog.mutex_);
    watchdog.watches_.push_back(this);
    // A thread sleeping until second 10 must wake for a deadline at 5, but will see one at 12 in
    // its next round anyway.
    if (deadline_ < watchdog.wakeAt_) watchdog.woken_.notify_one();
}

bool Watchdog::Watch::end() {
    Watchdog& watchdog = instance();
    const std::scoped_lock lock(watchdog.mutex_);
    if (socket_) {
        // Under the same mutex as `guard`, so the descriptor cannot close between its check and
        // its shutdown.
        watchdog.watches_.remove(this);
        socket_.reset();
    }
    return isCut_;
}

bool Watchdog::Watch::isCut() const {
    const std::scoped_lock lock(instance().mutex_);
    return isCut_;
}

Watchdog& Watchdog::instance() {
    static auto* const watchdog = new Watchdog;
    return *watchdog;
}

Watchdog::Watchdog() {
    std::thread([this] { guard(); }).detach();
}

void Watchdog::guard() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const Deadline now = std::chrono::steady_clock::now();
        wakeAt_ = Deadline::max();
        for (Watch* watch : watches_) {
            // A cut watch stays listed until its owner ends it, and would otherwise be shut down
            // again in each round.
            if (watch->isCut_) continue;
            if (watch->deadline_ <= now) {
                shutdown(watch->socket_->get(), SHUT_RDWR);
                watch->isCut_ = true;
            } else {
                wakeAt_ = std::min(wakeAt_, watch->deadline_);
            }
        }
        // A watch that ended early leaves its deadline here; waking at it costs one idle round.
        if (wakeAt_ == Deadline::max()) {
            woken_.wait(lock);
        } else {
            woken_.wait_until(lock, wakeAt_);
        }
    }
}

}  // namespace tovrane::server
