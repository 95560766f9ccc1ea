#pragma once

namespace qs {

class Node;

/// Adds this area's managers and screens to the game scene.
void BuildRun(Node& root);

}  // namespace qs
