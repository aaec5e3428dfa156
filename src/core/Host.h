#pragma once

#include <string>

namespace tovrane {

class AudioDevice;
class Clock;
class HttpTransport;
class NativeBridge;
class RandomSource;
class SettingsStore;

/// What the game takes from the world outside it. All of it outlives the game.
struct Host {
    const Clock& clock;
    RandomSource& random;
    HttpTransport& transport;
    AudioDevice& audio;
    NativeBridge& bridge;
    SettingsStore& settings;
    /// The player's login: never show or log it.
    std::string installationId;
    /// The base of every request, ending in "/".
    std::string WEB_HOST;
};

}  // namespace tovrane
