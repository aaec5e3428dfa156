/*
 * Turns the elapsed fraction of a change into its eased progress with pure functions that keep no
 * state. The elastic and back curves leave the range from 0 to 1 on their way, so callers must
 * cope with such values.
 */
#include "platform/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace tovrane {
namespace {

constexpr double kElasticPeriod = 0.3;
constexpr double kBackOvershoot = 1.70158;

// The shift by a quarter period makes the wave -1 at t = 0, so `ElasticOut` starts from -1 + 1 =
// 0.
double elasticWave(double t) {
    return std::sin((t - kElasticPeriod / 4) * 2 * std::numbers::pi / kElasticPeriod);
}

double backOut(double t) {
    const double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

/// A fall and three ever lower bounces, each a parabola.
double bounceOut(double t) {
    // In these units the fall lasts 1 and the bounces 1, 0.5 and 0.25, together 2.75. The pieces
    // meet at 1, where the node touches its goal: at time 2, 0.5 squared plus 0.75 is 1.
    const double time = t * 2.75;
    const auto arc = [time](double apexTime, double apex) { return (time - apexTime) * (time - apexTime) + apex; };
    if (time < 1) return arc(0, 0);
    if (time < 2) return arc(1.5, 0.75);
    if (time < 2.5) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

}  // namespace

double eased(Ease ease, double t) {
    // The exponential curves do not quite reach their ends, as 2 to the power -10 is about 0.001,
    // so both ends are fixed here.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::ExponentialIn: return std::exp2(10 * (t - 1));
        case Ease::ExponentialOut: return 1 - std::exp2(-10 * t);
        case Ease::ElasticIn: return -std::exp2(10 * (t - 1)) * elasticWave(t - 1);
        case Ease::ElasticOut: return std::exp2(-10 * t) * elasticWave(t) + 1;
        case Ease::BackOut: return backOut(t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut: return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : bounceOut(2 * t - 1) / 2 + 0.5;
    }
    return t;
}

}  // namespace tovrane
