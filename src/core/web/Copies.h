#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "platform/net/HttpTransport.h"

namespace tovrane {

class RandomSource;

/// Why a request was given up without an answer.
enum class GiveUp {
    /// The service said no, or failed every copy, and had answered each copy before: nothing was done.
    Refused,
    /// A copy may have reached the service and been acted on, but no answer to it came back in time.
    Unconfirmed,
};

/// The copies of one request: a single one, or, for a request that the service answers once under its id, one after
/// another with growing pauses until an answer comes or the service's memory of the id may be running out.
struct Copies {
    HttpTransport& transport;
    const Clock& clock;
    /// Spreads the pauses; its own source, so that a bad link leaves the rules' draws as they were.
    std::shared_ptr<RandomSource> jitter;
    std::string action;
    HttpRequest request;
    bool repeats = false;
    /// Device seconds of the first copy: the window of the repeats is counted from it, across launches.
    UnixTime firstSent = clock.now();
    /// Takes a body that came with status 200, and says whether it is an answer; what is not is taken as none.
    std::function<bool(const std::string& body)> answered;
    /// The last copy failed: the status of its reply, 0 when none came.
    std::function<void(GiveUp why, int status)> gaveUp;
};

/// Sends the first copy. Every callback runs on the main thread, from the transport's poll or a frame's timer.
void sendCopies(Copies copies);

/// The time limit of a lone request, which is never repeated.
inline constexpr double kLoneCopySeconds = 30;
/// No copy of a repeated request starts later than this after the first, and each has ended by `kCopiesEndSeconds`:
/// the service keeps its answer 10 minutes from when it first acted, and a copy that arrives after that is acted on
/// anew.
inline constexpr UnixTime kLastCopySeconds = 540;
inline constexpr UnixTime kCopiesEndSeconds = 570;

}  // namespace tovrane
