#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Speaks for the services that have no screen of their own: trouble with the save, and the request for a review.
class ServiceNotices : public Component {
private:
    void Awake() override;
    void Start() override { ShowSaveTrouble(); }
    /// Never in a run, where it would take the finger off the crowd: the next scene shows what is left.
    void ShowSaveTrouble();
    void HandleOnSaveTroubleRead();

    bool isShowingTrouble_ = false;
};

}  // namespace qs
