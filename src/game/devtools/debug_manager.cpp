/*
 * Holds the debug settings and the cached remote switch in one shared State, and writes log lines
 * with their category in front. The getters and setters work on memory and do not load anything
 * themselves, so EnsureLoaded has to run before them. Changes last beyond the process only after
 * SaveSettings. The remote switch is separate from the stored settings and gates the Log overload
 * without a category.
 */
#include "game/devtools/debug_manager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/devtools/test_user.h"
#include "game/persistence/saved_keys.h"
#include "services/publisher/remote_config.h"

namespace qs::DebugManager {
namespace {

const SavedKey SettingsKey = SavedKey::DeviceOnly(PrefKeySettings);

struct State {
    devtools::DebugSettings settings;
    bool remoteDebugChecked = false;
    bool remoteDebugEnabled = false;
    bool loaded = false;
};

State& Current() { return Slot<State>(); }

void Write(LogLevel level, std::string_view category, std::string_view message) {
    // Before "::" the language ignores functions in name lookup, so Log here is the engine's
    // logger and not DebugManager::Log.
    Log::Write(level, fmt::format("[{}] {}", category, message));
}

/// Composite formatting with {0} and {1}; a malformed format is written as it stands.
std::string Composite(std::string_view format, std::initializer_list<std::string_view> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string_view argument : arguments) store.push_back(argument);
    // The format is known only at run time, so mistakes in it surface as exceptions: "{1}" with a
    // single argument throws, and is returned as "{1}".
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

}  // namespace

bool BuildDefaultEnabled() { return Current().settings.buildDefaultEnabled; }
bool MasterEnabled() { return Current().settings.masterEnabled; }

// The value counts as checked only after a successful read. If reading throws, this call answers
// false and the next one tries again, also after RefreshRemoteDebug.
bool RemoteDebugEnabled() {
    State& state = Current();
    if (!state.remoteDebugChecked) {
        try {
            state.remoteDebugEnabled = RemoteConfig::GetBool(DebuggerManager::RemoteKey, false);
            state.remoteDebugChecked = true;
        } catch (const std::exception&) {
            return false;
        }
    }
    return state.remoteDebugEnabled;
}

void RefreshRemoteDebug() { Current().remoteDebugChecked = false; }

void RuntimeBootstrap() { EnsureLoaded(); }

void EnsureLoaded() {
    State& state = Current();
    if (state.loaded) return;
    // Set before the read, so that later calls never overwrite settings changed in memory with the
    // stored text.
    state.loaded = true;
    devtools::LoadDebugSettings(Prefs::GetString(PrefKeySettings), BuildFlags::RunningInEditor(), state.settings);
}

void SaveSettings() {
    Prefs::SetString(PrefKeySettings, devtools::SaveDebugSettings(Current().settings));
    Prefs::Flush();
}

void RegisterCategory(std::string_view name) {
    devtools::DebugSettings& settings = Current().settings;
    if (!name.empty() && !settings.Find(name)) settings.Set(name, true);
}

void SetCategoryEnabled(std::string_view name, bool enabled) {
    if (!name.empty()) Current().settings.Set(name, enabled);
}

bool IsCategoryEnabled(std::string_view name) {
    const bool* state = name.empty() ? nullptr : Current().settings.Find(name);
    // An unknown category, an empty name and a switched-off category all give false.
    return state && *state;
}

std::vector<std::string> GetCategories() {
    std::vector<std::string> names;
    for (const auto& category : Current().settings.categories) names.push_back(category.first);
    return names;
}

void Log(std::string_view category, std::string_view message) { Write(LogLevel::Info, category, message); }

void LogFormat(std::string_view category, std::string_view format, std::string_view argument) {
    Write(LogLevel::Info, category, Composite(format, {argument}));
}

void LogFormat(std::string_view category, std::string_view format, std::string_view first, std::string_view second) {
    Write(LogLevel::Info, category, Composite(format, {first, second}));
}

void LogWarning(std::string_view category, std::string_view message) { Write(LogLevel::Warning, category, message); }
void LogError(std::string_view category, std::string_view message) { Write(LogLevel::Error, category, message); }

void Log(std::string_view message) {
    if (RemoteDebugEnabled()) Log::Write(LogLevel::Info, message);
}

}  // namespace qs::DebugManager
