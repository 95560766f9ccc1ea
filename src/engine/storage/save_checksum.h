#pragma once

#include <bit>
#include <boost/crc.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/save_file.h"

namespace qs::save {

/// The CRC-32 of a key and its value as the game reads it, so that a change to either, or to the value's type, shows.
class Checksum {
public:
    explicit Checksum(std::string_view key) {
        Add(key.size());
        crc_.process_bytes(key.data(), key.size());
    }
    Checksum(std::string_view key, const PrefValue& value) : Checksum(key) {
        crc_.process_byte(static_cast<unsigned char>(value.index()));
        std::visit([this](const auto& typed) { Add(typed); }, value);
    }
    Checksum(std::string_view key, std::int64_t value) : Checksum(key) { Add(static_cast<std::uint64_t>(value)); }

    std::int64_t Value() const { return crc_.checksum(); }

private:
    /// Little-endian, so that a file reads alike on any device.
    void Add(std::uint64_t number) {
        for (int byte = 0; byte < 8; ++byte) crc_.process_byte(static_cast<unsigned char>(number >> (8 * byte)));
    }
    void Add(int number) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(number))); }
    void Add(float number) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(number))); }
    void Add(const std::string& text) { crc_.process_bytes(text.data(), text.size()); }

    boost::crc_32_type crc_;
};

}  // namespace qs::save
