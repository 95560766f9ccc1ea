#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace qs {

/// Anything that the player can run into. It sits on the same node as its collider.
class Interactable : public Component {
public:
    /// Stops the movers on this object.
    Event<> OnInteractableObjectDisable;
    Event<> OnShotReceived;
    bool IsInteractable = true;

    virtual void Interact(Node& /*interactor*/) {}
    virtual void InteractStay(Node& /*interactor*/) {}
    virtual void InteractExit(Node& /*interactor*/) {}

    /// However many pieces of a wall the player runs into at once, only the nearest is told.
    virtual bool IsWallPiece() const { return false; }
};

}  // namespace qs
