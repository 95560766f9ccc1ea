/*
 * Turns the bytes of a WAV asset into samples. `LoadAudioClip` finds the format and data chunks by
 * tag, checks the format and only then copies the samples out. The chunks are views into the local
 * file string, so they must not outlive it.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/base/assets.h"

namespace qs {
namespace {

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Reading from the last byte down makes the first the lowest: 44 AC 00 00 gives 0xAC44, which
    // is 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

/// The body of the first chunk with that tag; empty when there is none.
std::string_view FindChunk(std::string_view file, std::string_view tag) {
    constexpr std::size_t FileHeaderSize = 12;
    constexpr std::size_t ChunkHeaderSize = 8;
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        if (file.substr(at, 4) == tag) return file.substr(at + ChunkHeaderSize, size);
        // Chunks start at even offsets, so a body of 5 bytes is followed by one of padding.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip LoadAudioClip(std::string_view path) {
    const std::string file = ReadAssetFile(path);
    const std::string_view format = FindChunk(file, "fmt ");
    const std::string_view data = FindChunk(file, "data");
    const auto field = [&](std::size_t at, std::size_t size) {
        // A missing or short format chunk reads as 0, which the check below rejects.
        return at + size <= format.size() ? static_cast<int>(LittleEndian(format.substr(at, size))) : 0;
    };
    const int encoding = field(0, 2), channels = field(2, 2), sampleRate = field(4, 4), bits = field(14, 2);
    constexpr int Pcm = 1;
    if (!file.starts_with("RIFF") || encoding != Pcm || channels != 1 || bits != 16 || sampleRate <= 0 ||
        data.empty()) {
        throw AssetError(fmt::format("{}: not a WAV file of 16-bit mono samples", AssetPath(path).string()));
    }
    AudioClip clip{std::vector<std::int16_t>(data.size() / 2), sampleRate};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = static_cast<std::int16_t>(LittleEndian(data.substr(2 * i, 2)));
    }
    return clip;
}

}  // namespace qs
