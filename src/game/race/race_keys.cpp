#include "game/persistence/saved_keys.h"

// TODO(game/race): declare each beside the code that stores it, once the race event and its energy store their state.
namespace qs {
namespace {

using enum CloudWritePolicy;
using enum CloudHome;

// Outside a race bundle they are plain keys.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"RaceEventSeenV2", "Velmora.Race.EventSeenV2", "", ExistingOnly, RaceGlobal}),
    SavedKey::Carried({"RaceEnergyStateJson", "Velmora.Race.Energy.StateV1", "", AlwaysRestore, RaceGlobal}),
};

}  // namespace
}  // namespace qs
