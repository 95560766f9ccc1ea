#pragma once

#include "soak/trial.h"

// Each of these spoils one thing. The game must then start, play a level and show its menus without an error.
namespace qs::soak {

/// Every key of the save, and every key that the cloud copy carries, replaced in five ways.
Trials DamagedKeyTrials(const std::filesystem::path& save);

/// Every member of the records that the save holds as JSON.
Trials DamagedRecordTrials(const std::filesystem::path& save);

/// Every record of the save cut short, and with bytes changed, while the backup holds it whole; and on the disk, past
/// the game, with a member's name or two of its letters or digits changed where it still reads, and every whole number
/// with a digit changed. The launch must bring back all that the save held, and tell the player.
Trials UnreadableRecordTrials(const std::filesystem::path& save);

/// Every file of the folder as a whole, and the members of the settings, the remote configuration, the cloud copy and
/// the local backend's file.
Trials DamagedFileTrials(const std::filesystem::path& save);

}  // namespace qs::soak
