#include "game/persistence/saved_keys.h"

// TODO(game/shop): declare each beside the code that stores it, once the free claims store their state.
namespace qs {
namespace {

using enum CloudWritePolicy;

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"FreeMoneyClaimReactivationTime", "FreeMoneyClaimReactivationTime", "0", ExistingOnly}),
    SavedKey::Carried({"FreeDiamondClaimReactivationTime", "FreeDiamondClaimReactivationTime", "0", ExistingOnly}),
};

}  // namespace
}  // namespace qs
