#pragma once

namespace qs {

class Node;

/// The developers' tools of the game scene: the test-user gate, the debug canvas, the console's gate and the
/// tournament walkthrough. A player of a release build gets none of it.
void BuildDevtools(Node& root);

}  // namespace qs
