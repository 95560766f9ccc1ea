#include "game/persistence/saved_keys.h"

// TODO(game/equipment): declare it beside the artifacts' save, once they store their state.
namespace qs {
namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"ArtifactSystemSaveV1", "ArtifactSystemSave.v1", ""}),
};

}  // namespace
}  // namespace qs
