/*
 * Finds what a dialogue can point at and tells whether a pointer would cover something else. Both
 * searches walk every DialogueTarget under the scene's root and count only those that IsSeen
 * accepts. Nothing is cached, so each call costs a full search but reflects the scene as it is
 * now.
 */
#include "game/ui/guidance/dialogue_target.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"

namespace qs {
namespace {

bool IsSeen(const Node& node) {
    if (!Screen::Bounds().Contains(Vec2(node.Position()))) return false;
    // A node can be hidden by its parents: a zero scale or a fully transparent group above it
    // hides it too.
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (above->Scale().x == 0 || (group && group->alpha == 0)) return false;
        if (group && group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace

Ref<DialogueTarget> DialogueTarget::Showing(const Sprite& picture) {
    if (!picture) return {};
    for (const auto& target : Scene::Root().GetAllInChildren<DialogueTarget>()) {
        if (target->picture == picture && IsSeen(target->node())) return target;
    }
    return {};
}

bool DialogueTarget::AnotherIsIn(const Rect& area) const {
    for (const auto& target : Scene::Root().GetAllInChildren<DialogueTarget>()) {
        if (target.Get() == this || !IsSeen(target->node())) continue;
        const Rect place = target->Place();
        // The comparisons are strict, so areas that only touch do not overlap: one ending at x =
        // 100 leaves room for another starting at 100.
        if (place.min.x < area.max.x && area.min.x < place.max.x && place.min.y < area.max.y &&
            area.min.y < place.max.y)
            return true;
    }
    return false;
}

Rect DialogueTarget::Place() const {
    const Vec2 pivot(node().Position());
    const Vec2 scale(node().WorldScale());
    const Rect local = node().LocalRect();
    // The local rectangle is measured from the pivot. With a pivot at x = 300, a scale of 2 and
    // local x from -50 to 50, the place runs from 200 to 400.
    return {pivot + local.min * scale, pivot + local.max * scale};
}

}  // namespace qs
