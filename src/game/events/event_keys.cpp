#include "game/persistence/saved_keys.h"

// TODO(game/events): declare each beside the code that stores it, once the timed, gacha and growth events store
// their state.
namespace qs {
namespace {

using enum CloudWritePolicy;

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"TimedEventFundSaveData", "TimedEventFundSaveData", ""}),
    SavedKey::Carried({"TimedEventManualEventsSaveData", "TimedEventManualEventsSaveData", ""}),
    SavedKey::Carried({"TimedEventLastLevelGainedProgress", "TimedEventLastLevelGainedProgress", 0, ExistingOnly}),
    SavedKey::Carried({"GachaPanelDataV1", "Velmora.Gacha.PanelDataV1", ""}),
    SavedKey::Carried({"GachaSkipAnimV1", "Velmora.Gacha.SkipAnimV1", 0, ExistingOnly}),
    SavedKey::Carried({"GrowthContentProgressV2", "Velmora.Growth.ContentProgressV2", ""}),
    SavedKey::Carried({"GrowthEventSeenV2", "Velmora.Growth.EventSeenV2", "", ExistingOnly}),
};

}  // namespace
}  // namespace qs
