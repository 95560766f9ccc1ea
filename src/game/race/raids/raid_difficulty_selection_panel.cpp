/*
 * Runs the panel in which a raid is challenged, swept or quick-won. Tickets, levels and rewards
 * belong to RaidsPanel; this class keeps only a copy of the open raid and the selected index, and
 * reads the rest anew whenever it draws. Opening, browsing and the sweep, quick win and refill
 * actions all end in Redraw, which derives every button's state from the ticket count, the highest
 * level and the selection. Actions that pay rewards change RaidsPanel first and redraw afterwards,
 * then refresh the hub.
 */
#include "game/race/raids/raid_difficulty_selection_panel.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_manager.h"
#include "game/core/util/arithmetic.h"
#include "game/core/util/texts.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/race/raids/raid_payout.h"
#include "game/race/raids/raids_panel.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

constexpr float SpringSeconds = 0.3f;
constexpr float ShrunkScale = 0.5f;
constexpr float RewardSeconds = 0.2f;
constexpr float RewardSpacing = 120;
constexpr int MostRewards = 3;
/// Where the tickets stand while the quick win is beside them.
constexpr float TicketsAsideX = -150;

// Redraw touches this panel alone, so the hub behind it has to be told separately when tickets or
// levels have changed.
void RefreshHub() {
    RaidsPanel::Instance()->InitLabels();
    RaidsPanel::Instance()->HandleExclamation();
}

void Present(const RaidRewards& rewards) { RewardsPanel::Instance()->DisplayRewards(GrantedCurrencies(rewards)); }

}  // namespace

// Runs once, on the first opening. The view must exist before the pool and the bindings, since
// both use its nodes.
void RaidDifficultySelectionPanel::BuildView() {
    using Panel = RaidDifficultySelectionPanel;
    view_ = Instantiate(BuildRaidDifficultyView, *UIManager::Instance()->panelsPanel);
    inventoryItemBoxPool = {[](Node& parent) -> InventoryItemBox& { return BuildInventoryItemBox(parent); },
                            *view_.inventoryItemBoxParent, MostRewards};
    view_.panel.close->onClickBound.Add(this, &Panel::ClosePanel);
    view_.previousDifficultyButton->onClickBound.Add(this, &Panel::SelectPreviousDifficulty);
    view_.nextDifficultyButton->onClickBound.Add(this, &Panel::SelectNextDifficulty);
    view_.sweepButton->onClickBound.Add(this, &Panel::HandleOnSweepButtonClick);
    view_.challengeButton->onClickBound.Add(this, &Panel::HandleOnChallengeButtonClick);
    view_.quickWinButton->onClickBound.Add(this, &Panel::HandleOnQuickWinButtonClick);
    view_.rewardedGetTicketsButton->onClickBound.Add(this, &Panel::TryWatcheRewardedAdForTicketRefill);
}

// A quick win calls this again to move on to the level just reached, and passes currentRaidData
// itself, so `raid` may be the very object assigned to below.
void RaidDifficultySelectionPanel::OpenPanel(const RaidData& raid) {
    if (!view_.panel.root) BuildView();
    currentRaidData = raid;
    // Comes after the raid is stored, because TopLevel() looks up the level by currentRaidData.
    selectedDifficultyIndex = TopLevel();

    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    // The shrinking tween of a recent ClosePanel may still be running and would work against the
    // growth started here.
    Tween::KillAll(view_.panel.window);
    view_.panel.window->SetScale(ShrunkScale);
    Tween::Scale(view_.panel.window, 1, SpringSeconds).SetEase(Ease::OutBack);

    view_.panel.title->SetText(raid.raidName);
    view_.banner.Show(raid);
    Redraw();
    NavigationBar::Instance()->HideNavigationBar();
}

void RaidDifficultySelectionPanel::ClosePanel() {
    // Closing before the first opening does nothing, as there is no view to animate or hide.
    if (!view_.panel.root) return;
    Tween::KillAll(view_.panel.window);
    Tween::Scale(view_.panel.window, ShrunkScale, SpringSeconds).SetEase(Ease::InBack);
    view_.panel.Hide();
    NavigationBar::Instance()->ShowNavigationBar();
    // Only now has a video that paid a ticket been counted against the day's.
    RefreshHub();
}

// Asked of the hub on each call and never cached, so a level gained by a quick win counts at once.
int RaidDifficultySelectionPanel::TopLevel() const {
    return RaidsPanel::Instance()->GetRaidDifficultyLevel(currentRaidData.raidType);
}

