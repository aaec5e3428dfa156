#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/system/ResourceFolders.h"

namespace tovrane {

/// One looping track and any number of short effects. Paths are resource paths; volumes run from 0 to 1.
class AudioDevice {
public:
    using EffectHandle = int;

    virtual ~AudioDevice() = default;

    virtual void playMusic(const std::string& path) = 0;
    /// Also frees the track's data.
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Nothing when the effect cannot be played.
    virtual std::optional<EffectHandle> playEffect(const std::string& path, bool loop) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

class SilentAudio : public AudioDevice {
public:
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    std::optional<EffectHandle> playEffect(const std::string&, bool) override { return std::nullopt; }
    void setEffectsVolume(float) override {}
};

/// The system's sound output, or silence when it has none.
std::unique_ptr<AudioDevice> openAudioDevice(ResourceFolders resources);

}  // namespace tovrane
