#pragma once

#include "game/run/combat/interactable.h"

namespace qs {

/// A belt that sets the player's forward speed while he is on it.
class Treadmill : public Interactable {
public:
    static constexpr float Length = 10;

    float value = 0;

    void Interact(Node& interactor) override;
    void InteractExit(Node& interactor) override;

private:
    void Start() override;
};

}  // namespace qs
