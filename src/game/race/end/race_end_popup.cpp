#include "game/race/end/race_end_popup.h"

#include <optional>

#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/race/entry/race_button.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

constexpr float BoxSize = 128, BoxGap = 32, RewardsTop = 370, ClaimHeight = 96, ClaimBottom = 16;
/// The paper's width, and its height with one row of prizes: the body's insets, the prizes and a gap above Claim.
constexpr Vec2 PopupSize{640, 68 + RewardsTop + BoxSize + 48 + ClaimHeight + ClaimBottom + 24};

PopupOffer& RaceEndPopup(Node& layer) {
    const kit::PanelView view = kit::Popup(layer, "Race Over", Theme::Gold, PopupSize);
    view.root->name = "RaceEndPopup";
    auto& popup = view.root->Add<RaceEndPopupOffer>(view);
    Node& body = *view.body;
    kit::Rays(body, Theme::Gold.WithAlpha(0.5f), At::Top(300, 300, 0, -40));
    kit::Icon(body, "trophy", At::Top(170, 170, 0, 24));
    popup.raceRankText = kit::InkLabel(body, "", Theme::TitleSize, At::TopStrip(60, 220, 16, 16));
    kit::Note(body, "Your prizes", Theme::BodySize, At::TopStrip(44, 300, 16, 16));

    Node& rewards = kit::Area(body, "Rewards", At::Top(BoxSize, BoxSize, 0, RewardsTop));
    for (int i = 0; i < RaceEndPopupOffer::BoxCount; ++i) {
        popup.totalRewardsBoxes.push_back(BuildInventoryItemBox(rewards, BoxSize));
    }
    // A row spreads its boxes over its whole length, whatever their number: a length of two neighbours keeps the
    // two prizes of the richest tier side by side in the middle, and rows of at most two keep any more apart.
    popup.rows.rowLength = BoxSize + BoxGap;
    popup.rows.maxItemsPerRow = 2;
    popup.rows.rowYOffset = BoxSize + 20;

    auto& claim =
        kit::Named("Claim", kit::Button(body, "Claim", Theme::Green, At::Bottom(300, ClaimHeight, 0, ClaimBottom)));
    popup.BindTake(claim, [&popup] { popup.OnClickClaimButton(); });

    // The paper grows by a row when the prizes take a second one, so that Claim stays close under them.
    if (popup.SetRewardBoxes() > popup.rows.maxItemsPerRow) {
        view.window->SetSize({PopupSize.x, PopupSize.y + popup.rows.rowYOffset});
    }
    popup.SetRaceRankText();
    return popup;
}

}  // namespace

void RaceEndPopupOffer::OpenPopup() {
    PlaySound(Sound::PopupPop);
    PopupOffer::OpenPopup();
}

void RaceEndPopupOffer::ClosePopup() {
    if (IsClosing()) return;
    if (const auto board = LeaderBoardManager::Instance()) {
        if (shouldConsumePendingReward) {
            board->HandleRaceEndRewardsPopupConsumed();
        } else {
            board->HandleRaceEndRewardsPopupDismissed();
        }
    }
    PopupOffer::ClosePopup();
}

void RaceEndPopupOffer::OnClickClaimButton() {
    if (isClaimingReward || IsClosing()) return;
    const auto board = LeaderBoardManager::Instance();
    if (!board) return;
    isClaimingReward = true;
    // Should the popup go first, the leaderboard still pays; only the showing is skipped.
    if (!board->TryClaimPendingRaceEndRewards({this, &RaceEndPopupOffer::OnClaimed},
                                              {this, &RaceEndPopupOffer::OnClaimFailed})) {
        isClaimingReward = false;
    }
}

void RaceEndPopupOffer::OnClaimed(const LeaderBoardManager::RewardList& rewards) {
    isClaimingReward = false;
    if (!rewards.empty()) RewardsPanel::Instance()->DisplayRewards(rewards);
    shouldConsumePendingReward = true;
    ClosePopup();
}

void RaceEndPopupOffer::OnClaimFailed(const std::string& reason) {
    isClaimingReward = false;
    const auto board = LeaderBoardManager::Instance();
    if (board && board->TryGetPendingRaceEndReward()) return Toast("The reward could not be claimed. Reason:", reason);
    // The reward has ended: there is nothing left to try again.
    ToastRaceEndRewardEnded(reason);
    shouldConsumePendingReward = true;
    ClosePopup();
}

int RaceEndPopupOffer::SetRewardBoxes() {
    const std::optional<LeaderboardRewardTier> tier = LeaderBoardManager::TakeQueuedRewardTier();
    std::vector<Ref<InventoryItemBox>> shown;
    std::size_t cursor = 0;
    for (const Ref<InventoryItemBox>& box : totalRewardsBoxes) {
        if (!box) continue;
        const InventoryItem* item = nullptr;
        int quantity = 0;
        while (tier && cursor < tier->rewards.size() && !item) {
            const LeaderboardCurrencyReward& reward = tier->rewards[cursor++];
            if (reward.quantity <= 0) continue;
            item = CurrencyManager::GetInventoryItemByCurrencyType(reward.currencyType);
            quantity = reward.quantity;
        }
        box->node().SetActive(item != nullptr);
        if (!item) continue;
        box->Setup(item, static_cast<float>(quantity));
        shown.push_back(box);
    }
    const std::vector<Vec2> positions = rows.Positions(static_cast<int>(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->node().SetAnchoredPosition(positions[i]);
    return Count(shown);
}

/// Once a later cycle runs, the board is that cycle's: it would place the player anew, not where the prize was won.
bool RaceEndPopupOffer::IsBoardOfALaterCycle() {
    const auto board = LeaderBoardManager::Instance();
    const auto pending = board ? board->TryGetPendingRaceEndReward() : std::nullopt;
    RaceEventWindow window;
    bool isActiveNow = false;
    return pending && TryGetLeaderboardRaceWindow(window, isActiveNow) && isActiveNow &&
           window.CycleIndex != pending->cycleIndex;
}

void RaceEndPopupOffer::SetRaceRankText() {
    if (!raceRankText) return;
    raceRankText->SetText(RaceRankText(-1));
    const auto tournament = TournamentBackendManager::Instance();
    if (!tournament || IsBoardOfALaterCycle()) return;
    // The popup comes at the scene's start, often before the adapter has started and knows the player's row: its
    // board waits for that start, so the row is asked for once the board has come.
    tournament->TryGetBoard({this,
                             [this](const social::BoardRows& board) {
                                 const auto adapter = TournamentBackendManager::Instance();
                                 std::optional<social::BoardPlayer> local;
                                 if (!raceRankText || !adapter || !adapter->TryGetLocalBoardPlayer(local) || !local) {
                                     return;
                                 }
                                 raceRankText->SetText(RaceRankText(CalculateLocalRank(board, local)));
                             }},
                            {this, [] {}});
}

void BuildRaceEndPopup() { PopupOfferManager::Instance()->AddPopupType(PopupOfferType::RaceEndRewards, RaceEndPopup); }

}  // namespace qs
