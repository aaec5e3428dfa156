#pragma once

namespace tovrane {

/// Walking out on a run must not be a way to dodge its loss, so it bars the next run for a quarter of an hour.
namespace battleFreeze {

inline constexpr const char* kSettingKey = "battle_limit_time";

void begin();
void lift();

/// The milliseconds it still lasts by the server's clock; 0 or less when there is none.
double millisecondsLeft();
/// Whether a freeze is stored that cannot be judged yet, because the server's clock has not answered.
bool awaitsClock();

}  // namespace battleFreeze

}  // namespace tovrane
