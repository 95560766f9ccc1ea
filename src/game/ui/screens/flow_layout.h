#pragma once

#include "engine/scene/node.h"

namespace qs {

class LoadingScreen;

/// The loader scene's screen: the landscape, the name, and the bar of the loading.
LoadingScreen& BuildLoadingScreen(Node& root);
/// A node that covers the screen, with its fade group.
Node& BuildTransitionCover(Node& layer);

}  // namespace qs
