#include "core/web/Copies.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/RandomSource.h"
#include "base/Utf8.h"
#include "core/Globals.h"
#include "platform/scene/Scheduler.h"

namespace tovrane {
namespace {

constexpr int kLoggedCharacters = 300;

/// The service may take 5 s waiting for its database and 10 s more to learn whether a cut commit was made; the link
/// adds its own. Each copy waits longer than the last, so that a link whose every reply takes 20 s is answered.
constexpr double kFirstCopySeconds = 20;
constexpr double kCopyGrowth = 1.5;
constexpr double kLongestCopySeconds = 120;
/// A copy with less time than this left in the window is not worth sending.
constexpr double kShortestCopySeconds = 10;
constexpr double kConnectSeconds = 10;

/// The pauses before the repeats double from the first to the longest, each spread by up to this fraction either way.
constexpr double kFirstPauseSeconds = 1;
constexpr double kLongestPauseSeconds = 30;
constexpr double kPauseJitter = 0.5;

/// A service that fails this many copies in a row, each with a status, is taken at its word.
constexpr int kMostFaults = 8;

struct Progress {
    Copies copies;
    /// The age when this run took the request up, and the frames' time then: the device's clock alone would keep the
    /// window open for as long as it was set back.
    double ageHere = std::max<double>(0, copies.clock.now() - copies.firstSent);
    double framesHere = mSchedule->elapsed();
    int sent = 0;
    int faults = 0;
    double nextPause = kFirstPauseSeconds;
    /// Whether every copy so far came back with a status: then the service has told of each, and no copy has been
    /// acted on without its knowing that it said so.
    bool eachWasAnswered = true;
};

/// Seconds since the first copy, by whichever measure says more.
double ageOf(const Progress& progress) {
    const double byFrames = progress.ageHere + mSchedule->elapsed() - progress.framesHere;
    return std::max(static_cast<double>(progress.copies.clock.now() - progress.copies.firstSent), byFrames);
}

double timeLimitOf(const Progress& progress, double age) {
    if (!progress.copies.repeats) return kLoneCopySeconds;
    const double grown = kFirstCopySeconds * std::pow(kCopyGrowth, progress.sent);
    return std::min({grown, kLongestCopySeconds, kCopiesEndSeconds - age});
}

double jittered(double pause, RandomSource& random) {
    return pause * (1 - kPauseJitter + 2 * kPauseJitter * random.real());
}

void giveUp(Progress& progress, int status) {
    progress.copies.gaveUp(progress.eachWasAnswered ? GiveUp::Refused : GiveUp::Unconfirmed, status);
}

void transmit(const std::shared_ptr<Progress>& progress);

void repeatAfterPause(const std::shared_ptr<Progress>& progress, int status) {
    const double pause =
        jittered(std::exchange(progress->nextPause, std::min(2 * progress->nextPause, kLongestPauseSeconds)),
                 *progress->copies.jitter);
    if (ageOf(*progress) + pause > kLastCopySeconds) return giveUp(*progress, status);
    mSchedule->afterDetached(pause, [progress] { transmit(progress); });
}

void handle(const std::shared_ptr<Progress>& progress, const HttpResponse& response) {
    Copies& copies = progress->copies;
    if (!response.transportError && response.status == 200) {
        logging::info("{}: {}", copies.action, SubStringUTF8(response.body, 1, kLoggedCharacters));
        if (copies.answered(response.body)) return;
    } else if (response.transportError) {
        logging::warn("{}: {}", copies.action, *response.transportError);
        progress->eachWasAnswered = false;
    } else {
        logging::warn("{}: status {}", copies.action, response.status);
    }

    const int status = response.transportError ? 0 : response.status;
    // Only a lost answer, or a fault of the service's or of a proxy's before it, may be mended by asking again; a
    // refusal stays one.
    const bool mayMend = status == 0 || status == 200 || status >= 500;
    const bool isFault = status >= 500 && ++progress->faults >= kMostFaults;
    if (!copies.repeats || !mayMend || isFault) return giveUp(*progress, status);
    repeatAfterPause(progress, status);
}

void transmit(const std::shared_ptr<Progress>& progress) {
    Copies& copies = progress->copies;
    const double age = ageOf(*progress);
    const double timeLimit = timeLimitOf(*progress, age);
    // A copy starts only inside the window; a request resumed by a later launch may find it closed.
    if (copies.repeats && (age > kLastCopySeconds || timeLimit < kShortestCopySeconds)) return giveUp(*progress, 0);

    HttpRequest request = copies.request;
    request.timeLimit = timeLimit;
    request.connectLimit = std::min(timeLimit, kConnectSeconds);
    ++progress->sent;
    copies.transport.send(std::move(request), [progress](const HttpResponse& response) { handle(progress, response); });
}

}  // namespace

void sendCopies(Copies copies) {
    transmit(std::make_shared<Progress>(Progress{std::move(copies)}));
}

}  // namespace tovrane
