/*
 * Builds the shop's cards for timed items and handles taking them for gems, by rewarded ad or
 * directly. The builder at the end picks the class by the offer's kind, copies the offer into it
 * and ties its button to the take method. `InitLabel` must follow with the number of takes already
 * made, as it fills in the amounts and sets the button's state. A successful take raises that
 * count, grants the reward times the card bonus, announces the purchase and redraws the card.
 */
#include "game/equipment/timed_item_purchase_label.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/util/arithmetic.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

/// Two rows of a pack fit between an item's title and its button.
constexpr float PackSpacing = 80, PackBoxScale = 0.65f, PackBoxSize = 92;

const InventoryItem* ItemOf(CurrencyType type) { return CurrencyManager::GetInventoryItemByCurrencyType(type); }

// A currency without an inventory item is shown by its enum name.
std::string ItemName(CurrencyType type) {
    const InventoryItem* item = ItemOf(type);
    return item ? item->itemName : std::string(EnumName(type));
}

void LogLimit() { Log::Info("Max purchase limit reached for this item."); }

// Multiplied as double, so a large amount is clamped to the int range instead of overflowing.
int Scaled(int amount, int multiplier) { return SaturateToInt(static_cast<double>(amount) * multiplier); }

}  // namespace

// Without the active card the factor is 1, which leaves the amounts unchanged.
int TimedItemBonusMultiplier() {
    if (!IsPrivilegeCardActive(PreviligeCardType::Pets, PreviligeCardRarity::Basic)) return 1;
    return Config().petCardData.petShopDailyOffersRewardMultiplier;
}

// The second line shows the takes left, not those used: one take of three reads "(2/3)".
std::string TimedItemTitle(TimePeriod period, const std::string& name, bool isPack, int left, int maxAmount) {
    return fmt::format("{} {}{}\n<size=20>({}/{})</size>", EnumName(period), name, isPack ? " Pack" : "", left,
                       maxAmount);
}

// Two boxes go in a row, and an odd last one is centred alone. With 5 boxes there are 3 rows:
// indices 0 and 1 in the first, 2 and 3 in the second, and index 4 is placed as the only one of
// row 4 / 2 = 2.
Vec2 PackBoxPosition(int index, int count) {
    const bool isOddLast = count % 2 == 1 && index == count - 1;
    const int rows = (count + 1) / 2;
    return {Extentions::CalculateOrderedPositionOfset(isOddLast ? 1 : 2, PackSpacing, isOddLast ? 0 : index % 2),
            Extentions::CalculateOrderedPositionOfset(rows, PackSpacing, index / 2)};
}

// The bonus is read first because building the display scales the amounts with it. The display is
// built on the first call only, or each later call would add the pack's boxes again.
void TimedItemPurchaseLabel::InitLabel(int count) {
    cardBonusMultiplier = TimedItemBonusMultiplier();
    if (!isInitialized) BuildDisplay();
    currentAmount = count;
    HandleLabel();
    isInitialized = true;
}

void TimedItemPurchaseLabel::BuildDisplay() {
    // A pack hides the single icon and amount and fills its own area with one box for each reward.
    itemAmountText->node().SetActive(!isPack);
    itemTypeImage->node().SetActive(!isPack);
    if (!isPack) {
        if (const InventoryItem* item = ItemOf(itemType)) itemTypeImage->sprite = item->icon;
        itemAmountText->SetText(std::to_string(Scaled(itemAmount, cardBonusMultiplier)));
        return;
    }
    for (int i = 0; i < Count(rewards); ++i) {
        InventoryItemBox& box = BuildInventoryItemBox(*rewardsParent, PackBoxSize);
        box.Setup(ItemOf(rewards[i].currencyType),
                  static_cast<float>(Scaled(rewards[i].itemAmount, cardBonusMultiplier)));
        box.node().SetScale(PackBoxScale);
        box.node().SetAnchoredPosition(PackBoxPosition(i, Count(rewards)));
    }
}

// Compares with >= so that a count above the limit also blocks. With 5 takes against a limit of 3,
// the takes left are clamped to 0 rather than shown as -2.
bool TimedItemPurchaseLabel::IsAtLimit() const { return currentAmount >= maxAmount; }

int TimedItemPurchaseLabel::TakesLeft() const { return std::max(0, maxAmount - currentAmount); }

void TimedItemPurchaseLabel::HandleLabel() {
    button->interactable = !IsAtLimit();
    button->SetAffordable(!IsAtLimit());
    HandleItemTypeText();
}

