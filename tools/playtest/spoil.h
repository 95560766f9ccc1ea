#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qs {

/// Changes the first `from` in a value of the folder's save, a number's digits too, to `to` in the file itself, past
/// the store, as a fault of the disk would: its checksum stays that of the value before. `file` may also name the
/// backup. The game must not be running on the folder. Throws `PlaytestFailure`.
void SpoilStoredValue(const std::filesystem::path& saveDir, const std::string& key, const std::string& from,
                      const std::string& to, std::string_view file = "save.db");

}  // namespace qs