void RaidDifficultySelectionPanel::Select(int difficulty) {
    // Valid indices run from 0 up to and including the highest level. With a highest level of 4,
    // the player can browse indices 0 to 4, shown as 1 to 5; a step to -1 or 5 leaves the
    // selection as it is.
    if (difficulty < 0 || difficulty > TopLevel()) return;
    selectedDifficultyIndex = difficulty;
    Redraw();
}

// Drawing

void RaidDifficultySelectionPanel::Redraw() {
    HandleDifficultyElements();
    HandleButtons();
}

void RaidDifficultySelectionPanel::HandleDifficultyElements() {
    const RaidsPanel& raids = *RaidsPanel::Instance();
    const RaidData& raid = currentRaidData;
    view_.difficultyText->SetText(std::to_string(SaturatingAdd(selectedDifficultyIndex, 1)));
    view_.previousDifficultyButton->node().SetActive(selectedDifficultyIndex > 0);
    view_.nextDifficultyButton->node().SetActive(!IsTopLevelSelected());
    view_.ticketsCountText->SetText(fmt::format("{}{}/{}", raid.ticketSpriteTag, raids.GetRaidTickets(raid.raidType),
                                                raids.GetDailyTicketQuota(raid.raidType)));
    view_.rewardedGetTicketsButton->SetText("+1" + raid.ticketSpriteTag);
    ShowRewards();
}

void RaidDifficultySelectionPanel::ShowRewards() {
    // Each redraw lays the row out afresh, so the boxes of the previous level go back to the pool
    // first.
    inventoryItemBoxPool.CloseAll();
    const RaidRewards rewards =
        RaidsPanel::Instance()->GetRaidRewards(currentRaidData.raidType, selectedDifficultyIndex);
    int place = 0;
    for (const auto& [currency, amount] : rewards) {
        // The place is taken before the item is looked up, so a currency without an item leaves
        // its place empty and the others keep theirs.
        const float x = Extentions::CalculateOrderedPositionOfset(Count(rewards), RewardSpacing, place++);
        const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(currency);
        if (!item) continue;
        InventoryItemBox& box = inventoryItemBoxPool.GetInstance();
        box.Setup(item, static_cast<float>(amount));
        // A pooled box may still be moving from the previous draw when the player browses quickly.
        Tween::KillAll(box);
        box.node().SetScale(ShrunkScale);
        Tween::Scale(box, 1, RewardSeconds).SetEase(Ease::OutBack);
        Tween::AnchoredMove(box, {x, 0}, RewardSeconds).SetEase(Ease::OutBack);
    }
}

void RaidDifficultySelectionPanel::HandleButtons() {
    const bool hasTicket = RaidsPanel::Instance()->GetRaidTickets(currentRaidData.raidType) > 0;
    // At level 0 nothing has been cleared and there is nothing to sweep: with a ticket the button
    // is visible but does not respond.
    const bool hasClearedLevel = TopLevel() > 0;
    // The highest level is not cleared yet, so a sweep there pays for the level below it, and the
    // caption says so.
    view_.sweepButton->SetText(IsTopLevelSelected() ? "Sweep Previous Rewards" : "Sweep");
    view_.sweepButton->node().SetActive(hasTicket);
    view_.sweepButton->interactable = hasClearedLevel;
    view_.sweepButtonExclamationMark->ToggleExlamation(hasTicket && hasClearedLevel);
    view_.challengeButton->node().SetActive(hasTicket);
    view_.challengeButtonExclamationMark->ToggleExlamation(hasTicket);

    view_.rewardedGetTicketsButton->node().SetActive(!hasTicket);
    // One button serves whichever raid is open, so its ad type is set before it is brought up to
    // date.
    view_.rewardedGetTicketsButtonBehaviour->rewardedAdType = currentRaidData.refillAdType;
    view_.rewardedGetTicketsButtonBehaviour->HandleButton();

    const bool offersQuickWin = hasTicket && IsTopLevelSelected();
    view_.quickWinButton->node().SetActive(offersQuickWin);
    Node& ticketRow = *view_.ticketsCountText->node().Parent();
    // Only x changes; y stays as the layout set it. Without a quick win beside it the ticket box
    // returns to the middle.
    ticketRow.SetAnchoredPosition({offersQuickWin ? TicketsAsideX : 0, ticketRow.AnchoredPosition().y});
    HandleQuickWinButton();
}

