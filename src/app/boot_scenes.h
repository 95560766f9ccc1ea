#pragma once

namespace qs {

class Node;

/// The first scene of a launch: the loading screen.
void BuildBootScene(Node& root);
/// The scene between two game scenes.
void BuildLoaderScene(Node& root);

}  // namespace qs
