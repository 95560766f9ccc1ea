#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The save: ints, floats and texts by key. A read as another type gives the default. All writes of one frame reach the
/// disk together at its end; with no save file open, they stay in memory.
namespace qs::Prefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Grows with every change of a value, so that one read very often can be kept until the next.
std::uint64_t Changes();
/// Makes this frame's commit one that also survives a power cut; if one did so less than a second ago, the first
/// commit after that second. Every commit survives the game being killed.
void Flush();

}  // namespace qs::Prefs