// The recommendation is asked for by raid alone, not by the selected index, so the verdict counts
// only on the highest level. On lower ones the button does not respond and the plate stays scaled
// to nothing.
void RaidDifficultySelectionPanel::HandleQuickWinButton() {
    const int power = BattlePowerManager::Instance()->GetBattlePower();
    const int recommended = RaidsPanel::Instance()->GetRecommendedBattlePower(currentRaidData.raidType);
    const bool isAvailable = power >= recommended && IsTopLevelSelected();
    view_.quickWinButton->interactable = isAvailable;
    view_.quickWinButtonExclamationMark->ToggleExlamation(isAvailable);

    const std::string ratio =
        Extentions::ToStringShortenedNumber(power) + "/" + Extentions::ToStringShortenedNumber(recommended);
    view_.quickWinButtonText->SetText((isAvailable ? "AVAILABLE\n" : "UNAVAILABLE\n") + ratio);
    view_.recommendedBattlePowerText->SetText(ratio);
    for (const auto& text : {view_.quickWinButtonText, view_.recommendedBattlePowerText}) {
        text->color = isAvailable ? Color::Green : Color::Red;
        // On paper the green needs its outline, and the red drowns in it.
        text->outlineColor = isAvailable ? Theme::Ink : Theme::White;
    }

    // Also drops a growth still waiting out its delay, which would otherwise bring the plate back
    // after the player has moved to a lower level.
    Tween::KillAll(view_.recommendedBattlePowerBG);
    view_.recommendedBattlePowerBG->SetScale(0);
    if (IsTopLevelSelected()) {
        Tween::Scale(view_.recommendedBattlePowerBG, 1, SpringSeconds).SetDelay(0.1f).SetEase(Ease::OutBack);
    }
}

// The actions

void RaidDifficultySelectionPanel::HandleOnChallengeButtonClick() {
    // The mode is saved before the scene restarts, because the restart itself is told nothing
    // about the raid.
    GameManager::Instance()->SaveGameMode(currentRaidData.gameMode);
    SceneController::Instance()->RetryScene(0);
}

void RaidDifficultySelectionPanel::HandleOnSweepButtonClick() {
    RaidsPanel& raids = *RaidsPanel::Instance();
    const RaidType type = currentRaidData.raidType;
    // With a highest level of 5, selecting 5 pays for 4, while selecting 2 pays for 2. The highest
    // level must be at least 1, or the index would be -1; HandleButtons keeps the button
    // unresponsive until then.
    const RaidRewards rewards = raids.GetRaidRewards(type, std::min(selectedDifficultyIndex, TopLevel() - 1));
    PayRaidRewards(rewards, "raid_sweep_reward", EnergyPayout::OnePointAndCurrency);
    raids.UseRaidTicket(type);
    GameManager::Instance()->OnRaidParticipated.Invoke();
    Present(rewards);
    Redraw();
    RefreshHub();
}

void RaidDifficultySelectionPanel::HandleOnQuickWinButtonClick() {
    RaidsPanel& raids = *RaidsPanel::Instance();
    const RaidType type = currentRaidData.raidType;
    if (raids.GetRaidTickets(type) <= 0) return Log::Warning("No raid tickets available for quick win.");

    // Read before the level goes up below, so that the rewards are those of the level being won.
    const RaidRewards rewards = raids.GetRaidRewards(type, selectedDifficultyIndex);
    PayRaidRewards(rewards, "quick_win_reward", EnergyPayout::PointsAndCurrency);
    raids.UseRaidTicket(type);
    raids.IncrementRaidDifficultyLevel(type);
    // Selects the new highest level and redraws everything. It also brings this panel in front of
    // its siblings, so the rewards are presented after it.
    OpenPanel(currentRaidData);
    RefreshHub();
    Present(rewards);
}

void RaidDifficultySelectionPanel::TryWatcheRewardedAdForTicketRefill() {
    // The ticket is not added here but in RefillTickets, which is handed over as the callback.
    AdManager::Instance()->ShowRewarded({this, &RaidDifficultySelectionPanel::RefillTickets}, {},
                                        currentRaidData.refillAdType);
}

void RaidDifficultySelectionPanel::RefillTickets() {
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(currentRaidData.ticketCurrencyType, 1));
    RaidsPanel::Instance()->AddRaidTickets(currentRaidData.raidType, 1);
    // Must follow the new ticket: going from 0 to 1 swaps the ad button for Sweep and Challenge.
    // The hub catches up in ClosePanel.
    Redraw();
}

}  // namespace qs
