#pragma once

#include "game/run/combat/interactable.h"

namespace qs {

/// The finish line in front of the wall.
class Finish : public Interactable {
public:
    static Ref<Finish> Instance();

    void Interact(Node& interactor) override;

private:
    void Awake() override;
};

}  // namespace qs
