#pragma once

namespace qs {

class Node;

/// The energy that a normal level costs: its store, its counter on the pre-run screen and the panel for more.
void BuildEnergy(Node& root);

}  // namespace qs
