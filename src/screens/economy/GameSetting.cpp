/*
 * Sets up the sound switches and the group entry once in the constructor, and fills in the
 * player's details in `onInit`.
 */
#include "screens/economy/GameSetting.h"

#include <fmt/core.h>

#include "base/BuildConfig.h"
#include "core/Globals.h"
#include "core/NativeShell.h"
#include "core/SettingMgr.h"
#include "model/player/GameData.h"
#include "platform/widgets/Toggle.h"

namespace tovrane {

GameSetting::GameSetting() : GamePanel("ccs/SettingNode.csb") {
    closeOn("btn_back");
    onClick("btn_join", nativeShell::joinChatGroup);
    // Without a group number the label keeps the layout's text.
    if (const std::string_view group = nativeShell::chatGroupNumber(); !group.empty())
        setText("lbl_QQ", std::string(group));

    SettingMgr& settings = mGameWorld->getSettingMgr();
    const OptionConfig options = settings.readOptionConfig();

    auto& music = find<Toggle>("sp_music");
    // The options store "off" flags, so 0 means on. The state is set before the handler is
    // attached and thus cannot reach `switchMusic`.
    music.setOn(options.musicOff == 0);
    music.onChange([&settings](bool on) { settings.switchMusic(on); });

    auto& effects = find<Toggle>("sp_sound");
    effects.setOn(options.voiceOff == 0);
    effects.onChange([&settings](bool on) { settings.switchEffects(on); });
}

void GameSetting::onInit() {
    setText("lbl_name", game().user.name);
    setText("lbl_ID", std::to_string(mSerData->data.id));
    setText("txt_time", game().timetext());
    setText("lbl_ver", fmt::format("当前版本：{}", TVRN_VERSION));
}

}  // namespace tovrane
