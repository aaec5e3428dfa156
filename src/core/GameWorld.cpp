/*
 * Makes services on demand: every getter passes its slot to one helper, which fills it if empty. A
 * service that needs another gets it through that one's getter, so asking for the time manager
 * first makes the web service. Such needs must not form a circle.
 */
#include "core/GameWorld.h"

#include <utility>

#include "core/Globals.h"
#include "core/MsgManager.h"
#include "core/SettingMgr.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/animate/AnimateManager.h"
#include "core/web/WebService.h"
#include "model/player/Server.h"
#include "tables/CheckData.h"
#include "tables/TempData.h"

namespace tovrane {

namespace {

template <class Service, class... Args>
Service& onFirstUse(std::unique_ptr<Service>& slot, Args&&... args) {
    // The slot is filled only once the constructor has returned. A constructor that asked for its
    // own service would therefore start another, and one that throws leaves the slot empty for the
    // next call to try again.
    if (!slot) slot = std::make_unique<Service>(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

GameWorld::GameWorld(Host host, Navigator& navigator) : host_(std::move(host)), navigator_(navigator) {}

GameWorld::~GameWorld() = default;

SoundManager& GameWorld::getSoundMgr() {
    return onFirstUse(soundManager_, host_.audio);
}

AnimateManager& GameWorld::getAnimateManager() {
    return onFirstUse(animateManager_);
}

MsgManager& GameWorld::getMsgManager() {
    return onFirstUse(msgManager_);
}

SettingMgr& GameWorld::getSettingMgr() {
    return onFirstUse(settingMgr_, host_.settings, getSoundMgr());
}

TimeManager& GameWorld::getTimeManager() {
    return onFirstUse(timeManager_, host_.clock, getWebService());
}

Server& GameWorld::getServer() {
    // `mSerData` is dereferenced here, so it must be set before the first call.
    return onFirstUse(server_, *mSerData);
}

CheckData& GameWorld::getCheckData() {
    return onFirstUse(checkdata_);
}

TempData& GameWorld::getTempData() {
    return onFirstUse(tempdata_, getCheckData());
}

WebService& GameWorld::getWebService() {
    return onFirstUse(webService_, host_);
}

}  // namespace tovrane
