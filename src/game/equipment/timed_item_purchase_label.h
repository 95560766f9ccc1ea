#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/scene/node.h"
#include "game/core/currency/currency_type.h"
#include "game/core/time/timed_offer_rules.h"
#include "game/ui/kit/controls.h"

namespace qs {

class ExclamationMark;
class Image;
class Text;

/// Only its name is shown, in a pack's title.
enum class PackType { Super, Mega, Ultra };
BOOST_DESCRIBE_ENUM(PackType, Super, Mega, Ultra)

/// One entry of a pack.
struct TimedItemPurchaseLabelRewards {
    int itemAmount = 0;
    CurrencyType currencyType{};
};
BOOST_DESCRIBE_STRUCT(TimedItemPurchaseLabelRewards, (), (itemAmount, currencyType))

/// How an item is taken: for gems, free once a period and then for an advert, or as an offer taken on its button.
enum class TimedItemKind { Gem, RewardedAd, Offer };
BOOST_DESCRIBE_ENUM(TimedItemKind, Gem, RewardedAd, Offer)

/// One authored item of a timed shop, a row of the shop's table.
struct TimedShopItem {
    TimedItemKind kind = TimedItemKind::Offer;
    TimePeriod timePeriod{};
    CurrencyType itemType{};
    int itemAmount = 0;
    /// Only an offer is a pack, of these instead of the single item.
    std::vector<TimedItemPurchaseLabelRewards> rewards;
    PackType packType{};
    /// Takes in each period.
    int maxAmount = 3;
    /// For the gem kind.
    int gemCost = 0;
};
BOOST_DESCRIBE_STRUCT(TimedShopItem, (),
                      (kind, timePeriod, itemType, itemAmount, rewards, packType, maxAmount, gemCost))

/// The Pets card multiplies what every timed shop item shows and gives.
int TimedItemBonusMultiplier();
/// "Daily Gems\n<size=20>(2/3)</size>", or "Weekly Mega Pack\n..." for a pack.
std::string TimedItemTitle(TimePeriod period, const std::string& name, bool isPack, int left, int maxAmount);
/// Where box `index` of a pack of `count` stands: in rows of two from the bottom, an odd last one alone in the middle.
Vec2 PackBoxPosition(int index, int count);

/// One item of a timed shop: an amount of a currency, or a pack of several, that may be taken a few times in each day,
/// week or month. The shop hands it its count of the period when it opens, and stores the counts whenever one is
/// taken (`OnTimedOfferPurchased`).
class TimedItemPurchaseLabel : public Component {
public:
    TimePeriod timePeriod{};
    bool isPack = false;
    CurrencyType itemType{};
    int itemAmount = 0;
    PackType packType{};
    std::vector<TimedItemPurchaseLabelRewards> rewards;
    Ref<Node> rewardsParent;
    /// Takes in each period.
    int maxAmount = 3;
    /// Taken in the current period; the shop hands it over when it opens.
    int currentAmount = 0;

    Ref<Image> itemTypeImage;
    Ref<Text> itemAmountText;
    Ref<Text> itemTypeText;
    Ref<kit::TileButton> button;
    int cardBonusMultiplier = 1;
    bool isInitialized = false;

    virtual void InitLabel(int count);
    /// The button's tap.
    virtual void TryGetItem() {}
    virtual void HandleLabel();
    void HandleItemTypeText();

protected:
    bool IsAtLimit() const;
    /// Never below 0: a stored count may lie above a limit that was lowered since.
    int TakesLeft() const;
    /// Gives the single item and shows it.
    void GiveItem();
    /// "Daily_timed_item_reward"
    std::string Source(const char* what) const;

private:
    void BuildDisplay();
};

/// Paid with gems; short of them, the gem offers come up.
class TimedItemGemPurhcaseLabel final : public TimedItemPurchaseLabel {
public:
    Ref<Text> gemCostText;
    int gemCost = 0;

    void InitLabel(int count) override;
    void TryGetItem() override;

private:
    /// The price, greyed while the gems fall short, or "Sold Out" once the period's takes are used up.
    void ShowCost();

    bool watchesGems_ = false;
};

/// Free for the first take of a period, then for an advert each.
class TimedItemRVPurchaseLabel final : public TimedItemPurchaseLabel {
public:
    Ref<Node> rvLabelTransform;
    Ref<Node> freeLabelTransform;
    /// In place of both once the period's takes are used up.
    Ref<Node> claimedLabel;
    Ref<ExclamationMark> exclamationMark;

    void InitLabel(int count) override;
    void TryGetItem() override;
    void HandleLabel() override;
    void GiveReard();
    void ShowRewardedForItem();
};

/// An offer: its button takes it, at once. Nothing costs money.
class TimedItemIAPPurhcaseLabel final : public TimedItemPurchaseLabel {
public:
    void TryGetItem() override;
    void GiveReward();
};

/// An item card of the kind that the row names, for a shop's list.
TimedItemPurchaseLabel& BuildTimedItemPurchaseLabel(Node& parent, const TimedShopItem& item);

}  // namespace qs
