#pragma once

namespace qs {

class Node;

/// Builds the widgets of which the scene has one, on the layers of the `UIManager`.
void BuildWidgets(Node& root);

}  // namespace qs
