/*
 * Climbs from a node towards the root until a node has an active, enabled press handler;
 * switched-off handlers are passed over.
 */
#include "engine/ui/pointer.h"

namespace qs {

Node* FindPressTarget(Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<PressHandler*>(&component)) return &node;
    }
    return node.Parent() ? FindPressTarget(*node.Parent()) : nullptr;
}

}  // namespace qs
