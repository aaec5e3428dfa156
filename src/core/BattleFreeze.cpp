/*
 * Keeps the freeze as a single number in the settings, its end in seconds of server time, and
 * reads it afresh for every question. Nothing is cached here, so beginning or lifting takes effect
 * at once.
 */
#include "core/BattleFreeze.h"

#include <string>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/TimeManager.h"
#include "platform/system/SettingsStore.h"

namespace tovrane {

namespace battleFreeze {
namespace {

constexpr UnixTime kSeconds = 900;

SettingsStore& settings() {
    return mGameWorld->host().settings;
}

double storedEnd() {
    // Text that is not a number counts as 0, just like a lifted freeze.
    return parseNumber(settings().text(kSettingKey)).value_or(0);
}

}  // namespace

void begin() {
    settings().setText(kSettingKey, std::to_string(mGameWorld->getTimeManager().serverSeconds() + kSeconds));
}

void lift() {
    settings().setText(kSettingKey, "0");
}

double millisecondsLeft() {
    return storedEnd() * 1000 - mGameWorld->getTimeManager().getServerTime();
}

bool awaitsClock() {
    return storedEnd() > 0 && !mGameWorld->getTimeManager().isSynchronised();
}

}  // namespace battleFreeze

}  // namespace tovrane
