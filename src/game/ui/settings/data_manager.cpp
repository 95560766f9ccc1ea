/*
 * Keeps three player settings in Prefs, each with a default for when nothing is stored: sound on,
 * vibration on, highest quality. Sound and quality are read from Prefs at each call, while
 * vibration goes through a copy that is renewed when the change count of Prefs moves.
 */
#include "game/ui/settings/data_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/context.h"
#include "engine/storage/prefs.h"
#include "game/persistence/saved_keys.h"

namespace qs::DataManager {
namespace {

constexpr const char* AudioKey = "Audio";
constexpr const char* VibrationKey = "Vibration";
constexpr const char* QualityKey = "QualityLevel";
constexpr int LowestQuality = 1;
constexpr int HighestQuality = 3;

/// The setting as last read: it is asked at every hit of a shot.
struct KnownVibration {
    // Differs from any count Prefs will plausibly reach, so the first call reads the stored value.
    std::uint64_t changes = UINT64_MAX;
    bool isOn = true;
};

}  // namespace

bool GetAudio() { return Prefs::GetInt(AudioKey, 1) == 1; }

void SetAudio(bool isOn) { Prefs::SetInt(AudioKey, isOn ? 1 : 0); }

bool GetVibration() {
    KnownVibration& known = Slot<KnownVibration>();
    // The exchange remembers the new count and yields the old one. With 7 remembered and 7 now,
    // Prefs is not read; once the count is 8, it is read again and 8 is remembered.
    if (const std::uint64_t changes = Prefs::Changes(); std::exchange(known.changes, changes) != changes)
        known.isOn = Prefs::GetInt(VibrationKey, 1) == 1;
    return known.isOn;
}

void SetVibration(bool isOn) { Prefs::SetInt(VibrationKey, isOn ? 1 : 0); }

// Clamped on reading, because SetQualityLevel stores whatever it is given: a stored 0 reads as 1,
// and a stored 7 as 3.
int GetQualityLevel() { return std::clamp(Prefs::GetInt(QualityKey, HighestQuality), LowestQuality, HighestQuality); }

void SetQualityLevel(int level) { Prefs::SetInt(QualityKey, level); }

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::DeviceOnly(AudioKey),
    SavedKey::DeviceOnly(VibrationKey),
    SavedKey::DeviceOnly(QualityKey),
};

}  // namespace

}  // namespace qs::DataManager
