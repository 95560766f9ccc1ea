/*
 * Loads the draw record from the preferences into one book in memory and writes it back. Book()
 * loads on first use; a caller changes the book it gets and then calls SaveToPrefs to keep the
 * change. Loading, clearing and setting raw text each replace the whole book, so changes not saved
 * before them are dropped.
 */
#include "game/events/gacha/gacha_panel_data_manager.h"

#include "engine/storage/record.h"
#include "game/core/time/time_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/persistence/saved_keys.h"

namespace qs {

void GachaPanelDataManager::LoadFromPrefs() {
    // Text that cannot be read starts a clean record, which the next save writes over.
    GachaPanelSaveData data = TryLoadRecord<GachaPanelSaveData>(Key()).value_or(GachaPanelSaveData{});
    // Set after the read, so a loaded record is stamped 1 whatever version it carried.
    data.version = 1;
    _cache.Load(std::move(data));
    _isLoaded = true;
}

void GachaPanelDataManager::EnsureLoaded() {
    if (!_isLoaded) LoadFromPrefs();
}

GachaDrawBook& GachaPanelDataManager::Book() {
    EnsureLoaded();
    return _cache;
}

void GachaPanelDataManager::SaveToPrefs() { SaveRecord(Key(), Book().Data()); }

void GachaPanelDataManager::ClearPrefs() {
    Prefs::DeleteKey(Key());
    Prefs::Flush();
    _cache.Load({});
    // Counts as loaded, so the next Book() hands out the empty record without reading the key.
    _isLoaded = true;
}

std::string GachaPanelDataManager::GetRawSaveString() const { return Prefs::GetString(Key()); }

void GachaPanelDataManager::SetRawSaveString(const std::string& raw, bool saveNow) {
    Prefs::SetString(Key(), raw);
    if (saveNow) Prefs::Flush();
    LoadFromPrefs();
}

bool GachaPanelDataManager::TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& week) {
    return GachaEventManager::TryGetActiveWeekIndex(config, week);
}

namespace {

const SavedKey DrawRecordKey = SavedKey::Carried({"GachaPanelDataV1", GachaPanelDataManager::DefaultPrefsKey, ""});

}  // namespace
}  // namespace qs
