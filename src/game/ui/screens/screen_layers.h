#pragma once

#include "game/ui/kit/place.h"

namespace qs {

class Node;

/// A column for one tile of the pre-run screen, on the left or right of the road, under the era's banner and inside
/// the side stacks: there it leaves the road's first gates in view on the shortest screen.
At RoadsideTilePlace(bool right);

/// Builds the canvas with its empty layers and the `UIManager` through which features reach them.
void BuildScreenLayers(Node& root);

}  // namespace qs
