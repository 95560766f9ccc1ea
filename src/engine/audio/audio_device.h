#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace qs {

/// The sound card, through OpenAL. There is at most one at a time.
class AudioDevice {
public:
    /// Opening can take a while, so another thread does it. The result is none when the machine has no sound.
    static std::future<std::unique_ptr<AudioDevice>> OpenInBackground();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Starts a clip, which must outlive the device, on the numbered voice.
    void Play(std::size_t voice, const AudioClip& clip, float volume, float pitch);
    void StopAll();

private:
    AudioDevice() = default;
    static std::unique_ptr<AudioDevice> Open();

    std::vector<unsigned> sources_;
    std::map<const AudioClip*, unsigned> buffers_;
};

}  // namespace qs
