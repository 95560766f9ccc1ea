#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Tells the player when the save was damaged or cannot be written.
class SaveTroubleNotice : public Component {
public:
    /// The notice that is up, for the developers' checks; none between notices.
    const Node* Shown() const { return isShowingTrouble_ ? shown_.Get() : nullptr; }

private:
    void Awake() override;
    void Start() override { ShowSaveTrouble(); }
    /// Never in a run, where it would take the finger off the crowd: the next scene shows what is left.
    void ShowSaveTrouble();
    void HandleOnSaveTroubleRead();

    bool isShowingTrouble_ = false;
    Ref<Node> shown_;
};

}  // namespace qs
