/*
 * Turns a clip name or a `Sound` into a file through the clip table, works out a gain, and gives
 * both to the audio slot at once or after a delay. The ways to play differ in how they find the
 * file and the gain, and meet in `Schedule`. The player's sound setting is not asked for each
 * sound: it mutes the whole slot, at `Init` and whenever the settings change.
 */
#include "game/ui/audio/audio_manager.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/asset_kinds.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/ui/audio/clip_table.h"
#include "game/ui/settings/data_manager.h"

namespace qs {

constexpr std::string_view ClipTablePath = "sounds/clips.json";
const AssetKind AssetKinds[] = {AssetKind::Record<ClipTable>(ClipTablePath)};

namespace {

/// A placed sound is at full volume up to this distance.
constexpr float NearDistance = 20;

}  // namespace

void AudioManager::Init() {
    TheEvents<AppEvents>().OnQualitySettingsChanged.Add(this, &AudioManager::HandleOnQualitySettingChanged);
    HandleOnQualitySettingChanged();
}

void AudioManager::Play(std::string_view clipName, float delay, float volume, float pitch) {
    Schedule(FileOf(clipName), delay, volume * volume, pitch);
}

void AudioManager::Play(Sound sound, float delay, float volume, float pitch) {
    // The first call looks up the files of all sounds in one go, and later calls only index the
    // array. A name that the table lacks leaves a null there, which `Schedule` takes as silence.
    if (!std::exchange(soundFilesFound_, true)) {
        for (const Sound each : EnumValues<Sound>())
            soundFiles_[static_cast<std::size_t>(each)] = FileOf(ClipName(each));
    }
    Schedule(soundFiles_[static_cast<std::size_t>(sound)], delay, volume * volume, pitch);
}

void AudioManager::Play3D(std::string_view clipName, Vec3 position, float delay, float volume, float pitch) {
    const auto listener = Camera::Main();
    const float distance = listener ? glm::distance(listener->node().Position(), position) : 0;
    // Beyond the near distance the gain falls as one over the distance: at 40 it is 20 / 40, half
    // the volume. The `max` keeps it from rising above the volume close by and from dividing by
    // zero. The volume is not squared here as in `Play`.
    Schedule(FileOf(clipName), delay, volume * NearDistance / std::max(distance, NearDistance), pitch);
}

void AudioManager::StopAllAudio() { Slot<Audio>().StopAll(); }

void AudioManager::HandleOnQualitySettingChanged() { Slot<Audio>().SetMuted(!DataManager::GetAudio()); }

const std::string* AudioManager::FileOf(std::string_view clipName) {
    if (!clips_) clips_ = &LoadAsset<ClipTable>(ClipTablePath);
    const auto clip = clips_->find(clipName);
    return clip == clips_->end() ? nullptr : &clip->second;
}

void AudioManager::Schedule(const std::string* file, float delay, float gain, float pitch) {
    if (!file) return;
    // The path is only a view, so the string must outlive the delay; it belongs to the clip table,
    // not to the caller.
    const auto play = [path = std::string_view(*file), gain, pitch] { Slot<Audio>().Play(path, gain, pitch); };
    if (delay > 0) {
        Tween::Delay(this, delay, play);
    } else {
        play();
    }
}

void PlaySound(Sound sound, float delay, float volume, float pitch) {
    if (const auto audio = AudioManager::Instance()) audio->Play(sound, delay, volume, pitch);
}

}  // namespace qs
