/*
 * Opening the success panel copies the level's currencies into `collectedCurrencies_`, and a
 * routine then builds the boxes one after another in a row that shrinks to fit. The two `ReInit`
 * methods work on the boxes already made and leave the stored amounts alone. When the era is
 * finished, an energy reward takes the place of the collected amounts. `Init` has to run first,
 * because it subscribes to the event that sets this off.
 */
#include "game/run/finish/ui_level_finish_panel_rewards_area.h"

#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/widgets/floating_text.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

constexpr float BoxSize = 120;
constexpr float BoxGap = 10;

bool IsEraFinished() { return Progress().isFinished(); }

void Punch(InventoryItemBox& box, int index) {
    // Staggers the punches along the row: the box at index 3 starts 0.075 s after the first.
    Tween::PunchScale(box, 0.2f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.025f * index);
}

}  // namespace

void UILevelFinishPanelRewardsArea::Init() {
    TheEvents<LevelEvents>().OnSuccessPanelOpened.Add(this, &UILevelFinishPanelRewardsArea::HandleOnSuccessPanelOpened);
}

void UILevelFinishPanelRewardsArea::HandleOnSuccessPanelOpened() {
    const auto currencies = CurrencyManager::Instance();
    if (IsEraFinished()) currencies->ClearInLevelCollectedCurrencies();
    const auto& collected = currencies->GetInLevelCollectedCurrencies();
    // The amounts are copied before the bonuses below are given, so the boxes open with the plain
    // figures and the raid card's share can be shown as a later step.
    Initialize({collected.begin(), collected.end()});

    currencies->GiveBonusesForRaidCard();
    if (!IsEraFinished()) currencies->GiveBonusForRaceBoost();
    Tween::Delay(this, 1.2f, &UILevelFinishPanelRewardsArea::ReInitAfterRaidCardBonus);
}

void UILevelFinishPanelRewardsArea::Initialize(Amounts amounts) {
    collectedCurrencies_ = std::move(amounts);
    // `CreateRewardItems` shows its note when nothing is left, so zero amounts must go here or
    // they would count as rewards.
    std::erase_if(collectedCurrencies_,
                  [](const auto& entry) { return entry.first == CurrencyType::Coins || entry.second <= 0; });
    DisplayRewards();
}

void UILevelFinishPanelRewardsArea::DisplayRewards() {
    // An earlier routine may still be waiting between two boxes. Unless it is stopped, it would go
    // on adding its boxes to the new row.
    display_.Stop();
    rewardsContainer->DestroyChildren();
    inventoryItemBoxes_.clear();
    display_ = StartRoutine(CreateRewardItems());
}

Task UILevelFinishPanelRewardsArea::CreateRewardItems() {
    Amounts shown = collectedCurrencies_;
    // The energy goes into the local copy and not into `collectedCurrencies_`, which
    // `ReInitAfterRaidCardBonus` checks for being empty.
    if (IsEraFinished()) shown = {{CurrencyType::Energy, Config().energySettings.eraFinishEnergyRewardAmount}};
    emptyNote->SetActive(shown.empty());
    for (const auto& [currency, amount] : shown) {
        co_await Seconds(0.15f);
        CreateRewardItem(currency, amount);
    }
}

void UILevelFinishPanelRewardsArea::CreateRewardItem(CurrencyType currency, int amount) {
    InventoryItemBox& box = Instantiate(BuildInventoryItemBox, *rewardsContainer, BoxSize);
    box.Setup(currency, static_cast<float>(amount));
    box.canvasGroup->alpha = 0;
    box.node().SetScale(2);
    Tween::Scale(box, 1, 0.3f).SetEase(Ease::OutBack);
    Tween::Fade(box.canvasGroup, 1, 0.3f);
    inventoryItemBoxes_.push_back(box);

    // The new box is already counted, so the width is at least 120 and can be divided by. Three
    // boxes take 3 * 130 - 10 = 380; in an area 340 wide the scale becomes (340 - 40) / 380, about
    // 0.79. A row that fits keeps scale 1.
    const float width = Count(inventoryItemBoxes_) * (BoxSize + BoxGap) - BoxGap;
    rewardsContainer->SetSize({width, BoxSize});
    rewardsContainer->SetScale(std::min(1.f, (node().Size().x - 4 * BoxGap) / width));
}

void UILevelFinishPanelRewardsArea::ReInitAfterMultiplication() {
    for (int i = 0; i < Count(inventoryItemBoxes_); ++i) {
        InventoryItemBox& box = *inventoryItemBoxes_[i];
        // Gems are left out of the doubling, though their box is punched with the others.
        if (box.item->currencyType != CurrencyType::Gems) box.MultiplyQuantity(2);
        Punch(box, i);
    }
}

void UILevelFinishPanelRewardsArea::ReInitAfterRaidCardBonus() {
    if (collectedCurrencies_.empty() || !IsPrivilegeCardActive(PreviligeCardType::Prestige)) return;
    for (int i = 0; i < Count(inventoryItemBoxes_); ++i) {
        InventoryItemBox& box = *inventoryItemBoxes_[i];
        const CurrencyType currency = box.item->currencyType;
        if (currency == CurrencyType::Gems || currency == CurrencyType::PrestigePoint) {
            box.MultiplyQuantity(1.25f);
            Punch(box, i);
        }
        FloatingText::Instance()->LaunchScreenPos("+25%", Color::Green,
                                                  Vec2(box.node().Position()) - Screen::Size() / 2.f);
    }
}

}  // namespace qs
