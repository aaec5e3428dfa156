#include "pacing/BattleTime.h"

#include <algorithm>
#include <cmath>

#include "core/animate/BattleTiming.h"

namespace tovrane::pacing {

namespace {

using namespace timing;

constexpr double kFrame = 1.0 / 60;

/// A sequence starts one player a frame, even a sound, a tint or a callback.
double instants(int count) {
    return count * kFrame;
}

double timed(double seconds) {
    return std::ceil(seconds / kFrame) * kFrame + instants(1);
}

/// Players side by side, which are seen to have ended a frame after the longest.
double together(double longest) {
    return timed(longest) + instants(1);
}

struct StepTime {
    double speed;

    double operator()(DuelStep::Lunge) const { return timed(kLungeSeconds); }
    double operator()(DuelStep::Dodge) const { return instants(1) + impact(); }
    double operator()(DuelStep::Block) const { return together(kRecoilSeconds); }
    double operator()(const DuelStep::Hit& hit) const { return instants(hit.critical ? 3 : 2) + impact(); }
    double operator()(DuelStep::Pause) const { return timed(kAfterAttackSeconds * speed); }
    /// Everything else is a tint and a flash.
    double operator()(const auto&) const { return instants(1) + together(flashLength(kFlashSeconds) * speed); }

    double impact() const { return together(std::max(kRecoilSeconds, flashLength(kFlashSeconds) * speed)); }
};

}  // namespace

double BattleTime::opening() const {
    return kFadeSeconds + openingLength(speed);
}

double BattleTime::action(const DuelSteps& steps) const {
    double seconds = instants(1);
    for (const DuelStep& step : steps) seconds += std::visit(StepTime{speed}, step.event);
    return seconds;
}

double BattleTime::kill() const {
    return timed(kBeatSeconds * speed) + timed(kClimbPauseSeconds * speed) + instants(2);
}

double BattleTime::floorChange() const {
    return together(kZoomSeconds * speed) + 2 * timed(kBeatSeconds * speed) + instants(4);
}

}  // namespace tovrane::pacing
