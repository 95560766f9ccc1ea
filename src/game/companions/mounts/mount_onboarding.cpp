/*
 * Plays the mounts' tutorial as one coroutine that waits for the player at each step. The steps
 * feed one another: the stable is reset and one chest key given, then just enough horseshoes for
 * the quick level-up, then the key's chest yields the mount that is unlocked and ridden. For that
 * chest the button's own handlers are swapped out, and they are set up again at the end.
 */
#include "game/companions/mounts/mount_onboarding.h"

#include "engine/async/wait.h"
#include "engine/ui/button.h"
#include "game/companions/mounts/mount_chest_animation_controller.h"
#include "game/companions/mounts/mount_chest_controller.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_layout.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

constexpr int MountsDialogue = 20;
constexpr int MountsSubTab = 2;
constexpr float FirstStepPause = 0.35f, StepPause = 0.3f;

const MountView& Page() { return MountPanelManager::Instance()->View(); }

Task Step(Ref<Button> button) {
    co_await GuideTo(button);
    co_await Seconds(StepPause);
}

}  // namespace

void MountOnboarding::OnboardMechanic() { StartRoutine(Run()); }

// The refresh comes last, so that the page is redrawn from the emptied stable and the single key.
void MountOnboarding::SetUp() {
    MountStable::Instance()->ResetForTutorial();
    MountTransformationPanelController::Instance()->ResetAllRuntimeData();
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::MountChestKey, 1);
    MountPanelManager::Instance()->RefreshMountPanelStates();
}

Task MountOnboarding::Grant() {
    // Exactly what fills the first star, whatever was held before.
    const int horseshoes = MountContentPanelController::Instance()->GetRemainingExpToFillCurrentStar();
    CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Horseshoe, horseshoes);
    RewardsPanel& rewards = *RewardsPanel::Instance();
    rewards.DisplayReward(GrantedItem::Of(CurrencyType::Horseshoe, horseshoes));
    // Waits for the opening before the closing: a panel that is not open yet would otherwise pass
    // as closed, and the tutorial would run on behind the reward.
    co_await Until([&rewards] { return rewards.isPanelOpen; });
    co_await Until([&rewards] { return !rewards.isPanelOpen; });
}

Task MountOnboarding::OpenTheChest() {
    MountChestController& chest = *MountChestController::Instance();
    Button& button = *chest.chestButton;
    // The usual handlers go, so that this tap gives tutorialMountData and not the chest's own
    // result.
    button.onClick.Clear();
    button.onClick.Add(this, [this, &chest] { chest.SetManualRewardForTutorial(tutorialMountData); });
    co_await Step(button);

    // The first tap may only show the end of the reveal: the panel stays held until it has closed.
    co_await GuideThroughReveal(chest.Reveal().Reveal());
    co_await Seconds(StepPause);
}

Task MountOnboarding::Run() {
    OnboardingManager& onboarding = *OnboardingManager::Instance();
    // An index of 0 or more means that a mount is ridden; the stable is then left untouched.
    if (MountSaveLoad::GetMountedIndex() >= 0) {
        onboarding.SetOnboardingCompleted(FeatureType::Mounts);
        TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
        co_return;
    }
    SetUp();
    co_await DialogueManager::Instance()->Play(MountsDialogue);
    co_await Grant();

    NavigationBar& bar = *NavigationBar::Instance();
    co_await GuideTo(bar.GetTab(NavigationBar::CrewPage)->button);
    co_await Seconds(FirstStepPause);
    co_await Step(bar.GetSubTab(MountsSubTab)->button);
    co_await Step(Page().quickLevelUpButton);
    co_await Step(Page().tabs->buttons[1]);
    co_await OpenTheChest();
    co_await Step(Page().unlockButton);
    co_await Step(Page().mountButton);
    co_await Step(bar.GetTab(NavigationBar::MainPage)->button);

    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
    MountChestController& chest = *MountChestController::Instance();
    // Drops the handler that hands out tutorialMountData, before Init sets the chest up as it did
    // when the page was built.
    chest.chestButton->onClick.Clear();
    chest.Init();
}

}  // namespace qs
