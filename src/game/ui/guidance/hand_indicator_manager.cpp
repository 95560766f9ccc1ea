#include "game/ui/guidance/hand_indicator_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/guidance/guidance_layout.h"
#include "game/ui/navigation/bottom_bar.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float Dimmed = 0.5f;
constexpr float Undimmed = 0.01f;
constexpr float PressSeconds = 0.3f;
constexpr float LiftSeconds = 0.6f;
// Press and lift take 0.3 + 0.6 = 0.9 s, so each tap's tweens are over 0.1 s before the next tap
// begins.
constexpr float TapPeriod = 1;

/// Lays `to` exactly over `from`.
void Mirror(const Node& from, Node& to) {
    to.SetPivot(from.Pivot());
    to.SetSize(from.Size());
    to.SetScale(from.WorldScale());
    to.SetRotation(from.Rotation());
    to.SetPosition(from.Position());
}

}  // namespace

void HandIndicatorManager::CreateHandIndicator(Vec2 anchroedPos, Button& button, Ref<Node> rectToHold,
                                               float holdDelay) {
    // This stops all routines, so it has to come before HoldRect and Tap start theirs.
    DestroyHandIndicator();
    ReleaseRect();

    // An open panel may have slid the bar away, and under the lock nothing could bring it back.
    if (button.node().GetInParent<BottomBar>()) NavigationBar::Instance()->ShowNavigationBar();

    // The hand is the button's child, so it goes along when the button itself is lifted.
    Image& hand = Instantiate(BuildHand, button.node());
    handObject = hand.node();
    handObject->SetAnchoredPosition(anchroedPos);
    hand.color.a = 0;
    Tween::Fade(hand, 1, 0.5f);
    if (rectToHold) HoldRect(*rectToHold, holdDelay, Dimmed);

    button.onClick.Add(this, &HandIndicatorManager::DestroyHandIndicator);
    button.onClick.Add(this, &HandIndicatorManager::ReleaseRect);
    StartRoutine(Tap());
}

Task HandIndicatorManager::Tap() {
    while (handObject) {
        Tween::LocalRotate(handObject, {0, 0, 35}, PressSeconds);
        Tween::Scale(handObject, 0.7f, PressSeconds);
        Tween::LocalRotate(handObject, {}, LiftSeconds).SetDelay(PressSeconds);
        Tween::Scale(handObject, 1, LiftSeconds).SetDelay(PressSeconds);
        co_await Seconds(TapPeriod);
    }
}

void HandIndicatorManager::DestroyHandIndicator() {
    StopAllRoutines();
    if (handObject) handObject->Destroy();
}

void HandIndicatorManager::HoldRect(Node& rect, float delay, float panelfadeAmount) {
    // The element held before goes back first; once currentHeldRect is overwritten, PutBack could
    // no longer find it.
    PutBack();
    // The panel comes in at 0 and gets its real amount from Lift, once the element stands above
    // it.
    UIManager::Instance()->FadeInFrontPanel(0, isRaycastLocked);
    currentHeldRect = rect;
    StartRoutine(Lift(delay, panelfadeAmount));
}

Task HandIndicatorManager::Lift(float delay, float panelfadeAmount) {
    const Ref<Node> rect = currentHeldRect;
    if (delay > 0) co_await Seconds(delay);
    // During the delay the element may have been destroyed, released or replaced by another. The
    // local copy shows the difference, and nothing has been moved yet.
    if (!rect || rect != currentHeldRect) co_return;

    standIn_ = rect->Parent()->AddChild("StandIn");
    standIn_->SetSiblingIndex(rect->SiblingIndex());
    standIn_->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    standIn_->SetSizeDelta(rect->SizeDelta());
    carrier_ = UIManager::Instance()->frontPanel->AddChild("Lifted");
    // The local values stay as they are, which looks unchanged only because the carrier is laid
    // over the old parent.
    rect->SetParent(*carrier_, Keep::LocalPlace);
    // Places the carrier now rather than at the next update, so the element does not show in a
    // wrong place first.
    LateUpdate();
    UIManager::Instance()->FadeInFrontPanel(panelfadeAmount, isRaycastLocked);
}

void HandIndicatorManager::ReleaseRect() {
    PutBack();
    UIManager::Instance()->FadeOutFrontPanel(Undimmed, isRaycastLocked);
}

void HandIndicatorManager::LateUpdate() {
    if (standIn_ && carrier_) Mirror(*standIn_->Parent(), *carrier_);
}

void HandIndicatorManager::PutBack() {
    // Clearing the held element also makes a Lift that is still waiting give up.
    const Ref<Node> rect = std::exchange(currentHeldRect, nullptr);
    if (standIn_ && rect) {
        rect->SetParent(*standIn_->Parent(), Keep::LocalPlace);
        rect->SetSiblingIndex(standIn_->SiblingIndex());
    }
    if (standIn_) standIn_->Destroy();
    if (carrier_) carrier_->Destroy();
}

void HandIndicatorManager::LockRaycastTarget() {
    // The panel is touched only when the state changes, so repeated locks do nothing.
    if (!std::exchange(isRaycastLocked, true)) UIManager::Instance()->frontPanelBackGround->raycastTarget = true;
}

void HandIndicatorManager::UnlockRaycastTarget() {
    if (std::exchange(isRaycastLocked, false)) UIManager::Instance()->frontPanelBackGround->raycastTarget = false;
}

Task Clicked(Ref<Button> button) {
    if (!button) co_return;
    Object listener;  // ends with this routine, and the subscription with it
    bool clicked = false;
    button->onClick.Add(listener, [&clicked] { clicked = true; });
    // The lambdas refer to locals of this routine, which live on while it is suspended here.
    co_await Until([&] { return clicked || !button; });
}

Task GuideTo(Ref<Button> button, std::function<bool()> isDone, Vec2 handOffset) {
    const Ref<HandIndicatorManager> hand = HandIndicatorManager::Instance();
    // The lock comes before the early return, so the screen is locked even if there is no button
    // or the step is already done.
    hand->LockRaycastTarget();
    if (!button || (isDone && isDone())) co_return;
    hand->CreateHandIndicator(handOffset, *button, button->node());
    if (isDone) {
        co_await Until(isDone);
    } else {
        co_await Clicked(button);
    }
    // After a click the button's own listeners have already cleared the hand; when isDone ends the
    // step without one, only these calls do.
    hand->DestroyHandIndicator();
    hand->ReleaseRect();
}

}  // namespace qs
