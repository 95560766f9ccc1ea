/*
 * Gives Prefs one name for reading and one for writing, where the type of the default or value
 * picks the call. Templates and visitors can then treat the types alike. A double converts equally
 * well to int and float, so passing one does not compile.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/prefs.h"

// `Prefs` as overloads, for code that treats the three value types alike.
namespace qs {

inline int GetPref(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
inline float GetPref(std::string_view key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }
inline std::string GetPref(std::string_view key, const std::string& defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

inline void SetPref(std::string_view key, int value) { Prefs::SetInt(key, value); }
inline void SetPref(std::string_view key, float value) { Prefs::SetFloat(key, value); }
inline void SetPref(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }

}  // namespace qs
