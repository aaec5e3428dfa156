#pragma once

#include <array>

// How long the battle screens take over each part of a duel and of a climb, in seconds. The pacing player times its
// runs by the same numbers, so a change here changes both.
namespace tovrane::timing {

// These take as long at every speed.
inline constexpr double kLungeSeconds = 0.1;
inline constexpr double kRecoilSeconds = 0.3;
/// The duel's fade in, and at normal speed the opponent's.
inline constexpr double kFadeSeconds = 0.3;

/// The battle speeds, as rates of normal speed, in the order in which the speed button steps through them.
inline constexpr std::array kSpeedRates = {1.0, 0.65, 0.2};
inline constexpr double kTutorialSpeed = 0.65;

// At normal speed; a speed rate scales them.
inline constexpr double kFlashSeconds = 0.5;
inline constexpr double kAfterAttackSeconds = 0.1;
inline constexpr double kBannerMoveSeconds = 1;
inline constexpr double kBannerStaySeconds = 0.5;
inline constexpr double kBannerGoneSeconds = 0.1;
inline constexpr double kBeatSeconds = 0.3;
inline constexpr double kClimbPauseSeconds = 0.5;
inline constexpr double kZoomSeconds = 1;

/// A flash of `seconds` first fades in over a third of them.
constexpr double flashLength(double seconds) {
    return seconds / 3 + seconds;
}

/// From the banner's entry to the first blow: it comes, stays and goes; the opponent then fades in, and the first
/// blow waits for twice that fade.
constexpr double openingLength(double speed) {
    return (kBannerMoveSeconds + kBannerStaySeconds + kBannerMoveSeconds + kBannerGoneSeconds + 2 * kFadeSeconds) *
           speed;
}

}  // namespace tovrane::timing
