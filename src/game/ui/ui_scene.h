#pragma once

namespace qs {

class Node;

/// Adds what stands before any feature's screens: the managers that dress the screens for the mode and ask for a
/// review, the currency bar and the cover of a level change.
void BuildCoreScreens(Node& root);
/// Adds this area's managers and screens to the game scene.
void BuildUi(Node& root);

}  // namespace qs
