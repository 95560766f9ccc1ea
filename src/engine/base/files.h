#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a kill or a power cut leaves either the old contents or the new. Only its owner may read
/// it. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Appends a line to a log file, which is first renamed to "<name>.1" once it has reached `maxBytes`. Only its owner
/// may read it. False on failure.
bool AppendLine(const std::filesystem::path& path, std::string_view line, std::uintmax_t maxBytes);

/// Takes from group and others whatever they may do with the file or folder, and leaves its owner's rights as they
/// are. Does nothing to what is absent or not ours to change.
void KeepToOwner(const std::filesystem::path& path);

/// `KeepToOwner` for a file and for every file of its folder whose name begins with its own: its journals, its rotated
/// part, a draft that a kill left, a copy set aside. An earlier version may have left any of them open to others. A
/// link is left alone, and so is what it leads to.
void KeepToOwnerWithKin(const std::filesystem::path& path);

}  // namespace qs
