#pragma once

namespace qs {

class Node;

/// Pops up a badge on a screen; its letters hop and its distance counts up to `highScore`.
void LaunchNewBestBadge(Node& screen, float highScore);

}  // namespace qs
