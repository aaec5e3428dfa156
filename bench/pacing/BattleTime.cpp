#include "pacing/BattleTime.h"

#include <algorithm>
#include <cmath>

namespace tovrane::pacing {

namespace {

constexpr double kFrame = 1.0 / 60;

// These three take as long at every speed.
constexpr double kLunge = 0.1;
constexpr double kRecoil = 0.3;
constexpr double kFadeIn = 0.3;

// At normal speed.
constexpr double kBanner = 3.2;
constexpr double kFlash = 0.5 * 4 / 3;
constexpr double kAfterAttack = 0.1;
constexpr double kBeat = 0.3;
constexpr double kAfterKill = 0.5;
constexpr double kZoom = 1;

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

    double operator()(DuelStep::Lunge) const { return timed(kLunge); }
    double operator()(DuelStep::Dodge) const { return instants(1) + impact(); }
    double operator()(DuelStep::Block) const { return together(kRecoil); }
    double operator()(const DuelStep::Hit& hit) const { return instants(hit.critical ? 3 : 2) + impact(); }
    double operator()(DuelStep::Pause) const { return timed(kAfterAttack * speed); }
    /// Everything else is a tint and a flash.
    double operator()(const auto&) const { return instants(1) + together(kFlash * speed); }

    double impact() const { return together(std::max(kRecoil, kFlash * speed)); }
};

}  // namespace

double BattleTime::opening() const {
    return kFadeIn + kBanner * speed;
}

double BattleTime::action(const DuelSteps& steps) const {
    double seconds = instants(1);
    for (const DuelStep& step : steps) seconds += std::visit(StepTime{speed}, step.event);
    return seconds;
}

double BattleTime::kill() const {
    return timed(kBeat * speed) + timed(kAfterKill * speed) + instants(2);
}

double BattleTime::floorChange() const {
    return together(kZoom * speed) + 2 * timed(kBeat * speed) + instants(4);
}

}  // namespace tovrane::pacing
