#pragma once

#include "engine/tween/tween.h"
#include "game/run/combat/interactable.h"

namespace qs {

/// A barrier that throws the player back, and collapses at the third touch.
class Obstacle : public Interactable {
public:
    void Interact(Node& interactor) override;

private:
    int bounceCount_ = 0;
    Tween punch_;
};

}  // namespace qs