void TimedItemPurchaseLabel::HandleItemTypeText() {
    itemTypeText->SetText(TimedItemTitle(timePeriod, isPack ? std::string(EnumName(packType)) : ItemName(itemType),
                                         isPack, TakesLeft(), maxAmount));
}

// Joins the period's name and the purpose, so spending and rewards are booked under separate
// sources for each period.
std::string TimedItemPurchaseLabel::Source(const char* what) const {
    return fmt::format("{}_timed_item_{}", EnumName(timePeriod), what);
}

void TimedItemPurchaseLabel::GiveItem() {
    const int amount = Scaled(itemAmount, cardBonusMultiplier);
    CurrencyManager::Instance()->AddCurrency(itemType, amount, Source("reward"));
    // The currency is already added by now, so a missing panel costs the player only the display.
    if (const auto panel = RewardsPanel::Instance()) panel->DisplayReward(GrantedItem::Of(itemType, amount));
}

void TimedItemGemPurhcaseLabel::InitLabel(int count) {
    TimedItemPurchaseLabel::InitLabel(count);
    ShowCost();
    // The exchange sets the flag and returns its old value, so only the first call subscribes.
    // Otherwise each new `InitLabel` would add another listener.
    if (std::exchange(watchesGems_, true)) return;
    TheEvents<CurrencyEvents>().OnCurrencyCountChangedByType.Add(this, [this](CurrencyType type, int) {
        if (type == CurrencyType::Gems) ShowCost();
    });
}

// Has to run after `HandleLabel`, which sets the affordable look from the limit alone; this also
// weighs the gem balance.
void TimedItemGemPurhcaseLabel::ShowCost() {
    gemCostText->SetText(IsAtLimit() ? "Sold Out" : fmt::format("{} {}", SpriteTag(TextSprite::Gems), gemCost));
    // Still pressable when short, as a press then offers gems.
    button->SetAffordable(!IsAtLimit() && CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems) >= gemCost);
}

void TimedItemGemPurhcaseLabel::TryGetItem() {
    if (IsAtLimit()) return LogLimit();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (currencies.GetCurrencyCount(CurrencyType::Gems) < gemCost) {
        // Too few gems leave the balance and the count untouched and only queue the top-up offer.
        TheShop().queuePopup(PopupOfferType::GemTopUpOffers);
        return;
    }
    currencies.SpendCurrency(CurrencyType::Gems, gemCost, Source("purchase"));
    GiveItem();
    currentAmount += 1;
    HandleLabel();
    // With 80 gems and a cost of 50, the 30 left are too few for another take, so the look that
    // `HandleLabel` has just set is corrected here. On the last take this also puts "Sold Out" in
    // place of the cost.
    ShowCost();
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Invoke();
}

void TimedItemRVPurchaseLabel::InitLabel(int count) {
    TimedItemPurchaseLabel::InitLabel(count);
    // Shows this kind's own faces on the button, for which the count must already be set.
    HandleLabel();
}

// The first take is free and the later ones go through an ad: a limit of 3 means one free take and
// two by ad.
void TimedItemRVPurchaseLabel::TryGetItem() {
    if (IsAtLimit()) return LogLimit();
    if (currentAmount == 0) return GiveReard();
    ShowRewardedForItem();
}

// The press itself grants nothing; the reward is given by the callback passed here. Without an ad
// manager nothing happens.
void TimedItemRVPurchaseLabel::ShowRewardedForItem() {
    if (const auto ads = AdManager::Instance())
        ads->ShowRewarded({this, &TimedItemRVPurchaseLabel::GiveReard}, {}, RewardedAdType::TimedItemClaim);
}

// Serves both the free take and the ad's callback. The count is raised before the event goes out,
// so a listener that reads it sees this take included.
void TimedItemRVPurchaseLabel::GiveReard() {
    currentAmount += 1;
    GiveItem();
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Invoke();
    HandleLabel();
}

void TimedItemRVPurchaseLabel::HandleLabel() {
    TimedItemPurchaseLabel::HandleLabel();
    const bool atLimit = IsAtLimit();
    // Exactly one of the three faces is active. With a limit of 3, a count of 0 shows the free
    // one, 1 and 2 the advert, and 3 the claimed one. The test of the limit also keeps an item
    // with a limit of 0 from looking free.
    const bool isFree = !atLimit && currentAmount == 0;
    freeLabelTransform->SetActive(isFree);
    rvLabelTransform->SetActive(!atLimit && currentAmount > 0);
    button->SetColor(isFree ? kit::FreeColor : Theme::Blue);
    claimedLabel->SetActive(atLimit);
    exclamationMark->ToggleExlamation(!atLimit);
}

