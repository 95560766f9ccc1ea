/*
 * Runs the gear lesson as one coroutine from top to bottom, where each wait holds the next step
 * back until the player has acted. A key pays for a chest, the chest's piece is worn, and gear
 * stones then pay for raising its slot. On the way it changes state that outlives a single step: a
 * saved flag, the chest override, the Shop tab's listeners and the hand's raycast lock. The
 * override and the lock are therefore released at set points, and steps cannot be reordered
 * freely.
 */
#include "game/equipment/gear/gear_tutorial.h"

#include "engine/async/wait.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/core/currency/currency_manager.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_inspection_panel.h"
#include "game/equipment/gear/gear_page.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

constexpr int StartDialogue = 6, EquipDialogue = 11, EndDialogue = 12;
constexpr int TutorialStones = 2;
constexpr const char* Source = "gear_mechanic_onboard";
constexpr float ChestPause = 0.296875f, PanelPause = 0.3f, StepPause = 0.2f;

// An empty box gives an empty button, so a finder below that finds nothing is not dereferenced
// here.
Ref<Button> ButtonOf(const Ref<GearBox>& box) { return box ? box->node().Get<Button>() : Ref<Button>(); }

/// The first box that shows a piece, of the first set row that has one, in the order shown.
Ref<GearBox> FirstSetRowPiece(const GearPage& page) {
    const GearSetLabel* first = nullptr;
    for (const GearSetLabel& label : page.gearSetLabels) {
        const bool hasPiece = std::ranges::any_of(
            label.gearBoxes, [](const Ref<GearBox>& box) { return box->GearDataShown() != nullptr; });
        // The list's order need not be the order on screen, so the lowest sibling index wins. With
        // rows at 4, 1 and 2, where the row at 1 has no piece, the row at 4 is taken first and
        // then replaced by the one at 2.
        if (hasPiece && (!first || label.node->SiblingIndex() < first->node->SiblingIndex())) first = &label;
    }
    if (!first) return {};
    // The search cannot run off the end, as a row becomes `first` only if one of its boxes shows a
    // piece.
    return *std::ranges::find_if(first->gearBoxes, [](const Ref<GearBox>& box) { return box->GearDataShown(); });
}

Ref<GearBox> FirstWornSlot(const GearPage& page) {
    const auto worn = std::ranges::find_if(page.equippedGearBoxes,
                                           [](const Ref<GearBox>& box) { return box->GearDataShown() != nullptr; });
    return worn == page.equippedGearBoxes.end() ? Ref<GearBox>() : *worn;
}

// Returns once the rewards panel is open, not when it closes, so the caller can still act behind
// it and must wait for the closing itself.
Task Grant(CurrencyType currency, int amount) {
    CurrencyManager::Instance()->AddCurrency(currency, amount, Source);
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(currency, amount));
    co_await Until([] { return RewardsPanel::Instance()->isPanelOpen; });
}

/// The tutorial's chest gives the pool's second piece, and the day's free chest steps aside for it.
void OverrideChests(bool isOverriden) {
    ChestManager& chests = *ChestManager::Instance();
    chests.isChestOpeningOverriden = isOverriden;
    chests.chestSaveData.freeClaimed = isOverriden;
    chests.UpdateFreeChestUI();
}

}  // namespace

// `hand` and `bar` are plain references held across every wait, so both objects must live as long
// as the routine. The lambdas copy `gear` for the same reason.
Task RunGearTutorial(Ref<GearPanel> gear) {
    HandIndicatorManager& hand = *HandIndicatorManager::Instance();
    NavigationBar& bar = *NavigationBar::Instance();
    co_await DialogueManager::Instance()->Play(StartDialogue);

    co_await Grant(CurrencyType::RareChestKey, 1);
    // Written after the key is granted but before the chest is opened, so a lesson broken off
    // later leaves the flag set and the key paid out.
    Prefs::SetInt(std::string(GearPanel::OnboardingSaveKey), 1);
    co_await Until([] { return !RewardsPanel::Instance()->isPanelOpen; });

    hand.LockRaycastTarget();
    OverrideChests(true);
    // From now on in this scene the Shop tab opens at the chests.
    Button& shopTab = *bar.GetTab(NavigationBar::ShopPage)->button;
    // Cleared first, or a press would run the tab's earlier listeners as well as the new one.
    shopTab.onClick.Clear();
    shopTab.onClick.Add(shopTab, [] { TheShop().openSection(ShopSectionType::ChestsSection); });
    co_await GuideTo(shopTab);
    co_await Seconds(ChestPause);
    co_await GuideTo(ChestManager::Instance()->Section().rare.purchaseButton);

    // The lock is released before waits that have no guided button of their own.
    hand.UnlockRaycastTarget();
    // Both waits are needed: the panel is still closed at first, so waiting only for it to be
    // closed would pass at once, before the chest's reward is shown.
    co_await Until([] { return RewardsPanel::Instance()->isPanelOpen; });
    co_await Until([] { return !RewardsPanel::Instance()->isPanelOpen; });
    OverrideChests(false);
    co_await DialogueManager::Instance()->Play(EquipDialogue);

    co_await GuideTo(bar.GetTab(NavigationBar::GearPage)->button);
    // The box is looked up only now, so the search sees the pieces as they stand after the chest.
    co_await GuideTo(ButtonOf(FirstSetRowPiece(gear->Page())), [gear] { return gear->InspectionPanel().IsOpen(); });
    co_await Seconds(PanelPause);
    co_await GuideTo(gear->InspectionPanel().EquipButton(), [gear] { return !gear->InspectionPanel().IsOpen(); });
    co_await DialogueManager::Instance()->Play(EndDialogue);

    // Upgrades are priced in gear stones, so these are handed over before the step on the level-up
    // button.
    co_await Grant(CurrencyType::GearStone, TutorialStones);
    hand.UnlockRaycastTarget();
    co_await Until([] { return !RewardsPanel::Instance()->isPanelOpen; });

    // Searches the worn slots, so it relies on the earlier equip step; with nothing worn the
    // button is empty.
    co_await GuideTo(ButtonOf(FirstWornSlot(gear->Page())), [gear] { return gear->InspectionPanel().IsOpen(); });
    co_await Seconds(PanelPause);
    co_await GuideTo(gear->InspectionPanel().LevelUpButton());
    co_await Seconds(StepPause);
    co_await GuideTo(gear->InspectionPanel().CloseButton(), [gear] { return !gear->InspectionPanel().IsOpen(); });
    co_await Seconds(StepPause);
    co_await GuideTo(bar.GetTab(NavigationBar::MainPage)->button);
    hand.UnlockRaycastTarget();
}

}  // namespace qs
