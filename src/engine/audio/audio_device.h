#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace qs {

/// The sound card, through OpenAL. There is at most one at a time.
class AudioDevice {
public:
    /// None when the machine has no sound. It can take a while, and may run on any thread.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Starts a clip, which must outlive the device, on the numbered voice.
    void Play(std::size_t voice, const AudioClip& clip, float volume, float pitch);
    void StopAll();

private:
    AudioDevice() = default;

    std::vector<unsigned> sources_;
    std::map<const AudioClip*, unsigned> buffers_;
};

}  // namespace qs
