/*
 * Builds the collection from the catalogue's definitions and the stored record on first access,
 * then keeps it in memory, so changes reach storage only through SaveToPrefs.
 */
#include "game/equipment/artifacts/artifact_save_manager.h"

#include "engine/storage/record.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

const SavedKey ArtifactsKey =
    SavedKey::Carried({"ArtifactSystemSaveV1", std::string(ArtifactSaveManager::playerPrefsKey), ""});

}  // namespace

void ArtifactSaveManager::Init() {
    if (std::exchange(_initialized, true)) return;
    collection_ = ArtifactCollection(Artifacts().artifacts);
    // An unreadable record starts a fresh collection.
    collection_.Load(TryLoadRecord<ArtifactSystemSave>(playerPrefsKey).value_or(ArtifactSystemSave{}));
}

ArtifactCollection& ArtifactSaveManager::Collection() {
    Init();
    return collection_;
}

// Goes through Collection() so that a save before first use loads the stored record instead of
// overwriting it with an empty one.
void ArtifactSaveManager::SaveToPrefs() { SaveRecord(playerPrefsKey, Collection().Data()); }

}  // namespace qs
