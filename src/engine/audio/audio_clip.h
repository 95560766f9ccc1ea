#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qs {

/// A short mono sound.
struct AudioClip {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;

    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

/// Reads a WAV asset of 16-bit mono samples. Throws `AssetError`.
AudioClip LoadAudioClip(std::string_view path);

}  // namespace qs
