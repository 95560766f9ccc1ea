#pragma once

#include <string>

#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_draw_save.h"

namespace qs {

/// Keeps the draw record of every event week under one key, read once and written when asked. The button's badge
/// and the chance panel read it while the draw panel is not loaded.
class GachaPanelDataManager : public MonoSingleton<GachaPanelDataManager> {
public:
    static constexpr const char* DefaultPrefsKey = "Velmora.Gacha.PanelDataV1";

    /// Empty for the default.
    std::string prefsKey;

    void LoadFromPrefs();
    void EnsureLoaded();
    /// Writes the whole record and flushes.
    void SaveToPrefs();
    /// For tools and testers; nothing in the game calls it.
    void ClearPrefs();
    /// This and the one below hand the record over as text, for tools; nothing in the game calls them.
    std::string GetRawSaveString() const;
    void SetRawSaveString(const std::string& raw, bool saveNow);

    /// The record, loaded first.
    GachaDrawBook& Book();

    /// The week of the config's window when it is open now.
    static bool TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& week);

private:
    std::string Key() const { return prefsKey.empty() ? DefaultPrefsKey : prefsKey; }

    GachaDrawBook _cache;
    bool _isLoaded = false;
};

}  // namespace qs
