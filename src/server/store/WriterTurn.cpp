#include "server/store/WriterTurn.h"

#include <optional>

namespace tovrane::server {
namespace {

using std::chrono::steady_clock;

thread_local std::chrono::nanoseconds heldBefore{};
/// When this thread took the turn it holds; empty while it holds none.
thread_local std::optional<steady_clock::time_point> takenAt;

}  // namespace

bool WriterTurn::try_lock_until(Deadline deadline) {
    if (!writer_.try_lock_until(deadline)) return false;
    takenAt = steady_clock::now();
    return true;
}

void WriterTurn::unlock() {
    if (takenAt) heldBefore += steady_clock::now() - *takenAt;
    takenAt.reset();
    writer_.unlock();
}

std::chrono::nanoseconds WriterTurn::heldByThisThread() {
    return heldBefore + (takenAt ? steady_clock::now() - *takenAt : std::chrono::nanoseconds{});
}

}  // namespace tovrane::server
