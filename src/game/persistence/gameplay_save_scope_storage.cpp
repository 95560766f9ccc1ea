/*
 * Routes each read and write either to the plain key or to a race bundle cached in memory,
 * depending on the scope asked for and on whether a race is being played. Inside the bundle, a
 * token names the state that holds a cycle's values, while race-global values lie beside the
 * states. Changes are made in the cached bundle and then stored through `SaveBundle`, which also
 * keeps two plain keys in step with the captured scope. Values that older saves left under plain
 * keys are copied into the bundle when they are first read.
 */
#include "game/persistence/gameplay_save_scope_storage.h"

#include <algorithm>
#include <tuple>

#include "engine/base/context.h"
#include "engine/storage/record.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/typed_prefs.h"

namespace qs {
namespace {

std::optional<RaceScope> CurrentRaceScope() { return Slot<RaceSources>().currentRaceScope(); }

using Storage = GameplaySaveScopeStorage;

struct BundleCache {
    RaceScopeStoragePayload bundle = LoadRecord<RaceScopeStoragePayload>(Storage::RaceStateBundleKey);
};

RaceScopeStoragePayload& Bundle() { return Slot<BundleCache>().bundle; }

void SaveBundle() {
    RaceScopeStoragePayload& bundle = Bundle();
    // Pruning comes first, so that the test and the stored text both see the pruned bundle.
    bundle.Prune();
    if (bundle.IsMeaningful()) {
        Prefs::SetString(Storage::RaceStateBundleKey, ToJsonText(bundle));
    } else {
        Prefs::DeleteKey(Storage::RaceStateBundleKey);
    }
    // The captured scope is mirrored in two plain keys, from which `TryGetCapturedRaceScope`
    // restores it when the bundle has none.
    if (bundle.CapturedScope()) {
        Prefs::SetString(Storage::ActiveRaceStableIdKey, bundle.activeStableId);
        Prefs::SetInt(Storage::ActiveRaceCycleIndexKey, bundle.activeCycleIndex);
    } else {
        Prefs::DeleteKey(Storage::ActiveRaceStableIdKey);
        Prefs::DeleteKey(Storage::ActiveRaceCycleIndexKey);
    }
}

/// A view of the int, float and string lists of one state, or of the race-global ones.
class Entries {
public:
    // The view holds references only: edits go straight into the state or bundle, which must
    // outlive it, and nothing is stored until `SaveBundle` runs.
    explicit Entries(RaceScopedState& state) : lists_(state.ints, state.floats, state.strings) {}
    explicit Entries(RaceScopeStoragePayload& bundle)
        : lists_(bundle.globalInts, bundle.globalFloats, bundle.globalStrings) {}

    template <class T>
    T* Find(std::string_view key) const {
        const auto found = std::ranges::find(List<T>(), key, &RaceScopedEntry<T>::key);
        // The pointer leads into the list, so adding or removing entries can make it invalid. An
        // empty key is never found.
        return key.empty() || found == List<T>().end() ? nullptr : &found->value;
    }

    template <class T>
    void Set(std::string_view key, const T& value) const {
        // Only the list of type T is searched, so the same key may also hold a value of another
        // type, which stays untouched.
        if (T* current = Find<T>(key)) {
            *current = value;
        } else {
            List<T>().push_back({std::string(key), value});
        }
    }

    bool Has(std::string_view key) const { return Find<int>(key) || Find<float>(key) || Find<std::string>(key); }

    bool Remove(std::string_view key) const {
        const auto named = [key](const auto& entry) { return entry.key == key; };
        // The counts are summed rather than joined with `||`, which would stop at the first list
        // with a match and leave the key in the others.
        return std::apply([&](auto&... list) { return (std::erase_if(list, named) + ...) > 0; }, lists_);
    }

private:
    // Each list type occurs once in the tuple, which is what lets `std::get` pick a list by its
    // type.
    template <class T>
    using ListOf = std::vector<RaceScopedEntry<T>>&;

    template <class T>
    ListOf<T> List() const {
        return std::get<ListOf<T>>(lists_);
    }

