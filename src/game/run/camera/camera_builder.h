#pragma once

namespace qs {

class Node;

/// The main camera, the virtual cameras of assets/data/cameras.json and their manager. Build the player first.
void BuildCameras(Node& root);

}  // namespace qs
