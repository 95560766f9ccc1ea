#include "game/persistence/saved_keys.h"

// TODO(game/mine): declare each beside the code that stores it, once the mine stores its state.
namespace qs {
namespace {

// The mine's state, which the cloud copy carries.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"MineSaveV1", "MineSave_V1", ""}),
    SavedKey::Carried({"MiningDestroyedCounts", "MiningDestroyedCounts", ""}),
    SavedKey::Carried({"TreasureCollectedV1", "TreasureCollected_V1", ""}),
    SavedKey::Carried({"PickaxeLastRegenUnixV1", "Pickaxe_LastRegenUnix_V1", ""}),
    SavedKey::Carried({"MiningCellCursorPickaxe", "MiningCellCursorPickaxe", ""}),
    SavedKey::Carried({"MiningCellCursorDrill", "MiningCellCursorDrill", ""}),
    SavedKey::Carried({"MiningCellCursorDynamite", "MiningCellCursorDynamite", ""}),
};

}  // namespace
}  // namespace qs