    std::tuple<ListOf<int>, ListOf<float>, ListOf<std::string>> lists_;
};

// `ActiveGameplay` is decided anew at each call, so the same key can lead to the bundle during a
// race and to the plain key after it.
bool ShouldUseRaceScope(GameplaySaveScope scope) {
    return scope == GameplaySaveScope::RaceEvent ||
           (scope == GameplaySaveScope::ActiveGameplay && Storage::IsRaceGameplayActive());
}

/// In a race the captured cycle wins over the clock; outside one the clock comes first.
std::string RaceToken() {
    // With cycle 3 captured and cycle 4 on now, a race in play uses the token of 3, so a run that
    // outlasts its window keeps its values; outside play the token is that of 4. With neither, the
    // fallback token is used. The lookup can itself save the bundle, when it restores the scope
    // from the mirror keys.
    const auto captured = Storage::TryGetCapturedRaceScope();
    if (captured && Storage::IsRaceGameplayActive()) return captured->Token();
    if (const std::optional<RaceScope> current = CurrentRaceScope()) return current->Token();
    return captured ? captured->Token() : std::string(FallbackRaceScopeToken);
}

// Token "T" and key "Coins" give "Velmora.Race.RunState.T.Coins".
std::string LegacyKey(std::string_view token, std::string_view key) {
    return fmt::format("{}.{}.{}", Storage::LegacyRaceStatePrefix, token, key);
}

template <class T>
void Set(std::string_view key, const T& value, GameplaySaveScope scope) {
    if (key.empty()) return;
    if (!ShouldUseRaceScope(scope)) return SetPref(key, value);
    const std::string token = RaceToken();
    Entries(Bundle().FindOrAddState(token)).Set(key, value);
    SaveBundle();
}

// Looks in the bundle's state first, then under the older plain key, and last, if allowed, in the
// normal profile. A value taken from the normal profile is not copied into the race. Reading can
// therefore write, but only when an older value is found.
template <class T>
T Get(std::string_view key, const T& defaultValue, GameplaySaveScope scope, bool fallbackToUnscoped) {
    if (!ShouldUseRaceScope(scope)) return GetPref(key, defaultValue);
    const std::string token = RaceToken();
    if (RaceScopedState* state = Bundle().FindState(token)) {
        // A key stored with another type does not match, and the search goes on.
        if (const T* value = Entries(*state).Find<T>(key)) return *value;
    }
    if (const std::string legacyKey = LegacyKey(token, key); Prefs::HasKey(legacyKey)) {
        T value = GetPref(legacyKey, T{});
        // Moves the value into the bundle, where the next read finds it first. The older key stays
        // until `DeleteKey` removes it.
        Set(key, value, scope);
        return value;
    }
    return fallbackToUnscoped ? GetPref(key, defaultValue) : defaultValue;
}

template <class T>
void SetGlobal(std::string_view key, const T& value) {
    if (key.empty()) return;
    Entries(Bundle()).Set(key, value);
    SaveBundle();
}

template <class T>
T GetGlobal(std::string_view key, const T& defaultValue) {
    if (const T* value = Entries(Bundle()).Find<T>(key)) return *value;
    T value = GetPref(key, defaultValue);
    // Only a plain key that exists is taken over; a mere default is returned without being stored.
    if (Prefs::HasKey(key)) SetGlobal(key, value);
    return value;
}

}  // namespace

int Storage::GetInt(std::string_view key, int defaultValue, GameplaySaveScope scope, bool fallbackToUnscoped) {
    return Get(key, defaultValue, scope, fallbackToUnscoped);
}

float Storage::GetFloat(std::string_view key, float defaultValue, GameplaySaveScope scope, bool fallbackToUnscoped) {
    return Get(key, defaultValue, scope, fallbackToUnscoped);
}

std::string Storage::GetString(std::string_view key, std::string_view defaultValue, GameplaySaveScope scope,
                               bool fallbackToUnscoped) {
    // The conversion makes T `std::string`, the type of the bundle's string list.
    return Get(key, std::string(defaultValue), scope, fallbackToUnscoped);
}

void Storage::SetInt(std::string_view key, int value, GameplaySaveScope scope) { Set(key, value, scope); }

void Storage::SetFloat(std::string_view key, float value, GameplaySaveScope scope) { Set(key, value, scope); }

void Storage::SetString(std::string_view key, const std::string& value, GameplaySaveScope scope) {
    Set(key, value, scope);
}

bool Storage::HasKey(std::string_view key, GameplaySaveScope scope) {
    if (!ShouldUseRaceScope(scope)) return Prefs::HasKey(key);
    const std::string token = RaceToken();
    RaceScopedState* const state = Bundle().FindState(token);
    // Counts a value of any type, and an older key that `Get` would still take over. The normal
    // profile is not asked, so this can be false where a read with `fallbackToUnscoped` finds a
    // value.
    return (state && Entries(*state).Has(key)) || Prefs::HasKey(LegacyKey(token, key));
}

void Storage::DeleteKey(std::string_view key, GameplaySaveScope scope) {
    if (key.empty()) return;
    if (!ShouldUseRaceScope(scope)) return Prefs::DeleteKey(key);
    const std::string token = RaceToken();
    if (RaceScopedState* state = Bundle().FindState(token); state && Entries(*state).Remove(key)) SaveBundle();
    // The older key must go too, or the next `Get` would copy its value back into the bundle.
    Prefs::DeleteKey(LegacyKey(token, key));
}

std::string Storage::GetScopedKey(std::string_view key, GameplaySaveScope scope) {
    return !key.empty() && ShouldUseRaceScope(scope) ? LegacyKey(RaceToken(), key) : std::string(key);
}

int Storage::GetRaceGlobalInt(std::string_view key, int defaultValue) { return GetGlobal(key, defaultValue); }

float Storage::GetRaceGlobalFloat(std::string_view key, float defaultValue) { return GetGlobal(key, defaultValue); }

std::string Storage::GetRaceGlobalString(std::string_view key, std::string_view defaultValue) {
    return GetGlobal(key, std::string(defaultValue));
}

void Storage::SetRaceGlobalInt(std::string_view key, int value) { SetGlobal(key, value); }

void Storage::SetRaceGlobalFloat(std::string_view key, float value) { SetGlobal(key, value); }

void Storage::SetRaceGlobalString(std::string_view key, const std::string& value) { SetGlobal(key, value); }

// The plain key counts because a read would take it over.
bool Storage::HasRaceGlobalKey(std::string_view key) { return Entries(Bundle()).Has(key) || Prefs::HasKey(key); }

void Storage::DeleteRaceGlobalKey(std::string_view key) {
    if (key.empty()) return;
    if (Entries(Bundle()).Remove(key)) SaveBundle();
    // Left in place, the plain key would be taken over again by the next read.
    Prefs::DeleteKey(key);
}

bool Storage::IsRaceGameplayActive() { return Slot<RaceSources>().isRaceGameplayActive(); }

void Storage::SetRaceGameplaySource(bool (*isRaceGameplayActive)()) {
    Slot<RaceSources>().isRaceGameplayActive = isRaceGameplayActive;
}

void Storage::SetCurrentRaceScope(std::optional<RaceScope> (*currentRaceScope)()) {
    Slot<RaceSources>().currentRaceScope = currentRaceScope;
}

bool Storage::CaptureCurrentRaceEventScope() {
    const std::optional<RaceScope> current = CurrentRaceScope();
    // With no race on, this gives false and the earlier capture stays as it was.
    return current && CaptureRaceEventScope(current->stableId, current->cycleIndex);
}

bool Storage::CaptureRaceEventScope(std::uint32_t stableId, int cycleIndex) {
    Bundle().Capture({stableId, cycleIndex});
    // Saving writes the bundle and its mirror keys together, and the flush follows both.
    SaveBundle();
    Prefs::Flush();
    return true;
}

std::optional<RaceScope> Storage::TryGetCapturedRaceScope() {
    RaceScopeStoragePayload& bundle = Bundle();
    if (const auto captured = bundle.CapturedScope()) return captured;
    // A missing index reads as -1, the value that clearing also sets.
    const auto mirrored =
        RaceScope::Parse(Prefs::GetString(ActiveRaceStableIdKey), Prefs::GetInt(ActiveRaceCycleIndexKey, -1));
    // The restored scope is saved into the bundle, so later calls find it there without reading
    // the mirror.
    if (mirrored) {
        bundle.activeStableId = std::to_string(mirrored->stableId);
        bundle.activeCycleIndex = mirrored->cycleIndex;
        SaveBundle();
    }
    return mirrored;
}

void Storage::ClearCapturedRaceEventScope() {
    Bundle().activeStableId.clear();
    Bundle().activeCycleIndex = -1;
    // This save has to drop the mirror keys as well, since `TryGetCapturedRaceScope` would
    // otherwise bring the cleared scope back from them.
    SaveBundle();
    Prefs::Flush();
}

bool Storage::HasSerializedRaceState() { return Bundle().IsMeaningful(); }

std::string Storage::GetSerializedRaceState() { return HasSerializedRaceState() ? ToJsonText(Bundle()) : ""; }

void Storage::ImportSerializedRaceState(std::string_view serializedState) {
    // The import replaces the whole bundle and merges nothing. Text that gives no record leaves an
    // empty bundle, so the state held before is lost in that case too.
    Bundle() =
        ParseRecord<RaceScopeStoragePayload>(RaceStateBundleKey, serializedState).value_or(RaceScopeStoragePayload{});
    SaveBundle();
}

// The next use reads the stored bundle again. References taken from `Bundle()` before this must
// not be used after it.
void Storage::ForgetCache() { Context::Current().Reset<BundleCache>(); }

namespace {

// The bundle is the entry that is carried to the cloud. The mirror keys stay on the device, where
// `SaveBundle` writes them anew from the bundle, also after an import. The final dot limits the
// family to keys of the form that `LegacyKey` builds, with a further part after the prefix.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"RaceRunStateBundleV1", std::string(Storage::RaceStateBundleKey), "",
                       CloudWritePolicy::AlwaysRestore, CloudHome::RaceBundle}),
    SavedKey::DeviceOnly(Storage::ActiveRaceStableIdKey),
    SavedKey::DeviceOnly(Storage::ActiveRaceCycleIndexKey),
    SavedKey::DeviceOnlyFamily(std::string(Storage::LegacyRaceStatePrefix) + "."),
};

}  // namespace

}  // namespace qs
