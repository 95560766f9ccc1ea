#pragma once

namespace qs {

class Image;
class Node;

/// Adds the managers of the hand, the dialogues and the toasts, on a layer that lies above the dimmer.
void BuildGuidance(Node& overlayLayer);

/// The pointing hand. It turns about its fingertip.
Image& BuildHand(Node& parent);

}  // namespace qs
