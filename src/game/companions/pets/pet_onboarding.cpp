#include "game/companions/pets/pet_onboarding.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/ui/button.h"
#include "game/companions/pets/pet_card_controller.h"
#include "game/companions/pets/pet_card_roll_controller.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_info_panel_controller.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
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

constexpr int StartDialogue = 18, HatchDialogue = 19;
constexpr int PetsSubTab = 1;
constexpr float FirstStepPause = 0.35f, StepPause = 0.3f;

Task Step(Ref<Button> button) {
    co_await GuideTo(button);
    co_await Seconds(StepPause);
}

/// Equipped or not, as after a copy from the cloud whose slots were lost. Its steps are for a first pet: one that is
/// owned already shows neither the unlock nor the equip button that they wait for.
bool OwnsAPet() {
    const PetCardsManager& cards = *PetCardsManager::Instance();
    return !cards.GetEquippedPets().empty() ||
           std::ranges::any_of(PetCardsManager::GetPetDatas(),
                               [&](const PetData& pet) { return IsOwned(cards.GetPetCardStatusType(pet)); });
}

}  // namespace

void PetOnboarding::OnboardMechanic() { StartRoutine(Run()); }

Task PetOnboarding::Grant() {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::PetEgg, 1, "pet_onboarding_add_pet_egg");
    RewardsPanel& rewards = *RewardsPanel::Instance();
    rewards.DisplayReward(GrantedItem::Of(CurrencyType::PetEgg, 1));
    if (PetsPanelManager::Instance()->HasView()) PetCardRollController::Instance()->SetRollButtons();
    co_await Until([&rewards] { return rewards.isPanelOpen; });
    co_await Until([&rewards] { return !rewards.isPanelOpen; });
}

Task PetOnboarding::Hatch() {
    PetCardRollController& roll = *PetCardRollController::Instance();
    Button& button = *PetsPanelManager::Instance()->View().roll1xButton;
    // Until it is pressed, a change of the balances must not take the tutorial's action off the button.
    roll.HoldRollButtons(true);
    button.onClick.Clear();
    button.onClick.Add(this, [this, &roll, &button] {
        OnboardingManager::Instance()->SetOnboardingCompleted(FeatureType::Pet);
        roll.ForcedTutorialRoll(PetCardsManager::GetPetData(onBoardingPetData));
        button.onClick.Clear();
        roll.HoldRollButtons(false);
        roll.SetRollButtons();
    });
    co_await Step(button);
    // The pets come out above the lock; the next step waits until they are put away.
    co_await Until([&roll] { return !roll.IsPanelOpen(); });
}

Task PetOnboarding::Run() {
    OnboardingManager& onboarding = *OnboardingManager::Instance();
    if (OwnsAPet()) {
        onboarding.SetOnboardingCompleted(FeatureType::Pet);
        TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
        co_return;
    }
    co_await DialogueManager::Instance()->Play(StartDialogue);
    co_await Grant();
    co_await DialogueManager::Instance()->Play(HatchDialogue);

    NavigationBar& bar = *NavigationBar::Instance();
    co_await GuideTo(bar.GetTab(NavigationBar::CrewPage)->button);
    co_await Seconds(FirstStepPause);
    co_await Step(bar.GetSubTab(PetsSubTab)->button);
    co_await Hatch();
    if (const auto card = PetsPanelManager::Instance()->CardOf(onBoardingPetData)) co_await Step(card->button);
    PetDetailView& detail = PetsInfoPanelController::Instance()->View();
    co_await Step(detail.unlockButton);
    co_await Step(detail.equipButton);
    co_await Step(detail.popup.close);
    co_await Step(bar.GetTab(NavigationBar::MainPage)->button);

    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
}

}  // namespace qs
