#pragma once

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/text_anchor.h"

namespace qs {

class Button;
class CanvasGroup;
class ScrollView;

/// The nine places of a rectangle, in the order of its presets.
using AnchorPreset = TextAnchor;

namespace Extentions {

// Linear fades. The group takes touches, or stops taking them, at once. A later fade takes over from an earlier one.
void FadeCanvasIn(Ref<CanvasGroup> canvasGroup, float duration, Callback<> onComplete = {});
void FadeCanvasOut(Ref<CanvasGroup> canvasGroup, float duration, Callback<> onComplete = {});

/// Marks a group as appearing now, over an opening of that many seconds (`CanvasGroup::Appear`). One that appears while
/// the scene is still behind the cover between levels counts its opening from when the cover has gone.
void AppearOnScreen(CanvasGroup& group, float openingSeconds);

/// Whether a screen point lies within half the node's size of its pivot.
bool IsPointerOverUIElement(const Node& node, Vec2 screenPosition);
/// Clicks the frontmost usable button at a screen point, looking through one panel.
void RaycastUIAndTriggerButton(const Node& ignoredPanel, Vec2 screenPosition);
/// Either may be empty.
/// Nothing in the game calls it yet: buttons take their listeners where they are built.
void AddListeners(Button& button, Callback<> onPointerDown, Callback<> onPointerUp);

/// Scrolls a vertical list down by a number of equal rows.
void ScrollContentByAmount(Ref<ScrollView> scrollRect, int childIndex, float scrollPerIndexAmount, float duration,
                           bool useAnimation);
/// Scrolls until the target shows; nothing in the game calls it yet.
void ScrollToChild(ScrollView& scrollRect, const Node& target);

// The rest leave none alone.
/// Nothing in the game calls it yet, as layouts place nodes with `At`; tests do.
void SetAnchorAndPivot(Ref<Node> node, AnchorPreset preset);
/// Moves `src` so that the centres of the two rectangles meet.
void AlignCenterTo(Ref<Node> src, Ref<Node> dst);
/// Nothing in the game calls it yet.
void AlignCenterToParentCenter(Ref<Node> src);
void SetSizeDelta(Ref<Node> node, float x, float y);
/// Nothing in the game sets the width alone yet.
void SetSizeDeltaX(Ref<Node> node, float x);
void SetSizeDeltaY(Ref<Node> node, float y);
float GetSizeDeltaX(Ref<Node> node);
float GetSizeDeltaY(Ref<Node> node);

/// The point of the parent's rectangle from which the node's anchored position is measured.
/// Nothing in the game calls it yet.
Vec2 GetAnchorPivotLocal(const Node& node, const Node& parent);

}  // namespace Extentions

}  // namespace qs
