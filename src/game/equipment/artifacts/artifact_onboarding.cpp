/*
 * Runs the artifacts' tutorial as one coroutine that awaits its steps in a fixed order: the gear
 * tab, the chests, the reveal, the detail popup and the main page. Prepare first wipes artifact
 * and chest progress and stocks what the first unlock and the first star cost. Midway the chest
 * button's tap handler is swapped for one that names the tutorial's artifact, and the end of the
 * routine puts the plain handler back. Completion is recorded by a later pass, whose opening check
 * finds the star.
 */
#include "game/equipment/artifacts/artifact_onboarding.h"

#include "engine/async/wait.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/equipment/artifacts/artifact_chest_panel.h"
#include "game/equipment/artifacts/artifact_chest_reveal.h"
#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_page.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_sets_manager.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

constexpr int TutorialDialogue = 21, ArtifactsSubTab = 2, BronzeChest = 0;
constexpr float TabPause = 0.35f, StepPause = 0.3f;

void Complete() {
    // The flag is set before the event goes out, so listeners already find the onboarding
    // completed.
    OnboardingManager::Instance()->SetOnboardingCompleted(FeatureType::Artifacts);
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
}

/// No other artifact's progress, no chest, and just the star dust and the bronze chests for one unlock and one star.
int Prepare(const ArtifactItemDataSO& artifact) {
    ArtifactSaveManager& save = *ArtifactSaveManager::Instance();
    save.Collection().ResetAllToDefaults();
    save.SaveToPrefs();
    ArtifactChestSaveManager& chests = *ArtifactChestSaveManager::Instance();
    chests.ClearSave();
    // Calling front() on an empty list is undefined, so an artifact without star rows gets a
    // default row.
    const ArtifactStarUpStruct first =
        artifact.artifactStarUpStructs.empty() ? ArtifactStarUpStruct{} : artifact.artifactStarUpStructs.front();
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::StarDust, first.starDustCount);
    // Asks for one bronze chest per card needed: an unlock at 10 cards and a first star at 5 give
    // 15.
    chests.SetChestCount(BronzeChest, artifact.artifactUnlockCardCount + first.cardCount);
    return first.starDustCount;
}

// Returns an empty Ref when no row holds a cell with this id.
Ref<Button> CellOf(ArtifactPage& page, int artifactId) {
    for (const Ref<ArtifactItemSetController>& row : page.sets) {
        for (const Ref<ArtifactSetItemController>& cell : row->artifactSetItemControllers) {
            if (cell->artifactId == artifactId) return cell->button;
        }
    }
    return {};
}

Task RunArtifactTutorial() {
    constexpr int id = ArtifactOnboarding::TutorialArtifactId;
    ArtifactCollection& collection = ArtifactSaveManager::Instance()->Collection();
    const ArtifactItemDataSO* artifact = collection.FindDefinition(id);
    // Must come before Prepare, which would wipe the star it looks for. A missing definition also
    // counts as done, since the steps below need one.
    if (!artifact || collection.GetStarLevel(id) > 0) {
        Complete();
        co_return;
    }
    const int starDust = Prepare(*artifact);
    co_await DialogueManager::Instance()->Play(TutorialDialogue);
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::StarDust, starDust));
    // The wait for opening comes first; with the second wait alone, a panel that is not yet open
    // would pass as already closed.
    co_await Until([] { return RewardsPanel::Instance()->isPanelOpen; });
    co_await Until([] { return !RewardsPanel::Instance()->isPanelOpen; });

    HandIndicatorManager& hand = *HandIndicatorManager::Instance();
    NavigationBar& bar = *NavigationBar::Instance();
    ArtifactPanelManager& artifacts = *ArtifactPanelManager::Instance();
    co_await GuideTo(bar.GetTab(NavigationBar::GearPage)->button);
    co_await Seconds(TabPause);
    const Ref<NavigationBarSubTab> subTab = bar.GetSubTab(ArtifactsSubTab);
    co_await GuideTo(subTab ? subTab->button : Ref<Button>());
    co_await Seconds(StepPause);
    co_await GuideTo(artifacts.Page().openChestPanelButton, [&] { return artifacts.ChestPanel().IsPanelOpen(); });
    co_await Seconds(StepPause);

    // This tap gives the tutorial's artifact from every chest.
    const Ref<ArtifactChestPanelManager> chests = artifacts.ChestPanel();
    Button& open = *chests->View().openChestButton;
    // Without this the button would keep its plain handler next to the tutorial's, and one tap
    // would run both.
    open.onClick.Clear();
    open.onClick.Add(chests, [chests] {
        if (const ArtifactItemDataSO* tutorial = Artifacts().FindArtifact(id))
            chests->OnOpenChestButtonClicked(*tutorial);
    });
    co_await GuideTo(open);
    co_await Seconds(StepPause);
    co_await GuideThroughReveal(artifacts.Reveal().Reveal());
    co_await Seconds(StepPause);

    co_await GuideTo(chests->View().panel.close, [chests] { return !chests->IsPanelOpen(); });
    co_await Seconds(StepPause);
    ArtifactDetailPopup& popup = ArtifactStatsPanelManager::Instance()->Popup();
    // The condition ends this step on the popup being open, because the unlock button guided to
    // next belongs to it.
    co_await GuideTo(CellOf(artifacts.Page(), id), [&popup] { return popup.IsOpen(); });
    co_await Seconds(StepPause);
    co_await GuideTo(popup.View().unlockButton);
    co_await Seconds(StepPause);
    co_await GuideTo(popup.View().starUpButton);
    co_await Seconds(StepPause);
    co_await GuideTo(popup.View().popup.close, [&popup] { return !popup.IsOpen(); });
    co_await Seconds(StepPause);
    co_await GuideTo(bar.GetTab(NavigationBar::MainPage)->button);

    hand.UnlockRaycastTarget();
    // Drops the tutorial's handler, which would otherwise go on giving the same artifact after the
    // tutorial.
    open.onClick.Clear();
    open.onClick.Add(chests, [chests] { chests->OnOpenChestButtonClicked(); });
    // The scheduler starts the tutorial again, which finds the star and records it as done.
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
}

}  // namespace

void ArtifactOnboarding::OnboardMechanic() { StartRoutine(RunArtifactTutorial()); }

}  // namespace qs
