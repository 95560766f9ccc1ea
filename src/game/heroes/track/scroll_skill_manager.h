#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class ScrollSkillController;
class ScrollView;
struct HeroData;

/// Shows the track of one hero, from the bottom up. Its items are reused from hero to hero.
class ScrollSkillManager : public MonoSingleton<ScrollSkillManager> {
public:
    explicit ScrollSkillManager(ScrollView& window);

    /// Lays the steps out, all unbought.
    void InitializeHeroScrollSkills(const HeroData& hero);
    void InitializeHeroScrollSkillsProgress(int progress);
    /// Plays the purchase of a step.
    void SetScrollSkillAnimation(int index);
    void ScrollToStep(int step, bool useAnimation);

private:
    struct ItemPool {
        bool isLarge = false;
        std::vector<Ref<ScrollSkillController>> items;
        int used = 0;
    };

    ScrollSkillController& Take(ItemPool& pool);
    /// The item whose tube leads into a step.
    ScrollSkillController& Before(int step) const;
    void FitContent();

    Ref<ScrollView> window_;
    Ref<ScrollSkillController> firstScrollSkillItem;
    std::vector<Ref<ScrollSkillController>> scrollSkillControllers;
    ItemPool normalItems_{.isLarge = false};
    ItemPool permaItems_{.isLarge = true};
};

}  // namespace qs
