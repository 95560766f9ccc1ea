/*
 * Assembles the progression area of the game scene and gives the road and the shop a table of
 * functions through which they reach it. The chapter manager comes first and the table right after
 * it, followed by the prestige, the upgrades and the remaining features. The table can be filled
 * this early because its functions look up their managers only when called. UIManager,
 * RecommendationsManager and OnboardingManager must already exist, whereas the navigation bar may
 * be absent.
 */
#include "game/progression/progression_scene.h"

#include "game/progression/anvil/anvil_button.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/eras/chapter_indication_button.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/chapter_panel.h"
#include "game/progression/eras/chapter_unlocks_panel.h"
#include "game/progression/evolve/evolve_corn.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/evolve/evolve_slider.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/progression/upgrades/special_upgrades_prompt_panel.h"
#include "game/run/levels/road_object_kinds.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/kit/place.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/tab_pages.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// What the road and the shop read of the player's progress.
void AnswerRunProgress() {
    // The whole table is replaced in one assignment. The functions capture nothing, so after a
    // scene reload they find the new managers and hold no pointers to old ones. Apart from
    // battlePower, they expect their manager to exist, so evolveLevel, for example, must not be
    // called before BuildEvolve has run.
    Progress() = {
        .currentIndex = [] { return ChapterManager::Instance()->CurrentChapterIndex(); },
        .normalIndex = [] { return ChapterManager::Instance()->NormalChapterIndex(); },
        .chapterData = [](int eraIndex) { return ChapterManager::Instance()->GetChapterData(eraIndex); },
        .nextIndex = [] { return ChapterManager::Instance()->GetNextChapterIndex(); },
        .isFinished = [] { return ChapterManager::Instance()->isChapterFinished; },
        .isRaceFinished = [] { return ChapterManager::Instance()->isRaceChapterFinished; },
        .markFinished =
            [](bool isRace) {
                ChapterManager& chapters = *ChapterManager::Instance();
                chapters.isChapterFinished = !isRace;
                if (isRace) chapters.isRaceChapterFinished = true;
            },
        .anvilLevel = [] { return AnvilButton::Instance()->anvilLevel; },
        .craftedWeaponCount = [] { return AnvilButton::Instance()->totalCraftedWeaponCount; },
        .craftingThresholds = [] { return AnvilButton::Instance()->craftingThresholds; },
        .evolveLevel = [] { return EvolveManager::Instance()->level; },
        .multiplyEvolveHealth = [](float factor) { EvolveManager::Instance()->MultiplyBaseHealth(factor); },
        .addEvolveValue = [](int value) { EvolveManager::Instance()->AddValue(value); },
        .evolveTargetPosition = [] { return EvolveManager::Instance()->GetUITargetPosition(); },
        .prestigeUpgradeValue = [](UpgradeType type) { return PrestigeManager::Instance()->GetUpgradeValue(type); },
        .hasPrestigeUpgrade =
            [](UpgradeType type) {
                // A type without a button gives an empty reference and counts as not owned, just
                // like a button that is still at level 0.
                const auto upgrade = PrestigeManager::Instance()->GetButtonByType(type);
                return upgrade && upgrade->upgradeLevel > 0;
            },
        .battlePower =
            [] {
                // Without a manager the answer is empty, which callers can tell apart from a
                // battle power of 0.
                const auto power = BattlePowerManager::Instance();
                return power ? std::optional(power->GetBattlePower()) : std::nullopt;
            },
    };
}

}  // namespace

void BuildProgression(Node& root) {
    // These panels are the parents of much of what follows, so the UI must be built before this
    // function is called.
    const UIManager& ui = *UIManager::Instance();
    root.AddChild("ChapterManager").Add<ChapterManager>();
    AnswerRunProgress();
    BuildChapterIndicationButton(*ui.preGamePanel);
    kit::Area(ui.popupPanel, "ChapterPanel").Add<ChapterPanel>();
    kit::Area(ui.popupPanel, "ChapterUnlocksPanel").Add<ChapterUnlocksPanel>();

    BuildPrestige(root);
    BuildChapterUpgrades(root);
    RecommendationsManager& recommendations = *RecommendationsManager::Instance();
    // The label's number is the key under which the action is filed. The action finds the manager
    // when it runs, so it holds no reference to this scene's objects.
    recommendations.RegisterSceneStartAction(static_cast<int>(RecommendationLabelType::Prestige),
                                             [] { PrestigeManager::Instance()->OpenPanel(); });
    recommendations.RegisterSceneStartAction(static_cast<int>(RecommendationLabelType::EraUpgrade),
                                             [] { ChapterUpgradesManager::Instance()->OpenPanel(); });
    // The last step of the prestige tutorial points at this prompt's upgrade button, so the prompt
    // has to be in the scene by then.
    kit::Area(ui.panelsPanel, "UpgradePrompt").Add<SpecialUpgradesPromptPanel>();

    BuildIncrementals();
    BuildEvolve(root);
    // The builder ignores the road object's own data, so it treats all totems alike.
    RegisterRoadObjectKind({"Totem", 2.5f, [](Node& node, const RoadObject&) { BuildEvolveCorn(node); }, true});
    root.AddChild("BattlePowerManager").Add<BattlePowerManager>();

    BuildAnvil(root);
    root.AddChild("TalentManager").Add<TalentManager>();
    // The second sub tab of the gear page.
    if (const auto bar = NavigationBar::Instance()) {
        // Without a bar only the page is left out; the talent manager has been added above in
        // either case. The position counts from 0, so 1 is the second tab.
        bar->pages.AddSubPage(NavigationBar::GearPage, 1, PanelSubPage<TalentManager>({"Talents", "🔬"}));
    }
    // Only the way to start the tutorial is registered here; the talent manager is looked up when
    // the tutorial is asked for.
    OnboardingManager::Instance()->RegisterTutorial(FeatureType::Talents,
                                                    [] { TalentManager::Instance()->OnboardMechanic(); });
    BuildBlessings(root);
    BuildPatrol(root);
}

}  // namespace qs
