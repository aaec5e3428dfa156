#pragma once

#include <memory>

#include "core/EventSystem.h"
#include "core/GameWorld.h"
#include "core/Navigator.h"
#include "core/UIManager.h"
#include "model/player/SerData.h"
#include "model/save/FileCache.h"
#include "platform/scene/Stage.h"
#include "platform/system/Application.h"
#include "platform/system/ResourceFolders.h"

namespace tovrane {

class WritableDirectory;

/// Where resources are looked for: downloaded updates first, then the packaged files.
ResourceFolders searchFolders(const WritableDirectory& directory);

/// The game: owns the globals and the stage, and leads from scene to scene. One exists at a time.
class MyApp final : public Application, public Navigator {
public:
    /// Reads the save. Destroying the app writes nothing: progress is kept by the saves made along the way.
    MyApp(const Host& host, const WritableDirectory& directory);
    ~MyApp() override;

    /// Enters the login scene. Give the stage its size first.
    void run();

    Stage& stage() override { return *stage_; }
    void poll() override;
    void leaveGame() override;
    void enterGame() override;
    bool wantsToQuit() const override { return wantsToQuit_; }

    void enterLoading() override;
    void enterHub() override;
    void enterBattle(GameData& game, Area extra, Difficulty mode) override;
    void quit() override { wantsToQuit_ = true; }

private:
    ResourceFolders folders_;
    FileCache fileCache_;
    SerData serData_;
    EventSystem events_;
    UIManager uiManager_;
    GameWorld world_;
    std::unique_ptr<Stage> stage_;
    Timer memoryReport_;
    bool wantsToQuit_ = false;
};

}  // namespace tovrane
