#include "game/ui/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/ui/audio/clip_table.h"
#include "game/ui/settings/data_manager.h"

namespace qs {
namespace {

/// A placed sound is at full volume up to this distance.
constexpr float NearDistance = 20;

}  // namespace

void AudioManager::Init() {
    GameManager::Instance()->OnQualitySettingsChanged.Add(this, &AudioManager::HandleOnQualitySettingChanged);
    HandleOnQualitySettingChanged();
}

void AudioManager::Play(std::string_view clipName, float delay, float volume, float pitch) {
    Schedule(clipName, delay, volume * volume, pitch);
}

void AudioManager::Play3D(std::string_view clipName, Vec3 position, float delay, float volume, float pitch) {
    const auto listener = Camera::Main();
    const float distance = listener ? glm::distance(listener->node().Position(), position) : 0;
    Schedule(clipName, delay, volume * NearDistance / std::max(distance, NearDistance), pitch);
}

void AudioManager::StopAllAudio() { Slot<Audio>().StopAll(); }

void AudioManager::HandleOnQualitySettingChanged() { Slot<Audio>().SetMuted(!DataManager::GetAudio()); }

void AudioManager::Schedule(std::string_view clipName, float delay, float gain, float pitch) {
    // Looked up once: every shot that lands plays a sound.
    if (!clips_) clips_ = &LoadAsset<ClipTable>("sounds/clips.json");
    const auto clip = clips_->find(clipName);
    if (clip == clips_->end()) return;
    const auto play = [path = std::string_view(clip->second), gain, pitch] { Slot<Audio>().Play(path, gain, pitch); };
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
