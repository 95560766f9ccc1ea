#pragma once

#include "game/run/combat/interactable.h"

namespace qs {

/// The line where the road ends and the wall's stretch begins.
class Finish : public Interactable {
public:
    static Ref<Finish> Instance();

    void Interact(Node& interactor) override;

private:
    void Awake() override;
};

}  // namespace qs
