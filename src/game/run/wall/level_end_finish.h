#pragma once

#include "game/run/combat/interactable.h"

namespace qs {

/// The trigger behind the wall. Reaching it completes the era, or wins a raid against the wall.
class LevelEndFinish : public Interactable {
public:
    void Interact(Node& interactor) override;
};

}  // namespace qs
