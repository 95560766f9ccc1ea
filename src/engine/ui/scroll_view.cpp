/*
 * Moves a content node under drag, wheel and inertia by setting its anchored position. Limits
 * gives the range in which it may rest: a drag stretches past that range, the wheel clamps to it
 * and Coast springs back into it. The drag handlers only place the content; LateUpdate then takes
 * the speed from how far it moved, and hands over to Coast once the finger has lifted.
 * lastPosition_ carries the place from one frame to the next, both for that speed and for telling
 * whether to raise onValueChanged.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/ui/input.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float SpeedKept = 0.1f;
// In units a second; anything slower is stopped.
constexpr float RestSpeed = 10;
/// How quickly, per second, content springs back, and its measured speed follows the finger.
constexpr float SpringRate = 14;
constexpr float SpeedFollowRate = 20;
// A drag beyond the ends nears this stretch but does not reach it.
constexpr float MaxStretch = 160;
constexpr float WheelStep = 90;
/// Smaller moves are rounding errors, which would keep a resting list astir.
constexpr float LeastStep = 0.005f;

Vec2 Clamped(Vec2 position, const Rect& limits) { return glm::clamp(position, limits.min, limits.max); }

}  // namespace

Rect ScrollView::Limits() const {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 origin = content->LocalPosition();
    const Vec2 scale = content->Scale();
    const Rect view = node().LocalRect();
    const Rect rect = content->LocalRect();
    // The position at which the top left corners meet, and how far it can go from there.
    const Vec2 home = position + Vec2(view.min.x, view.max.y) - (origin + Vec2(rect.min.x, rect.max.y) * scale);
    // Content that fits gets no travel, so both its limits are home. Content 1000 high in a view
    // of 400 can travel 600: y goes from home.y, with the top in view, up to home.y + 600, with
    // the bottom in view.
    const Vec2 travel = glm::max(Vec2(0), rect.Size() * scale - view.Size());

    Rect limits{position, position};
    if (horizontal) std::tie(limits.min.x, limits.max.x) = std::pair(home.x - travel.x, home.x);
    if (vertical) std::tie(limits.min.y, limits.max.y) = std::pair(home.y, home.y + travel.y);
    return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 position = content->AnchoredPosition();
    return {InverseLerp(limits.max.x, limits.min.x, position.x),
            1 - InverseLerp(limits.min.y, limits.max.y, position.y)};
}

void ScrollView::SetNormalized(int axis, float normalized) {
    // The limits depend on the content's size, so its layout has to be current before they are
    // taken.
    RebuildLayout(*content);
    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();
    // On both axes the upper limit is 0 and the lower one 1, as in NormalizedPosition. With y
    // limits of 0 and 600, a value of 0.25 gives 450.
    position[axis] = Lerp(limits.max[axis], limits.min[axis], normalized);
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

Vec2 ScrollView::PositionCentering(const Node& target) {
    RebuildLayout(*content);
    // Summed from local places, so that it also holds while the panel is scaled to nothing.
    Vec2 center = target.LocalRect().Center();
    for (const Node* each = &target; each && each != &node(); each = each->Parent())
        center += Vec2(each->LocalPosition());
    // Moving the content by the gap between the two centres puts the target in the middle, unless
    // the clamp stops it at an end first.
    return Clamped(content->AnchoredPosition() + node().LocalRect().Center() - center, Limits());
}

void ScrollView::ScrollTo(const Node& target) {
    content->SetAnchoredPosition(PositionCentering(target));
    StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    if (!content) return false;
    // The longer part of the direction picks the axis, and a tie counts as vertical.
    if (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical) return true;
    // Across its axis it yields only to a view around it.
    return (horizontal || vertical) && !node().Parent()->GetInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    // Resetting lastPosition_ too keeps earlier movement out of the first speed that the drag
    // measures.
    dragPosition_ = lastPosition_ = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    // The difference of two local points turns the delta into the node's own units, so content
    // follows the finger in a scaled panel too.
    const Vec2 step = Screen::ToLocal(node(), event.position) - Screen::ToLocal(node(), event.position - event.delta);
    dragPosition_ += step * Vec2(horizontal, vertical);
    const Vec2 inside = Clamped(dragPosition_, Limits());
    const Vec2 beyond = (dragPosition_ - inside) * Vec2(horizontal, vertical) * 0.5f;
    // A finger 320 units past the end counts as 160 beyond, which shows as 160 * 160 / 320 = 80.
    // dragPosition_ stays unclamped, so a returning finger retraces the same stretch.
    content->SetAnchoredPosition(inside + beyond * MaxStretch / (glm::abs(beyond) + MaxStretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

bool ScrollView::OnWheel(float notches) {
    if (!content || Limits().Size() == Vec2(0)) return false;
    // A positive notch goes towards the top, or towards the left when only the horizontal axis is
    // free.
    const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * WheelStep;
    content->SetAnchoredPosition(Clamped(content->AnchoredPosition() + step, Limits()));
    StopMovement();
    return true;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (dragging_) {
        // At 60 frames a second this goes a third of the way to the latest speed, so a finger that
        // rests before lifting leaves little to coast on.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, SpeedFollowRate * seconds);
    } else {
        Coast(seconds);
    }
    // Stores the new position while comparing it with the old one, so it has to follow the speed
    // above, which needs the old one.
    if (std::exchange(lastPosition_, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds) {
    const bool caught =
        velocity != Vec2(0) && Input::PointerDown() && Screen::Contains(node(), Input::PointerPosition());
    // The spring below works without any velocity, so content stopped beyond an end still returns.
    if (caught || glm::length(velocity) < RestSpeed) StopMovement();

    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition() + velocity * Vec2(horizontal, vertical) * seconds;
    const Vec2 inside = Clamped(position, limits);
    // The exponential makes the result depend on the time passed, not on the frame rate. In a
    // sixtieth of a second a stretch of 100 shrinks to about 79.
    const float spring = std::exp(-SpringRate * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - inside[axis];
        velocity[axis] *= beyond == 0 ? std::pow(SpeedKept, seconds) : spring * spring;
        // The last tenth of a unit is skipped, as a decay alone would never arrive.
        position[axis] = inside[axis] + (std::abs(beyond) < 0.1f ? 0 : beyond * spring);
    }
    if (glm::distance(position, content->AnchoredPosition()) > LeastStep) content->SetAnchoredPosition(position);
}

}  // namespace qs
