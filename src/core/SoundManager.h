#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"

namespace tovrane {

/// Plays music and effects by key, and holds the two volumes.
class SoundManager {
public:
    explicit SoundManager(AudioDevice& audio) : audio_(audio) {}

    /// Starts the track from its beginning. With the music off it is only remembered.
    void playBackgroundMusic(std::string_view musicfile);
    void stopBackgroundMusic() { audio_.stopMusic(); }

    /// A key that names no effect is silent.
    std::optional<AudioDevice::EffectHandle> playEffect(std::string_view musicfile, bool loop = false);
    std::optional<AudioDevice::EffectHandle> playBaseEffect(const std::string& filename, bool loop = false);

    /// 0 stops the music; anything more starts the track last asked for again.
    void setBackgroundMusicVolume(float musicVoice);
    void setEffectsVolume(float effectVoice);

private:
    void playRememberedTrack();

    AudioDevice& audio_;
    float musicVoice_ = 1;
    float effectVoice_ = 1;
    std::string playingMusicFile_;
};

}  // namespace tovrane
