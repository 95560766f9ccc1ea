#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "game/core/mono_singleton.h"
#include "game/ui/audio/clip_table.h"
#include "game/ui/audio/sound.h"

namespace qs {

/// Plays the sound effects of assets/sounds/ by name, and keeps silent while the player has sound off.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    void Init();

    /// Unknown names are silent. The volume counts twice, so 0.5 sounds at a quarter.
    void Play(std::string_view clipName, float delay = 0, float volume = 1, float pitch = 1);
    void Play(Sound sound, float delay = 0, float volume = 1, float pitch = 1);
    /// Quieter the further `position` is from the camera. Nothing in the game calls it: every sound plays from
    /// the listener.
    void Play3D(std::string_view clipName, Vec3 position, float delay = 0, float volume = 1, float pitch = 1);
    /// Shorthands kept for tools; nothing in the game calls them, as it plays every sound with `PlaySound`.
    void PlayLevelComplete(float delay = 0, float volume = 1, float pitch = 1) {
        Play(Sound::LevelComplete, delay, volume, pitch);
    }
    void PlayButtonClick(float delay = 0, float volume = 1, float pitch = 1) {
        Play(Sound::ClickDown, delay, volume, pitch);
    }
    void StopAllAudio();

private:
    void HandleOnQualitySettingChanged();
    /// The file of a clip, or none for an unknown name.
    const std::string* FileOf(std::string_view clipName);
    void Schedule(const std::string* file, float delay, float gain, float pitch);

    const ClipTable* clips_ = nullptr;
    /// Each sound's file, found once: a sound plays with every shot that lands.
    std::array<const std::string*, EnumCount<Sound>> soundFiles_{};
    bool soundFilesFound_ = false;
};

/// `AudioManager::Play`, if the scene has one.
void PlaySound(Sound sound, float delay = 0, float volume = 1, float pitch = 1);

}  // namespace qs
