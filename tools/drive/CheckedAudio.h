#pragma once

#include <string>

#include "base/Failure.h"
#include "platform/audio/AudioDevice.h"

namespace tovrane {

/// Plays nothing, but notes what it was asked for and reports a file that is not there.
class CheckedAudio final : public SilentAudio {
public:
    void playMusic(const std::string& path) override { music = checked(path); }
    void stopMusic() override { music.clear(); }
    std::optional<EffectHandle> playEffect(const std::string& path, bool) override {
        lastEffect = checked(path);
        return 0;
    }

    /// The path of the track that is playing; empty in silence.
    std::string music;
    std::string lastEffect;

private:
    std::string checked(const std::string& path) const {
        if (!packaged_.find(path)) reportError(Failure("missing resource " + path));
        return path;
    }

    ResourceFolders packaged_{{packagedResources()}};
};

}  // namespace tovrane
