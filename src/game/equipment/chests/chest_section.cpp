/*
 * Builds the gear chests' part of the shop and returns references to the nodes that its user fills
 * and switches later. BuildChestSection stacks two cards from BuildCard, lays the free button on
 * the Rare one and adds the lock cover. Guarantee, countdown and purchase texts start empty, and
 * nothing here reads the player's save or keys.
 */
#include "game/equipment/chests/chest_section.h"

#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// The header's ChestSectionHeight spells out 2 * 370 + 20, two cards and the column's gap, so a
// new CardHeight has to be carried over there.
constexpr float CardHeight = 370, ChestIconSize = 190, ButtonWidth = 264, ButtonHeight = 96;

ChestCardView BuildCard(Node& parent, ChestType type) {
    const bool isEpic = type == ChestType::Epic;
    Image& card = kit::Named(isEpic ? "EpicChestCard" : "RareChestCard",
                             kit::Card(parent, isEpic ? Theme::Purple : Theme::Blue, At::Strip(CardHeight)));
    // Only the node is set here; the other references are filled as their widgets are built below.
    ChestCardView view{.node = card.node()};
    kit::Label(card, isEpic ? "Epic Chest" : "Rare Chest", 38, At::TopStrip(50, 14, 24, 110), Align::Left);
    view.oddsButton = kit::Named(isEpic ? "EpicOdds" : "RareOdds",
                                 kit::IconButton(card, "info", Theme::Navy, At::TopRight(72, 72, 16, 12)));
    kit::Glow(card, Theme::White.WithAlpha(0.35f), At::TopLeft(240, 240, 10, 50));
    kit::Icon(card, isEpic ? "epic_chest" : "rare_chest", At::TopLeft(ChestIconSize, ChestIconSize, 34, 74));
    view.remainingGuaranteedText = kit::Label(card, "", 28, At::TopRight(340, 110, 20, 100), Align::Left);

    view.rewardedAdButton =
        kit::Named(isEpic ? "EpicAd" : "RareAd",
                   kit::Button(card, "Open", Theme::Green, At::BottomLeft(ButtonWidth, ButtonHeight, 22, 22)));
    MakeRewardedAdButton(*view.rewardedAdButton,
                         isEpic ? RewardedAdType::OpenEpicChest : RewardedAdType::OpenRareChest);
    view.freeCountDownText = kit::Label(card, "", 24, At::BottomLeft(ButtonWidth, 30, 22, 124));
    view.purchaseButton =
        kit::Named(isEpic ? "EpicChest" : "RareChest",
                   kit::Button(card, "", Theme::Gold, At::BottomRight(ButtonWidth, ButtonHeight, 22, 22)));
    // The button's own label, not a second text: writing to `gemText` changes what the button
    // reads.
    view.gemText = view.purchaseButton->label;
    return view;
}

}  // namespace

// The Rare card has to be built before the free button, which is placed on that card's node.
ChestSectionView BuildChestSection(Node& parent, At at) {
    Node& section = kit::Area(parent, "GearChests", at);
    Node& cards = kit::Column(section, 20);
    ChestSectionView view{.node = section};
    view.rare = BuildCard(cards, ChestType::Rare);
    view.epic = BuildCard(cards, ChestType::Epic);
    // The day's free chest takes the place of the Rare chest's two buttons.
    view.rareFreeClaimButton =
        kit::Named("FreeChest", kit::FreeButton(view.rare.node, "FREE", At::BottomStrip(ButtonHeight, 22, 22, 22)));
    // Stays empty when the config has no unlock row for gear; the cover is built all the same,
    // with no era named.
    std::string reason;
    if (const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Gear))
        reason = "Unlocks at " + Extentions::GetTimelineText(unlock->unlockedEraIndex);
    // Built without asking whether gear is unlocked; the node is handed out in the view for that.
    view.lockedUI = kit::LockCover(section, reason).node;
    return view;
}

}  // namespace qs
