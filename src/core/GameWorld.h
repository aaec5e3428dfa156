/*
 * Owns the services through pointers that start out null and hands out plain references to them.
 * The navigator is only referred to, so it must outlive this object.
 */
#pragma once

#include <memory>

#include "core/Host.h"

namespace tovrane {

class AnimateManager;
class CheckData;
class MsgManager;
class Navigator;
class Server;
class SettingMgr;
class SoundManager;
class TempData;
class TimeManager;
class WebService;

/// The registry of services. Each is made on first use and lives as long as the registry.
class GameWorld {
public:
    GameWorld(Host host, Navigator& navigator);
    // Defined in the source file, where the services are complete types; `unique_ptr` cannot
    // delete the ones merely declared above.
    ~GameWorld();

    const Host& host() const { return host_; }
    Navigator& navigator() const { return navigator_; }

    SoundManager& getSoundMgr();
    AnimateManager& getAnimateManager();
    MsgManager& getMsgManager();
    SettingMgr& getSettingMgr();
    TimeManager& getTimeManager();
    Server& getServer();
    CheckData& getCheckData();
    TempData& getTempData();
    WebService& getWebService();

private:
    Host host_;
    Navigator& navigator_;
    // Members are destroyed in reverse order, so a service must stand below those it is built
    // from: `timeManager_` below `webService_`, `tempdata_` below `checkdata_`.
    std::unique_ptr<SoundManager> soundManager_;
    std::unique_ptr<AnimateManager> animateManager_;
    std::unique_ptr<MsgManager> msgManager_;
    std::unique_ptr<SettingMgr> settingMgr_;
    std::unique_ptr<WebService> webService_;
    std::unique_ptr<TimeManager> timeManager_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<CheckData> checkdata_;
    std::unique_ptr<TempData> tempdata_;
};

}  // namespace tovrane
