#pragma once

#include <functional>

#include "game/core/mono_singleton.h"

namespace qs {

class Button;

/// The pointing hand of the tutorials, and the dimmer that leaves only one element lit and within reach.
class HandIndicatorManager : public MonoSingleton<HandIndicatorManager> {
public:
    static constexpr const char* HandName = "TutorialHand";

    /// The dimmer swallows every touch outside what is lifted.
    bool isRaycastLocked = false;

    /// Points at `button`, with the fingertip `anchroedPos` from its centre, until it is clicked. `rectToHold`, if
    /// any, is lifted above the dimmer after `holdDelay`.
    void CreateHandIndicator(Vec2 anchroedPos, Button& button, Ref<Node> rectToHold = {}, float holdDelay = 0);
    /// Also drops a lift that is still waiting for its delay.
    void DestroyHandIndicator();

    void HoldRect(Node& rect, float delay, float panelfadeAmount);
    void ReleaseRect();

    void LockRaycastTarget();
    void UnlockRaycastTarget();

private:
    void LateUpdate() override;

    Task Tap();
    Task Lift(float delay, float panelfadeAmount);
    void PutBack();

    Ref<Node> handObject;
    Ref<Node> currentHeldRect;
    /// Keeps the place of the lifted element, so that a layout does not close the gap.
    Ref<Node> standIn_;
    /// Its parent meanwhile: follows the real one, so that its own place and tweens stay good.
    Ref<Node> carrier_;
};

/// Waits until the button is clicked, or is gone.
Task Clicked(Ref<Button> button);

/// One step of a tutorial: locks the screen, points at the button and lifts it, and waits for its click or, if given,
/// until `isDone`. The screen stays locked.
Task GuideTo(Ref<Button> button, std::function<bool()> isDone = {}, Vec2 handOffset = {});

}  // namespace qs
