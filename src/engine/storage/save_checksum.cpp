/*
 * Feeds a key, its value's type and the value into one CRC-32, in that order. Stored checksums
 * depend on each byte fed, so a change to the order or the widths makes existing saves fail their
 * check.
 */
#include "engine/storage/save_checksum.h"

#include <bit>
#include <boost/crc.hpp>
#include <string>
#include <variant>

namespace qs::save {
namespace {

class Checksum {
public:
    explicit Checksum(std::string_view key) {
        // The length marks where the key ends, so bytes cannot move between key and value
        // unnoticed.
        Add(key.size());
        crc_.process_bytes(key.data(), key.size());
    }

    /// Little-endian, so that a file reads alike on any device.
    void Add(std::uint64_t number) {
        for (int byte = 0; byte < 8; ++byte) crc_.process_byte(static_cast<unsigned char>(number >> (8 * byte)));
    }
    // Goes through 32 unsigned bits, so -1 is fed as 0x00000000FFFFFFFF, without its sign
    // extended.
    void Add(int number) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(number))); }
    // Takes the exact bits, so 0.0 and -0.0 differ.
    void Add(float number) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(number))); }
    void Add(const std::string& text) { crc_.process_bytes(text.data(), text.size()); }
    void AddType(std::size_t index) { crc_.process_byte(static_cast<unsigned char>(index)); }

    std::int64_t Value() const { return crc_.checksum(); }

private:
    boost::crc_32_type crc_;
};

}  // namespace

std::int64_t ValueChecksum(std::string_view key, const PrefValue& value) {
    Checksum checksum(key);
    // The index is the type's place in `PrefValue`: reordering its types would change the
    // checksums.
    checksum.AddType(value.index());
    std::visit([&checksum](const auto& typed) { checksum.Add(typed); }, value);
    return checksum.Value();
}

std::int64_t RevisionChecksum(std::int64_t revision) {
    Checksum checksum("revision");
    checksum.Add(static_cast<std::uint64_t>(revision));
    return checksum.Value();
}

}  // namespace qs::save
