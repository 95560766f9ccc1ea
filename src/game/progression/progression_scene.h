#pragma once

namespace qs {

class Node;

/// Adds this area's managers and screens to the game scene.
void BuildProgression(Node& root);

}  // namespace qs
