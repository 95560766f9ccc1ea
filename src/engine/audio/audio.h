#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace qs {

/// Plays sounds, as `Slot<Audio>()`. Until a device is open, or when there is none, it does the same in silence.
class Audio {
public:
    struct Voice {
        std::string path;
        float volume = 1;
        float pitch = 1;
        double startTime = 0;
        double endTime = 0;
    };

    /// Opens the sound card in the background.
    void OpenDevice();

    /// Plays a WAV asset on a free voice; there is one more whenever all are busy. Pitch 2 is an octave up, in half the
    /// time. The same sound asked for again at once is played only once: a volley of them would just be deafening.
    void Play(std::string_view path, float volume = 1, float pitch = 1);
    void StopAll();
    /// While muted, nothing starts.
    void SetMuted(bool muted);
    /// What sounds now.
    /// For tests; nothing in the game asks.
    std::vector<Voice> Playing() const;

private:
    const AudioClip& Clip(std::string_view path);
    AudioDevice* Device();

    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<Voice> voices_;
    std::future<std::unique_ptr<AudioDevice>> opening_;
    std::unique_ptr<AudioDevice> device_;
    bool muted_ = false;
};

}  // namespace qs
