#include "game/persistence/saved_keys.h"

// TODO(game/equipment): declare each beside the code that stores it, once artifacts and the gear's tutorial store
// their state.
namespace qs {
namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"ArtifactSystemSaveV1", "ArtifactSystemSave.v1", ""}),
    SavedKey::Carried({"GearMechanicOnboarded", "GearMechanicOnboarded", 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace
}  // namespace qs
