#include "game/persistence/saved_keys.h"

// TODO(events/gacha): declare these beside the code that stores them, once the gacha event stores its state.
namespace qs {
namespace {

using enum CloudWritePolicy;

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"GachaPanelDataV1", "Velmora.Gacha.PanelDataV1", ""}),
    SavedKey::Carried({"GachaSkipAnimV1", "Velmora.Gacha.SkipAnimV1", 0, ExistingOnly}),
};

}  // namespace
}  // namespace qs
