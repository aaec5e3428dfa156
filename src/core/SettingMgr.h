#pragma once

namespace tovrane {

class SettingsStore;
class SoundManager;

/// As stored: 1 is off.
struct OptionConfig {
    int musicOff = 0;
    int voiceOff = 0;
};

/// The player's two sound switches.
class SettingMgr {
public:
    /// Applies the stored switches.
    SettingMgr(SettingsStore& store, SoundManager& sound);

    OptionConfig readOptionConfig() const;
    void checkVoiceSetting();

    /// Each applies the switch and stores it.
    void switchMusic(bool on);
    void switchEffects(bool on);

private:
    SettingsStore& store_;
    SoundManager& sound_;
};

}  // namespace tovrane
