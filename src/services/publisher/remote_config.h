#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Values that replace authored ones, from remote_config.json of the save folder: one member a key. A read gives the
/// default when the key is absent or its value is not of the type asked for.
namespace qs::RemoteConfig {

/// A record or a list comes as its JSON text.
std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);

/// Sets a value for this launch only.
void Set(std::string_view key, std::string value);
/// Adds the values of the folder's file. One that cannot be read is ignored with a warning.
void Load(const std::filesystem::path& saveDir);
/// Sets a value in the folder's file, for the next launch. Needs no running engine.
void Store(const std::filesystem::path& saveDir, std::string_view key, std::string_view value);

}  // namespace qs::RemoteConfig
