#pragma once

namespace qs {

class Node;

/// Builds the normal tab bar and that of the race.
void BuildNavigation(Node& layer);

}  // namespace qs
