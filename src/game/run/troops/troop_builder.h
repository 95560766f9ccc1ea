#pragma once

namespace qs {

class CustomizableTroop;
class Node;
class Troop;

/// A troop of the current era on a new node under `parent`. It cannot be collected.
Troop& BuildTroop(Node& parent);

/// The same for the leader who wears the player's gear; the gear page shows one as its preview.
CustomizableTroop& BuildLeadTroop(Node& parent);

/// Stands a troop at `node` that joins the crowd when the player touches it.
void BuildFreeTroop(Node& node);

}  // namespace qs
