/*
 * Wires the game together: the constructor builds the long-lived objects, publishes them through
 * global pointers and registers the settlers, and the destructor undoes this. `run` shows the
 * login scene, and the `enter...` methods then move the game on by replacing the stage's scene
 * with a newly made one. The stage must have its size before `run`, and the globals can be used
 * only while the app lives.
 */
#include "app/MyApp.h"

#include "base/BuildConfig.h"
#include "base/Failure.h"
#include "base/Log.h"
#include "core/Globals.h"
#include "core/TimeManager.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/Memory.h"
#include "platform/system/WritableDirectory.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/hub/MainScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/login/LoginScene.h"
#include "screens/battle/BattleSettlers.h"
#include "screens/economy/EconomySettlers.h"
#include "screens/growth/GrowthSettlers.h"

namespace tovrane {

ResourceFolders searchFolders(const WritableDirectory& directory) {
    return ResourceFolders({directory / "upd", packagedResources(), packagedResources() / "ccs"});
}

// Members are built in the order of their declaration, so `world_` receives the app before
// `stage_` exists. Nothing may navigate from the world's constructor.
MyApp::MyApp(const Host& host, const WritableDirectory& directory)
    : folders_(searchFolders(directory)),
      fileCache_(directory / SAVEDATAKEY, host.clock),
      world_(host, *this),
      stage_(std::make_unique<Stage>(folders_, CONFIG_SCREEN_WIDTH, "ccs/res/fzlbf_web.ttf")) {
    // This check comes before the first assignment: a second app throws here with the first one's
    // globals untouched, and its destructor, which would clear them, does not run.
    require(mGameWorld == nullptr, "a game is already running in this process");
    mSchedule = &stage_->scheduler();
    mFileCache = &fileCache_;
    mSerData = &serData_;
    mEvent = &events_;
    mUIManager = &uiManager_;
    mGameWorld = &world_;

    // A spend resumed after login finds its settler whatever scene asks.
    addGrowthSettlers(world_.getWebService());
    addBattleSettlers(world_.getWebService());
    addEconomySettlers(world_.getWebService());
}

MyApp::~MyApp() {
    // The scene goes first, while all that it refers to is still there.
    stage_.reset();
    mSchedule = nullptr;
    mFileCache = nullptr;
    mSerData = nullptr;
    mEvent = nullptr;
    mUIManager = nullptr;
    // Clearing this pointer is what lets a later app pass the constructor's check.
    mGameWorld = nullptr;
}

void MyApp::run() {
    releaseLargeBlocksPromptly();
    world_.getSettingMgr();
    if constexpr (DEBUG_MEM) {
        // The shift turns bytes into units of 1,048,576: 314,572,800 bytes are logged as 300 MB.
        // The timer is kept in a member so that the report lasts beyond this call.
        memoryReport_ = mSchedule->every(10, [] { logging::info("{} MB in use", residentBytes() >> 20); });
    }
    stage_->replaceScene(std::make_shared<LoginScene>());
}

void MyApp::poll() {
    world_.host().transport.poll();
}

void MyApp::leaveGame() {
    fire(GameEvent::EVENT_LEAVE_GAME);
    logging::info("left the game at {}", localTimeText(now()));
}

void MyApp::enterGame() {
    fire(GameEvent::EVENT_REENTER_GAME);
    world_.getTimeManager().syncTime();
}

void MyApp::enterLoading() {
    stage_->replaceScene(std::make_shared<LoadingScene>());
}

void MyApp::enterHub() {
    stage_->replaceScene(std::make_shared<MainScene>());
}

void MyApp::enterBattle(GameData& game, Area extra, Difficulty mode) {
    stage_->replaceScene(std::make_shared<BattleScene>(game, extra, mode));
}

}  // namespace tovrane
