#pragma once

namespace qs {

class Driver;

namespace bot {

/// From the pre-run screen and back, as a player with keys and chests would: opens the gear chests that keys and the
/// day's free chest pay for, wears a piece in every empty slot, opens the artifact chests and unlocks or stars up what
/// it can.
void TendEquipment(Driver& driver);

// Two of its parts, each from the pre-run screen and back.
void OpenGearChests(Driver& driver);
void TendArtifacts(Driver& driver);

}  // namespace bot
}  // namespace qs
