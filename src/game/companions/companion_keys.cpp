#include "game/persistence/saved_keys.h"

// TODO(game/companions): declare each beside the code that stores it, once pets store their state.
namespace qs {
namespace {

// The state of the pets, which the cloud copy carries.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetBuildPanelSave", "PetBuildPanel.Save", ""}),
};

}  // namespace
}  // namespace qs
