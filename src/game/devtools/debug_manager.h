#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/devtools/debug_rules.h"

namespace qs {

/// Log lines under named categories, for developers. A categorised line is always written: the switches are for
/// tools that filter. Its settings are stored under "DebugSettings"; nothing in the game logs through it.
namespace DebugManager {

inline constexpr const char* PrefKeySettings = "DebugSettings";

bool BuildDefaultEnabled();
bool MasterEnabled();

/// "debugger_enabled" of the remote values, read at the first call and kept.
bool RemoteDebugEnabled();
void RefreshRemoteDebug();

/// Run once at the start of a launch, before the first scene.
void RuntimeBootstrap();
void EnsureLoaded();
void SaveSettings();

/// An empty or known name changes nothing; a new one is switched on.
void RegisterCategory(std::string_view name);
void SetCategoryEnabled(std::string_view name, bool enabled);
bool IsCategoryEnabled(std::string_view name);
std::vector<std::string> GetCategories();

void Log(std::string_view category, std::string_view message);
void LogFormat(std::string_view category, std::string_view format, std::string_view argument);
void LogFormat(std::string_view category, std::string_view format, std::string_view first, std::string_view second);
void LogWarning(std::string_view category, std::string_view message);
void LogError(std::string_view category, std::string_view message);
/// Only while the remote switch is on.
void Log(std::string_view message);

}  // namespace DebugManager
}  // namespace qs
