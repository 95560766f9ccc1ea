#include "game/persistence/saved_keys.h"

// TODO(events/gacha): declare this beside the draw panel, which stores it once it is built.
namespace qs {
namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"GachaSkipAnimV1", "Velmora.Gacha.SkipAnimV1", 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace
}  // namespace qs
