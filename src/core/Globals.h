#pragma once

#include <string>
#include <string_view>

#include "base/Clock.h"
#include "core/EventSystem.h"
#include "core/GameEvent.h"
#include "core/GameWorld.h"
#include "core/UIManager.h"
#include "model/Context.h"
#include "model/player/SerData.h"

namespace tovrane {

class FileCache;
class Scheduler;

// The application owns these, and they are set for as long as it runs.
inline Scheduler* mSchedule = nullptr;
inline FileCache* mFileCache = nullptr;
inline SerData* mSerData = nullptr;
inline EventSystem* mEvent = nullptr;
inline UIManager* mUIManager = nullptr;
inline GameWorld* mGameWorld = nullptr;

// Shorthands for what nearly every screen does.

void showTip(std::string message);
void playEffect(std::string_view key);
void playMusic(std::string_view key);
inline void fire(std::string_view eventName) {
    mEvent->fire(eventName);
}
inline WebService& web() {
    return mGameWorld->getWebService();
}
/// The device's clock.
inline UnixTime now() {
    return mGameWorld->host().clock.now();
}
/// What the rules are handed: the one random source and the verified tables.
inline Context context() {
    return {mGameWorld->host().random, mGameWorld->getTempData()};
}

}  // namespace tovrane
