/*
 * Plays clips by path and keeps its own list of voices, timed by the real clock. The list is kept
 * even while no device is there, and a voice's index in it is also its number on the device.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace qs {
namespace {

// The pitch divides the clip's length, so it must stay above zero.
constexpr float LowestPitch = 0.05f;
constexpr double ShortestRepeat = 0.05;

bool IsOver(const Audio::Voice& voice) { return voice.endTime <= Time::RealNow(); }

}  // namespace

void Audio::OpenDevice() { opening_ = AudioDevice::OpenInBackground(); }

void Audio::Play(std::string_view path, float volume, float pitch) {
    if (muted_) return;
    volume = Clamp01(volume);
    const double now = Time::RealNow();
    // The same clip at the same volume, asked for at 10.00 and again at 10.03, sounds once. The
    // pitch is not compared.
    const auto isRepeated = [&](const Voice& voice) {
        return now - voice.startTime < ShortestRepeat && voice.volume == volume && voice.path == path;
    };
    if (std::ranges::any_of(voices_, isRepeated)) return;

    const AudioClip& clip = Clip(path);
    pitch = std::max(LowestPitch, pitch);
    // Takes the first finished voice, or appends one if none has finished.
    const auto voice = static_cast<std::size_t>(std::ranges::find_if(voices_, IsOver) - voices_.begin());
    if (voice == voices_.size()) voices_.emplace_back();
    voices_[voice] = {std::string(path), volume, pitch, now, now + clip.Length() / pitch};
    if (AudioDevice* device = Device()) device->Play(voice, clip, volume, pitch);
}

void Audio::StopAll() {
    voices_.clear();
    if (device_) device_->StopAll();
}

void Audio::SetMuted(bool muted) {
    muted_ = muted;
    if (muted) StopAll();
}

std::vector<Audio::Voice> Audio::Playing() const {
    std::vector<Voice> playing = voices_;
    // Erases from a copy, as removal from `voices_` would shift the device's numbers.
    std::erase_if(playing, IsOver);
    return playing;
}

const AudioClip& Audio::Clip(std::string_view path) {
    const auto found = clips_.find(path);
    return (found != clips_.end() ? found : clips_.emplace(path, LoadAudioClip(path)).first)->second;
}

AudioDevice* Audio::Device() {
    // Polls without blocking. `get` empties the future, so the device is collected once.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        device_ = opening_.get();
    return device_.get();
}

}  // namespace qs
