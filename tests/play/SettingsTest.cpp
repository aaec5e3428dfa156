/*
 * Checks that the sound switches act at once and survive a restart, and that the settings panel
 * shows the player's data and calls the phone's chat group function through the bridge.
 */
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using SettingsTest = PlayTest;

TEST_F(SettingsTest, SwitchesSilenceTheGameAtOnceAndAfterARestart) {
    play->hub();
    play->tap("btn_setting");
    play->tap("sp_music");
    play->tap("sp_sound");
    EXPECT_EQ(audio.music, "");

    restart();
    // Forgets effects played before the restart, so that an empty value at the check means the
    // taps since then were silent.
    audio.lastEffect.clear();
    play->hub();
    play->tap("btn_setting");
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(audio.lastEffect, "");

    play->tap("sp_music");
    play->tap("sp_sound");
    play->tap("btn_back");
    EXPECT_EQ(audio.music, "music/bgm/zhujiemian.mp3");
    EXPECT_EQ(audio.lastEffect, "music/sound/button.mp3");
    EXPECT_FALSE(play->visible("sp_music"));
}

TEST_F(SettingsTest, ShowsThePlayerAndLeadsToTheChatGroupOnAPhone) {
    bridge.phone = OperatingSystem::Ios;
    play->hub();
    user().name = "云游子";
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    game().pasttime = 3725;
    play->tap("btn_setting");
    EXPECT_EQ(play->text("lbl_name"), "云游子");
    EXPECT_EQ(play->text("lbl_ID"), std::to_string(account().id));
    EXPECT_EQ(play->text("txt_time"), "01时02分05秒");
    EXPECT_EQ(play->text("lbl_ver"), "当前版本：1.1.5");

    play->tap("btn_join");
    EXPECT_THAT(bridge.calls, testing::ElementsAre("RootViewController.joinQQ"));
}

}  // namespace
}  // namespace tovrane
