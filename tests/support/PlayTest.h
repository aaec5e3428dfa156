#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/RandomSource.h"
#include "base/TempDir.h"
#include "drive/CheckedAudio.h"
#include "drive/Driver.h"
#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "platform/system/NativeBridge.h"
#include "server/Operator.h"
#include "server/Service.h"
#include "support/FaultyNetwork.h"

namespace tovrane {

/// A phone's shell that notes its calls as "Class.method".
struct RecordingBridge final : NativeBridge {
    OperatingSystem system() const override { return phone; }
    void call(std::string_view className, std::string_view method) override {
        calls.push_back(std::string(className).append(".").append(method));
    }

    OperatingSystem phone = OperatingSystem::Desktop;
    std::vector<std::string> calls;
};

/// The real game on its title screen, with the real service behind it, at noon on a virtual clock.
///
///     play->hub();
///     play->tap("btn_bag");
///     EXPECT_THAT(play->tips(), Contains("升级费用不足。"));
class PlayTest : public testing::Test {
protected:
    PlayTest();

    /// Kills the game and starts it again on its title screen.
    void restart();
    /// The same for another installation on this service; the first is called "first".
    void switchTo(const std::string& installation);
    /// Saves, starts again and returns to the hub: what the operator has changed shows at a login.
    void logInAgain();

    /// Runs `look` at each screen size that the game is laid out for, in a new game on a new hub.
    void onEveryScreen(const std::function<void(Size window)>& look);

    /// Enters a new hub and lets it collect its grants, which it does after a second.
    void enterHub();
    /// Enters a new hub with that much more premium currency, known to the service. No tips are left over.
    void enterHubWithYb(int yb);

    /// The live state and server record.
    GameData& game();
    UserData& user() { return game().user; }
    ServerRecord& account();
    /// What the save file holds now.
    GameData saved();
    /// The premium currency as the service has it. Logs in again to ask.
    double ybOnTheService();

    std::filesystem::path dataDir() const { return *options.dataDir; }

    TempDir folder;
    ManualClock clock;
    SeededRandom random{1};
    CheckedAudio audio;
    RecordingBridge bridge;
    server::Service service;
    server::Operator staff;
    /// Applied by the next `restart`.
    LaunchOptions options;
    std::optional<FaultyNetwork> network;
    std::optional<Driver> play;
};

}  // namespace tovrane
