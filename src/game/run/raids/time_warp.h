#pragma once

#include "game/run/combat/interactable.h"

namespace qs {

/// The stretch of a time travel in which the crowd runs slowly, and so has longer to shoot at the wall.
class TimeWarp final : public Interactable {
public:
    explicit TimeWarp(float speed) : speed_(speed) {}

    /// All the while, since stepping off a belt puts the speed back.
    void InteractStay(Node& interactor) override;

private:
    float speed_;
};

}  // namespace qs
