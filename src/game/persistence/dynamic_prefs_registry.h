#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qs {

enum class DynamicPrefValueType { String, Int, Float };

/// The keys that features make up at run time. Only those listed here reach the cloud copy.
class DynamicPrefsRegistry {
public:
    static constexpr std::string_view RegistryKey = "Tormalis.DynamicPrefRegistry.v1";

    static void Track(std::string_view key, DynamicPrefValueType type);
    static void TrackString(std::string_view key) { Track(key, DynamicPrefValueType::String); }
    static void TrackInt(std::string_view key) { Track(key, DynamicPrefValueType::Int); }
    /// Nothing in the game tracks a float yet; tests do.
    static void TrackFloat(std::string_view key) { Track(key, DynamicPrefValueType::Float); }
    static void Untrack(std::string_view key);

    /// Each key once, in the order of registration.
    static std::vector<std::string> GetKeysByType(DynamicPrefValueType type);
    /// These three shorthands are for tools and tests; nothing in the game calls them, as the cloud copy asks
    /// `GetKeysByType`.
    static std::vector<std::string> GetStringKeys() { return GetKeysByType(DynamicPrefValueType::String); }
    static std::vector<std::string> GetIntKeys() { return GetKeysByType(DynamicPrefValueType::Int); }
    static std::vector<std::string> GetFloatKeys() { return GetKeysByType(DynamicPrefValueType::Float); }

    /// Once an install, lists the privilege cards that were saved before there was a registry: those of the keys that
    /// `PreviligeCardKeys` declares that the save holds.
    static void BackfillPreviligeCardKeysIfNeeded();
    /// The registry is read once a launch; call this after changing its key behind this class's back.
    /// For tests; nothing in the game calls it.
    static void ForgetCache();
};

/// Declares the stored keys of every privilege card, at namespace scope beside the code that forms them, as a
/// `SavedKey` is: the backfill runs before any scene is built.
class PreviligeCardKeys {
public:
    explicit PreviligeCardKeys(std::vector<std::string> (*all)());
};

}  // namespace qs
