#pragma once

namespace qs {

class GameConfig;

/// Replaces the records and values for which the remote configuration has one of its own. A remote record is taken
/// whole, so a member that it leaves out becomes zero.
void SetUpRemoteConfig(GameConfig& config);

}  // namespace qs
