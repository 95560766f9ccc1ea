/*
 * Decides for whole branches of the node tree how visible they are, whether they react, and which
 * presses they accept. Most questions are answered by walking from a node up through its parents
 * and asking each enabled group. Appear and AppearAgain record when a group came up, which the
 * press checks then compare with the frame that a press was aimed at.
 */
#include "engine/ui/canvas_group.h"

#include "engine/base/time.h"
#include "engine/ui/input.h"

namespace qs {
namespace {

struct AwakeGroups {
    void DropDestroyed() {
        std::erase_if(all, [](const Ref<CanvasGroup>& group) { return !group; });
    }

    std::vector<Ref<CanvasGroup>> all;
};

}  // namespace

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = shown;
    blocksRaycasts = shown;
}

void CanvasGroup::Appear(float openingSeconds, float unseenSeconds) {
    hasAppeared_ = true;
    appearedOn_ = Time::Frame();
    openingSeconds_ = openingSeconds;
    byItself_ = !Input::IsAnswering();
    // Shown in answer to input, it is open at once. Otherwise, at time 10 with 0.2 unseen and 0.3
    // opening, it takes presses from 10.5 on.
    openedAt_ = byItself_ ? Time::UnscaledNow() + unseenSeconds + openingSeconds : 0;
}

void CanvasGroup::AppearAgain() {
    hasAppeared_ = true;
    appearedOn_ = Time::Frame();
    // Counts as coming by itself even during input, and waits as long as the last Appear said.
    byItself_ = true;
    openedAt_ = Time::UnscaledNow() + openingSeconds_;
}

bool CanvasGroup::TakesPressMadeOn(std::int64_t madeOn, std::int64_t burstBegan) const {
    // For a group that appeared by itself on frame 100, a press made on 105 in a burst begun on 90
    // is refused, as the burst was aimed at what stood there before.
    const std::int64_t aimedOn = byItself_ ? burstBegan : madeOn;
    return aimedOn >= appearedOn_ && Time::UnscaledNow() >= openedAt_;
}

bool CanvasGroup::TakesPress(const Node& node, std::int64_t madeOn, std::int64_t burstBegan) {
    for (const Node* current = &node; current; current = current->Parent()) {
        const auto* group = current->Get<CanvasGroup>();
        // Unlike the interaction check, this does not stop at ignoreParentGroups: every enabled
        // group up to the root must agree.
        if (group && group->IsEnabled() && !group->TakesPressMadeOn(madeOn, burstBegan)) return false;
    }
    return true;
}

bool CanvasGroup::TakesPress(const Node& node) { return TakesPress(node, Time::Frame(), Input::BurstBeganOn().frame); }

bool CanvasGroup::IsOpen() const {
    if (!hasAppeared_ || !IsActiveAndEnabled()) return false;
    for (const Node* current = &node(); current; current = current->Parent()) {
        const auto* group = current->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->blocksRaycasts) return false;
        // Tested after the group's own flag, which thus still counts when those above are ignored.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

std::vector<Ref<CanvasGroup>> CanvasGroup::OpenOnes() {
    std::vector<Ref<CanvasGroup>> open;
    for (const auto& group : Slot<AwakeGroups>().all) {
        if (group && group->IsOpen()) open.push_back(group);
    }
    return open;
}

std::int64_t CanvasGroup::LastAppearedOn(const Node& node) {
    // Stays 0 when no enabled group on the way up has appeared.
    std::int64_t last = 0;
    for (const Node* current = &node; current; current = current->Parent()) {
        const auto* group = current->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->hasAppeared_) last = std::max(last, group->appearedOn_);
    }
    return last;
}

bool CanvasGroup::AllowInteraction(const Node& node) {
    for (const Node* current = &node; current; current = current->Parent()) {
        const auto* group = current->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

std::vector<const Node*> CanvasGroup::IndependentNodes() {
    std::vector<const Node*> nodes;
    for (const auto& entry : Slot<AwakeGroups>().all) {
        const CanvasGroup* group = entry.Get();
        if (group && group->ignoreParentGroups && group->IsActiveAndEnabled()) nodes.push_back(&group->node());
    }
    return nodes;
}

void CanvasGroup::Affect(UiScope& scope) const {
    if (!IsEnabled()) return;
    // An alpha of 0.5 under 0.5 gives 0.25, or 0.5 when the parents are ignored.
    scope.alpha = Clamp01(alpha) * (ignoreParentGroups ? 1 : scope.alpha);
    scope.blocksRaycasts = blocksRaycasts && (ignoreParentGroups || scope.blocksRaycasts);
}

void CanvasGroup::Awake() {
    auto& groups = Slot<AwakeGroups>();
    // Sweeping only when the vector is full keeps most additions cheap, and may spare it from
    // growing.
    if (groups.all.size() == groups.all.capacity()) groups.DropDestroyed();
    groups.all.push_back(this);
}

}  // namespace qs