void TimedItemIAPPurhcaseLabel::TryGetItem() {
    if (IsAtLimit()) return LogLimit();
    GiveReward();
}

void TimedItemIAPPurhcaseLabel::GiveReward() {
    currentAmount += 1;
    if (isPack) {
        // The rewards are gathered first so that the panel shows the whole pack at once, with the
        // same scaled amounts that were added.
        std::vector<GrantedItem> shown;
        for (const TimedItemPurchaseLabelRewards& reward : rewards) {
            const int amount = Scaled(reward.itemAmount, cardBonusMultiplier);
            Log::Info("Giving reward: {} Amount: {}", EnumName(reward.currencyType), amount);
            CurrencyManager::Instance()->AddCurrency(reward.currencyType, amount, Source("reward"));
            shown.push_back(GrantedItem::Of(reward.currencyType, amount));
        }
        if (const auto panel = RewardsPanel::Instance()) panel->DisplayRewards(shown);
    } else {
        GiveItem();
    }
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Invoke();
    HandleLabel();
}

namespace {

template <class Kind>
Kind& NewLabel(Node& parent, const TimedShopItem& item) {
    Image& card = kit::Named("TimedItem", kit::Card(parent, Theme::White, At::Size(200, 290)));
    auto& label = card.node().Add<Kind>();
    label.timePeriod = item.timePeriod;
    // Only an offer that lists rewards counts as a pack; one with an empty list is treated as a
    // single item.
    label.isPack = item.kind == TimedItemKind::Offer && !item.rewards.empty();
    label.itemType = item.itemType;
    label.itemAmount = item.itemAmount;
    label.packType = item.packType;
    label.rewards = item.rewards;
    label.maxAmount = item.maxAmount;
    // The title keeps clear of the card's outline and rounded corners.
    constexpr float TitleMargin = Theme::Outline + 8;
    label.itemTypeText = kit::InkLabel(card, "", 24, At::TopStrip(64, 8, TitleMargin, TitleMargin));
    // Left without a sprite here, as the icon is set when the display is built, and only for a
    // single item.
    label.itemTypeImage = kit::Icon(card, "", At::Center(80, 80, 0, 24));
    label.itemAmountText = kit::InkLabel(card, "", 30, At::Center(160, 36, 0, -28));
    label.rewardsParent = kit::Area(card, "Pack", At::Center(160, 160, 0, 13));
    return label;
}

kit::TileButton& TakeButton(TimedItemPurchaseLabel& label, std::string text, Color color) {
    auto& button = kit::Named("Take", kit::Button(label, std::move(text), color, At::Bottom(170, 68, 0, 12)));
    label.button = button;
    // Bound once through the base class, so a press runs the take method of the label's own kind.
    button.onClickBound.Add(label, &TimedItemPurchaseLabel::TryGetItem);
    return button;
}

}  // namespace

TimedItemPurchaseLabel& BuildTimedItemPurchaseLabel(Node& parent, const TimedShopItem& item) {
    switch (item.kind) {
        case TimedItemKind::Gem: {
            auto& label = NewLabel<TimedItemGemPurhcaseLabel>(parent, item);
            label.gemCost = item.gemCost;
            // The button's own text doubles as the cost line, so it starts empty and is written by
            // `ShowCost`.
            label.gemCostText = TakeButton(label, "", Theme::Green).label;
            return label;
        }
        case TimedItemKind::RewardedAd: {
            auto& label = NewLabel<TimedItemRVPurchaseLabel>(parent, item);
            kit::TileButton& button = TakeButton(label, "", Theme::Blue);
            // The free, advert and claimed faces all lie on the same button; `HandleLabel` later
            // leaves one of them active.
            label.freeLabelTransform = kit::Label(button, "FREE", 30, At::Fill()).node();
            Node& advert = kit::Area(button, "Advert", At::Fill());
            kit::Icon(advert, "ad", At::Left(44, 44, 14));
            kit::Label(advert, "Watch", 28, At::Fill(56, 8, 0, 0));
            label.rvLabelTransform = advert;
            label.claimedLabel = kit::Label(button, "Claimed", 28, At::Fill()).node();
            label.exclamationMark = kit::Badge(label, At::TopRight(34, 34, -8, -8));
            return label;
        }
        // Offers leave the switch and are built below it.
        case TimedItemKind::Offer: break;
    }
    auto& label = NewLabel<TimedItemIAPPurhcaseLabel>(parent, item);
    TakeButton(label, "Take", Theme::Gold);
    return label;
}

}  // namespace qs
