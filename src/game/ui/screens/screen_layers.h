#pragma once

namespace qs {

class Node;

/// Builds the canvas with its empty layers and the `UIManager` through which features reach them.
void BuildScreenLayers(Node& root);

}  // namespace qs
