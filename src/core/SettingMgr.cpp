/*
 * Keeps the music and effects switches in the settings store and passes them to the sound manager
 * as volumes. Construction reads both stored switches and applies them; later changes go to the
 * sound manager first and then to the store.
 */
#include "core/SettingMgr.h"

#include "core/SoundManager.h"
#include "platform/system/SettingsStore.h"

namespace tovrane {

namespace {

constexpr const char* kMusicOffKey = "Option_MusicOff";
constexpr const char* kVoiceOffKey = "Option_VoiceOff";

float volume(bool on) {
    return on ? 0.5F : 0.0F;
}

}  // namespace

SettingMgr::SettingMgr(SettingsStore& store, SoundManager& sound) : store_(store), sound_(sound) {
    checkVoiceSetting();
}

OptionConfig SettingMgr::readOptionConfig() const {
    return {.musicOff = store_.integer(kMusicOffKey), .voiceOff = store_.integer(kVoiceOffKey)};
}

// Any stored value but 1 counts as on. A `musicOff` of 1 gives volume 0, which also makes the
// sound manager stop the track.
void SettingMgr::checkVoiceSetting() {
    const OptionConfig options = readOptionConfig();
    sound_.setBackgroundMusicVolume(volume(options.musicOff != 1));
    sound_.setEffectsVolume(volume(options.voiceOff != 1));
}

void SettingMgr::switchMusic(bool on) {
    sound_.setBackgroundMusicVolume(volume(on));
    store_.setInteger(kMusicOffKey, on ? 0 : 1);
}

void SettingMgr::switchEffects(bool on) {
    sound_.setEffectsVolume(volume(on));
    store_.setInteger(kVoiceOffKey, on ? 0 : 1);
}

}  // namespace tovrane
