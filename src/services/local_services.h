#pragma once

#include <filesystem>
#include <functional>

namespace qs {

/// $XDG_DATA_HOME/quillstone, else ~/.local/share/quillstone.
std::filesystem::path DefaultSaveDir();

/// Opens the folder's save and gives each service its file there; without this they all work in memory. Throws
/// `SaveError` when the folder cannot be written or another process holds it.
void InstallLocalServices(const std::filesystem::path& saveDir);

/// Runs `edit`, which may use `Prefs`, on the save of a game that is not running. The cloud copy will not undo it.
/// No engine may exist meanwhile.
void EditSave(const std::filesystem::path& saveDir, const std::function<void()>& edit);

}  // namespace qs
