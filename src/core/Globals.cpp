/*
 * Passes tips and sounds on to services of `mGameWorld`, which must be set first; a service not
 * yet used is made by the call.
 */
#include "core/Globals.h"

#include <utility>

#include "core/MsgManager.h"
#include "core/SoundManager.h"

namespace tovrane {

void showTip(std::string message) {
    mGameWorld->getMsgManager().addNormalTips(std::move(message));
}

void playEffect(std::string_view key) {
    mGameWorld->getSoundMgr().playEffect(key);
}

void playMusic(std::string_view key) {
    mGameWorld->getSoundMgr().playBackgroundMusic(key);
}

}  // namespace tovrane
