/*
 * Helpers for canvas groups, pointer hits, scrolling and node placement. Both fades run through
 * FadeCanvas, which marks a newly shown group through AppearOnScreen before it starts the tween.
 * The alignment functions measure in world space, while the size and anchor functions set the
 * node's own layout values.
 */
#include "game/core/util/ui_tools.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "game/core/flow/level_transition_panel.h"

namespace qs::Extentions {
namespace {

void FadeCanvas(CanvasGroup& group, bool shown, float duration, Callback<> onComplete) {
    // This reads the group's old state, so it must come before the next line overwrites
    // blocksRaycasts. A group that already takes touches and is at least partly visible does not
    // appear afresh; one caught in the middle of fading out does.
    if (shown && (!group.blocksRaycasts || group.alpha <= 0)) AppearOnScreen(group, duration);
    group.interactable = group.blocksRaycasts = shown;
    const Tween fade = Tween::Fade(group, shown ? 1.f : 0.f, duration).SetEase(Ease::Linear);
    if (onComplete) fade.OnComplete(group, [onComplete] { onComplete(); });
}

// The rectangle's centre is used and not the pivot, which may lie elsewhere in the rectangle.
Vec3 WorldCenter(const Node& node) { return node.TransformPoint(Vec3(node.LocalRect().Center(), 0)); }

}  // namespace

void AppearOnScreen(CanvasGroup& group, float openingSeconds) {
    group.Appear(openingSeconds, LevelTransitionPanel::SecondsUntilUncovered());
}

void FadeCanvasIn(Ref<CanvasGroup> canvasGroup, float duration, Callback<> onComplete) {
    FadeCanvas(*canvasGroup, true, duration, std::move(onComplete));
}

void FadeCanvasOut(Ref<CanvasGroup> canvasGroup, float duration, Callback<> onComplete) {
    FadeCanvas(*canvasGroup, false, duration, std::move(onComplete));
}

bool IsPointerOverUIElement(const Node& node, Vec2 screenPosition) {
    const Vec3 scale = node.WorldScale();
    if (!node.IsActive() || scale.x == 0 || scale.y == 0) return false;
    const Vec2 distance = glm::abs(Screen::ToLocal(node, screenPosition));
    // A 200 by 100 node takes points less than 100 across and less than 50 up or down from the
    // pivot; the edge itself misses.
    return distance.x < node.Size().x / 2 && distance.y < node.Size().y / 2;
}

void RaycastUIAndTriggerButton(const Node& ignoredPanel, Vec2 screenPosition) {
    for (const Ref<Graphic>& hit : RaycastAll(screenPosition)) {
        if (hit->node().IsWithin(ignoredPanel)) continue;
        // Graphics without a button, and buttons that are not interactable, are passed over, so
        // the click can reach a button behind them.
        if (Button* button = hit->node().Get<Button>(); button && button->interactable) return button->Click();
    }
}

void AddListeners(Button& button, Callback<> onPointerDown, Callback<> onPointerUp) {
    auto& events = button.node().GetOrAdd<PointerEvents>();
    if (onPointerDown) events.onDown.Add(events, [onPointerDown] { onPointerDown(); });
    if (onPointerUp) events.onUp.Add(events, [onPointerUp] { onPointerUp(); });
}

void ScrollContentByAmount(Ref<ScrollView> scrollRect, int childIndex, float scrollPerIndexAmount, float duration,
                           bool useAnimation) {
    if (!scrollRect || !scrollRect->content) return;
    // Leftover momentum would otherwise carry the content away from the target.
    scrollRect->StopMovement();
    Node& content = *scrollRect->content;
    // The target counts from 0 and not from the current scroll: index 3 at 120 a row gives y 360.
    const Vec2 target{content.AnchoredPosition().x, static_cast<float>(childIndex) * scrollPerIndexAmount};
    if (useAnimation) {
        Tween::AnchoredMove(content, target, duration).SetEase(Ease::OutCubic);
    } else {
        content.SetAnchoredPosition(target);
    }
}

void ScrollToChild(ScrollView& scrollRect, const Node& target) { scrollRect.ScrollTo(target); }

void SetAnchorAndPivot(Ref<Node> node, AnchorPreset preset) {
    if (!node) return;
    // Any other value counts as the last. Anchors count up from the bottom, the shares down from the top.
    constexpr auto Last = static_cast<unsigned>(AnchorPreset::LowerRight);
    // The unsigned cast turns a negative value into a large one, so it is capped as well.
    const Vec2 shares = AlignmentShares(static_cast<AnchorPreset>(std::min(static_cast<unsigned>(preset), Last)));
    const Vec2 point(shares.x, 1 - shares.y);
    node->SetAnchor(point);
    node->SetPivot(point);
}

void AlignCenterTo(Ref<Node> src, Ref<Node> dst) {
    if (src && dst && src->Parent()) src->Translate(Vec3(Vec2(WorldCenter(*dst) - WorldCenter(*src)), 0));
}

void AlignCenterToParentCenter(Ref<Node> src) {
    // A node without a parent passes an empty destination, and AlignCenterTo then does nothing.
    if (src) AlignCenterTo(src, src->Parent());
}

void SetSizeDelta(Ref<Node> node, float x, float y) {
    if (node) node->SetSizeDelta({x, y});
}

void SetSizeDeltaX(Ref<Node> node, float x) { SetSizeDelta(node, x, GetSizeDeltaY(node)); }
void SetSizeDeltaY(Ref<Node> node, float y) { SetSizeDelta(node, GetSizeDeltaX(node), y); }
float GetSizeDeltaX(Ref<Node> node) { return node ? node->SizeDelta().x : 0; }
float GetSizeDeltaY(Ref<Node> node) { return node ? node->SizeDelta().y : 0; }

Vec2 GetAnchorPivotLocal(const Node& node, const Node& parent) {
    const auto between = [](Vec2 from, Vec2 to, Vec2 share) { return glm::mix(from, to, glm::clamp(share, 0.f, 1.f)); };
    const Rect rect = parent.LocalRect();
    // Along x, a parent from 0 to 400 with anchors at 0.25 and 0.75 gives 100 and 300, and a pivot
    // of 0.5 then gives 200.
    return between(between(rect.min, rect.max, node.AnchorMin()), between(rect.min, rect.max, node.AnchorMax()),
                   node.Pivot());
}

}  // namespace qs::Extentions
