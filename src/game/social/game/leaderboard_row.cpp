/*
 * Fills one leaderboard row from an entry. Bind is the way in: it keeps a copy of the entry, hooks
 * up the profile button, writes the texts, then has the helpers set background, pictures, tier
 * mark and prizes. Tiers come from the board manager's config and sprites from the profile panel;
 * without those instances the parts that need them are hidden. The kept copy is what a later click
 * hands to the profile panel.
 */
#include "game/social/game/leaderboard_row.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/player_profile_panel.h"
#include "game/social/game/social_manager.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

/// The profile's picture of a row: its own, or for the player's row without one the current player's.
ProfilePicture RowPicture(const LeaderboardPlayerEntry& entry) {
    std::optional<std::string> text = entry.boardPlayer.profilePicture;
    const auto blank = [](const std::optional<std::string>& t) {
        // Absent, empty and whitespace-only texts all count as blank, so each of them triggers the
        // fallback below.
        return !t || t->find_first_not_of(" \t\r\n") == std::string::npos;
    };
    if (blank(text) && entry.isLocalPlayer) {
        if (const auto bridge = SocialManager::Instance(); bridge && bridge->CurrentPlayer) {
            text = bridge->CurrentPlayer->profilePicture;
        }
    }
    return ProfilePicture::Parse(text);
}

// Null when there is no manager, no resolved tier, or an index past the end of the config's tiers.
// The pointer leads into that config, so use it at once and don't store it.
const LeaderboardRewardTier* TierOf(const LeaderboardPlayerEntry& entry) {
    const auto board = LeaderBoardManager::Instance();
    if (!board || !entry.hasResolvedRewardTier()) return nullptr;
    const auto& tiers = board->Config().rewardTiers;
    return entry.rewardTierIndex < std::ssize(tiers) ? &tiers[static_cast<std::size_t>(entry.rewardTierIndex)]
                                                     : nullptr;
}

}  // namespace

void LeaderboardContentItemController::Bind(const LeaderboardPlayerEntry& entry) {
    _entry = entry;
    // Bind may run again on the same row; dropping this object's handler first keeps one click
    // from opening the panel several times.
    profileButton->onClickBound.RemoveAll(this);
    profileButton->onClickBound.Add(this, &LeaderboardContentItemController::OnProfileButtonClicked);
    userNameText->SetText(entry.PlayerName());
    scoreText->SetText(ProgressionText(entry.eraIndex, entry.prestigeLevel, entry.anvilLevel));
    rankText->SetText(fmt::format("{}", entry.rank));
    // A rank of 0 or less means no place to show, so the label is hidden.
    rankText->node().SetActive(entry.rank > 0);
    ApplyRankBackground(entry.rank, entry.isLocalPlayer);
    ApplyPlayerAvatarAndFrame(entry);
    SetTier(entry);
    if (const LeaderboardRewardTier* tier = TierOf(entry)) {
        SetPrizes(tier->rewards);
    } else {
        ClearPrizes();
    }
}

void LeaderboardContentItemController::ApplyRankBackground(int rank, bool isLocalPlayer) {
    const int index = RankColorIndex(rank, isLocalPlayer, static_cast<int>(rankColors.size()));
    // A negative index means no colours are set; the background then keeps its present colour.
    if (index >= 0) itemBackground->color = rankColors[static_cast<std::size_t>(index)];
}

void LeaderboardContentItemController::ApplyPlayerAvatarAndFrame(const LeaderboardPlayerEntry& entry) {
    const auto profile = PlayerProfilePanel::Instance();
    const ProfilePicture picture = RowPicture(entry);
    const Sprite avatar = profile ? profile->GetAvatarSpriteById(picture.avatarId) : Sprite{};
    const Sprite frame = profile ? profile->GetAvatarFrameSpriteById(picture.frameId) : Sprite{};
    profileImage->sprite = avatar;
    // An empty sprite name stands for no picture, and hiding the node keeps a blank image off the
    // row.
    profileImage->node().SetActive(!avatar.name.empty());
    frameImage->sprite = frame;
    frameImage->node().SetActive(!frame.name.empty());
}

void LeaderboardContentItemController::SetTier(const LeaderboardPlayerEntry& entry) {
    // The mark is for the first three places, even if a tier covers lower ranks; those still get
    // their prizes in Bind.
    const LeaderboardRewardTier* tier = entry.rank >= 1 && entry.rank <= 3 ? TierOf(entry) : nullptr;
    tierImage->color = tier ? tier->tierColor : Color(0, 0, 0, 0);
    tierImage->node().SetActive(tier != nullptr);
}

void LeaderboardContentItemController::SetPrizes(const std::vector<LeaderboardCurrencyReward>& rewards) {
    for (std::size_t i = 0; i < prizeInventoryItemBoxes.size(); ++i) {
        const Ref<InventoryItemBox>& box = prizeInventoryItemBoxes[i];
        if (!box) continue;
        // Boxes past the last reward get a null item and are hidden: with three boxes and two
        // rewards, the third goes dark. Rewards beyond the last box are not shown.
        const InventoryItem* item =
            i < rewards.size() ? CurrencyManager::GetInventoryItemByCurrencyType(rewards[i].currencyType) : nullptr;
        box->node().SetActive(item != nullptr);
        if (item) box->Setup(item, static_cast<float>(rewards[i].quantity));
    }
}

void LeaderboardContentItemController::ClearPrizes() {
    for (const Ref<InventoryItemBox>& box : prizeInventoryItemBoxes) {
        if (box) box->node().SetActive(false);
    }
}

void LeaderboardContentItemController::SetOutsideFrame(bool on) {
    if (outsideFrameObj) outsideFrameObj->SetActive(on);
    SetCanvasGroupAlpha(on ? 0.f : 1.f);
}

void LeaderboardContentItemController::SetCanvasGroupAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void LeaderboardContentItemController::OnProfileButtonClicked() {
    const auto profile = PlayerProfilePanel::Instance();
    // Before the first Bind there is no entry, and the click does nothing.
    if (_entry && profile) profile->OpenPanelForPlayer(*_entry);
}

}  // namespace qs
