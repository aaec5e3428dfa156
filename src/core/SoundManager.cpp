/*
 * Turns short music and effect keys into file paths and hands them to the audio device, provided
 * the key is listed here and the volume is above 0. The last music key asked for is kept, so that
 * music switched off can start again when its volume rises.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include <fmt/core.h>

namespace tovrane {

namespace {

// A new track has to be listed here as well as added to the music folder, or it will not play.
constexpr std::string_view kMusic[] = {"login", "zhujiemian", "battle", "dungeon", "boss", "lastboss", "town"};

constexpr std::string_view kSounds[] = {
    "button",    "God_sword1", "katana1",       "sword_attack2", "reflection",      "Surprise",
    "powerup05", "swing1",     "destruction01", "damage6",       "damage7",         "limp",
    "flinging",  "beam02",     "kick1",         "powerdown04",   "devil_laughing3", "katana_cut1",
    "poyo",      "cat_like1a", "cat_like2a",    "cat_like3a",    "cat_like4a",
};

}  // namespace

void SoundManager::playBackgroundMusic(std::string_view musicfile) {
    if (musicfile.empty()) return;
    playingMusicFile_ = musicfile;
    playRememberedTrack();
}

std::optional<AudioDevice::EffectHandle> SoundManager::playEffect(std::string_view musicfile, bool loop) {
    if (std::ranges::count(kSounds, musicfile) == 0) return std::nullopt;
    return playBaseEffect(fmt::format("music/sound/{}.mp3", musicfile), loop);
}

// Takes a whole path and skips the key list, but still plays nothing at volume 0.
std::optional<AudioDevice::EffectHandle> SoundManager::playBaseEffect(const std::string& filename, bool loop) {
    return effectVoice_ > 0 ? audio_.playEffect(filename, loop) : std::nullopt;
}

void SoundManager::setBackgroundMusicVolume(float musicVoice) {
    musicVoice_ = musicVoice;
    audio_.setMusicVolume(musicVoice);
    if (musicVoice <= 0) audio_.stopMusic();
    // Runs on each change of volume, so going from 0.5 to 0.8 also asks the device to play the
    // track again.
    playRememberedTrack();
}

void SoundManager::setEffectsVolume(float effectVoice) {
    effectVoice_ = effectVoice;
    audio_.setEffectsVolume(effectVoice);
}

void SoundManager::playRememberedTrack() {
    if (musicVoice_ <= 0 || std::ranges::count(kMusic, playingMusicFile_) == 0) return;
    audio_.playMusic(fmt::format("music/bgm/{}.mp3", playingMusicFile_));
}

}  // namespace tovrane
