#pragma once

namespace qs {

class Node;

/// Builds the scene that holds the whole game for one level.
void BuildGameScene(Node& root);

}  // namespace qs
