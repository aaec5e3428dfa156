/*
 * Plays sound through SDL_mixer, or hands out a silent device when the output cannot be opened.
 * Opening happens before a `MixerAudio` exists, and that object then owns the open mixer until its
 * destructor closes it. Music is loaded anew at each request and one track is held at a time,
 * while decoded effects stay cached by path until the device is destroyed.
 */
#include "platform/audio/AudioDevice.h"

#include <unordered_map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "platform/system/SdlSubsystem.h"

namespace tovrane {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// A duel at its fastest speed overlaps many effects.
constexpr int kEffectChannels = 24;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

int mixerVolume(float volume) {
    // The fraction is cut off, so with SDL's maximum of 128 a volume of 0.5 gives 64 and anything
    // below 1/128 is silent.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

struct MixerDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

/// Takes over the opened mixer, and closes it.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(ResourceFolders resources) : resources_(std::move(resources)) {
        Mix_AllocateChannels(kEffectChannels);
    }

    ~MixerAudio() override {
        // Sounds must be freed while the mixer is still open. Members are destroyed only after
        // this body, which would be too late.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const std::string& path) override {
        // Replacing the old track frees it, which also stops it. If loading fails, the result is
        // silence and not the previous track.
        music_ = load(path, Mix_LoadMUS);
        if (music_) Mix_PlayMusic(music_.get(), kForever);
    }

    void stopMusic() override { music_.reset(); }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    std::optional<EffectHandle> playEffect(const std::string& path, bool loop) override {
        const auto [effect, isNew] = effects_.try_emplace(path);
        // A failed load stays in the cache as null, so a missing effect is logged once and not
        // looked up again.
        if (isNew) effect->second = load(path, Mix_LoadWAV);
        if (!effect->second) return std::nullopt;
        const int channel = Mix_PlayChannel(kAnyChannel, effect->second.get(), loop ? kForever : 0);
        // The mixer gives -1 when it cannot play the sound, for instance when all channels are
        // busy.
        return channel < 0 ? std::nullopt : std::optional(channel);
    }

    void setEffectsVolume(float volume) override { Mix_Volume(kAnyChannel, mixerVolume(volume)); }

private:
    template <class Sound>
    std::unique_ptr<Sound, MixerDeleter> load(const std::string& path, Sound* (*decode)(const char*)) const {
        const auto file = resources_.find(path);
        std::unique_ptr<Sound, MixerDeleter> sound(file ? decode(file->c_str()) : nullptr);
        if (!sound) logging::warn("cannot play {}: {}", path, file ? Mix_GetError() : "no such resource");
        return sound;
    }

    // Declared first so that it is destroyed last, after the mixer has closed and the sounds are
    // gone.
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    ResourceFolders resources_;
    std::unique_ptr<Mix_Music, MixerDeleter> music_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects_;
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice(ResourceFolders resources) {
    // Keeps the subsystem running while the mixer opens. On success the new `MixerAudio` has
    // started its own hold before this one ends.
    const SdlSubsystem audio(SDL_INIT_AUDIO);
    if (!audio.started() || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferFrames) != 0) {
        logging::info("playing without sound: {}", Mix_GetError());
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<MixerAudio>(std::move(resources));
}

}  // namespace tovrane
