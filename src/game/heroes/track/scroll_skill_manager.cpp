/*
 * Lays a hero's steps out as pooled items on a vertical track, then shows progress, purchases and
 * the scroll position on them. InitializeHeroScrollSkills has to run first, as the other calls
 * work on the list it fills. An item owns the tube that leads up from it, so buying a step fills
 * the tube of the item before it, or of the start item for step 0, and then marks the step's own
 * item.
 */
#include "game/heroes/track/scroll_skill_manager.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/util/ui_tools.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/track/scroll_skill_controller.h"
#include "game/heroes/track/track_layout.h"

namespace qs {
namespace {

/// The offset of the content while it shows the foot of the track.
constexpr float StartOffset = 50;
constexpr float ScrollSeconds = 0.5f;

}  // namespace

ScrollSkillManager::ScrollSkillManager(ScrollView& window)
    : window_(window), firstScrollSkillItem(BuildTrackStart(*window.content)) {}

void ScrollSkillManager::InitializeHeroScrollSkills(const HeroData& hero) {
    firstScrollSkillItem->SetTubeSliderValue(0);
    // Empties the list while hiding its items, which stay in their pools for Take to hand out
    // again.
    for (const auto& item : std::exchange(scrollSkillControllers, {})) item->node().SetActive(false);
    normalItems_.used = permaItems_.used = 0;

    int markers = 0;
    int permaSteps = 0;
    for (const ScrollSkillDataSO& step : hero.ScrollSkillDatas) {
        ScrollSkillController& item = Take(step.IsPermaSkill || step.IsSpecialSkill ? permaItems_ : normalItems_);
        // Comes before the push, while the count is still the index of this step.
        PlaceOnTrack(item.node(), Count(scrollSkillControllers));
        scrollSkillControllers.push_back(item);
        // Tested first, so a step with both flags set is shown as perma.
        if (step.IsPermaSkill) {
            item.InitializePerma(step, markers, permaSteps++);
        } else if (step.IsSpecialSkill) {
            item.InitializeSpecial(step, markers);
        } else {
            item.InitializeNormal(step);
        }
        // Raised only after the item is set up, because the initializers expect the markers before
        // the step.
        if (step.IsLevelMarker) ++markers;
    }
    if (!scrollSkillControllers.empty()) scrollSkillControllers.back()->SetTubeVisibility(false);
    FitContent();
}

ScrollSkillController& ScrollSkillManager::Take(ItemPool& pool) {
    if (pool.used == Count(pool.items))
        pool.items.push_back(Instantiate(BuildTrackItem, *window_->content, pool.isLarge));
    ScrollSkillController& item = *pool.items[pool.used++];
    item.node().SetActive(true);
    item.node().SetAsLastSibling();  // over the end of the tube that leads to it
    return item;
}

void ScrollSkillManager::FitContent() {
    const int lastStep = std::max(Count(scrollSkillControllers) - 1, 0);
    // One window plus a spacing for each step after the first: a window of 900 and 5 steps give
    // 900 + 4 * 200 = 1700. The last step can then scroll down to where the first one rests.
    const float height = window_->node().Size().y + TrackSpacing * static_cast<float>(lastStep);
    window_->content->SetSizeDelta({0, height});
    // Puts the pivot StartOffset above the foot whatever the height, so the scroll offsets mean
    // the same on a long track and a short one.
    window_->content->SetPivot({0.5f, StartOffset / height});
}

ScrollSkillController& ScrollSkillManager::Before(int step) const {
    return step == 0 ? *firstScrollSkillItem : *scrollSkillControllers[step - 1];
}

void ScrollSkillManager::InitializeHeroScrollSkillsProgress(int progress) {
    for (int step = 0; step < std::min(progress, Count(scrollSkillControllers)); ++step) {
        Before(step).SetTubeSliderValue(1);
        scrollSkillControllers[step]->SetScrollSkill(true);
    }
}

void ScrollSkillManager::SetScrollSkillAnimation(int index) {
    if (!HasIndex(scrollSkillControllers, index)) return;
    Before(index).SetScrollSkillAnimation(
        {scrollSkillControllers[index], &ScrollSkillController::ScrollSkillAnimationOnComplete});
}

void ScrollSkillManager::ScrollToStep(int step, bool useAnimation) {
    // Progress on a finished track equals the number of steps, so the last step stays in view; an
    // empty track gives 0.
    const int shown = std::max(std::min(step, Count(scrollSkillControllers) - 1), 0);
    Tween::KillAll(window_->content);
    Extentions::ScrollContentByAmount(window_, 1, StartOffset - TrackSpacing * static_cast<float>(shown), ScrollSeconds,
                                      useAnimation);
}

}  // namespace qs
