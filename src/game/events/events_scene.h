#pragma once

namespace qs {

class Node;

/// Adds this area's managers and screens to the game scene.
void BuildEvents(Node& root);

}  // namespace qs
