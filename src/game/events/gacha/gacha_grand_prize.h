#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/core/rarity.h"
#include "game/events/gacha/gacha_schedule.h"

namespace qs {

/// What a grand prize grants; not numbered as the growth shop's offers are.
enum class GachaGrandPrizeItemType { MountCard, PetCard, Gear, Energy, Gem, EpicChestKey };
BOOST_DESCRIBE_ENUM(GachaGrandPrizeItemType, MountCard, PetCard, Gear, Energy, Gem, EpicChestKey)

/// One grand prize, bought with the event's coins from a weekly stock. Mounts, pets and gear are named by their ids
/// (-1 for none); energy, gems and chest keys by the currency of `RewardItem`.
struct GachaGrandPrize {
    /// Shown and reported; the asset's own name when empty.
    std::string Name;
    /// A week's purchases; 0 or less is no limit.
    int PurchaseLimit = 0;
    /// 0 or less is free.
    int PriceCount = 0;
    CurrencyType PriceCurrencyType = CurrencyType::GachaCoin;
    /// The inline sprite before the price.
    int PriceSpriteIndex = 38;
    GachaGrandPrizeItemType gachaGrandPrizeItemType = GachaGrandPrizeItemType::MountCard;
    int MountData = -1;
    int MountCardAmount = 1;
    int PetData = -1;
    int PetCardAmount = 1;
    int GearData = -1;
    Rarity GearRarity{};
    std::optional<CurrencyType> RewardItem;
    int RewardAmount = 1;

    /// Mount or pet cards, else `RewardAmount`; a gear prize gives one item whatever it says.
    int GetItemRewardAmount() const;
};
BOOST_DESCRIBE_STRUCT(GachaGrandPrize, (),
                      (Name, PurchaseLimit, PriceCount, PriceCurrencyType, PriceSpriteIndex, gachaGrandPrizeItemType,
                       MountData, MountCardAmount, PetData, PetCardAmount, GearData, GearRarity, RewardItem,
                       RewardAmount))

/// The grand prizes of one kind of gacha event. A row of assets/data/gacha_grand_prizes.json.
struct GachaGrandPrizeConfig {
    GachaEventType EventType = GachaEventType::Default;
    std::vector<GachaGrandPrize> gachaGrandPrizes;
};
BOOST_DESCRIBE_STRUCT(GachaGrandPrizeConfig, (), (EventType, gachaGrandPrizes))

std::span<const GachaGrandPrizeConfig> AllGachaGrandPrizes();

namespace GachaGrandPrizes {
/// "gacha_grand_prize_17_0_12"
std::string BuildRemainingKeyPrefix(const GachaEventConfig* config, int weekIndex);
/// "Limit: 2/3", or nothing for a prize without a limit.
std::string LimitText(const GachaGrandPrize& prize, int remaining);
/// "<voffset=-5><sprite=38></voffset> x40"
std::string PriceText(const GachaGrandPrize& prize);
}  // namespace GachaGrandPrizes

class GachaGrandPrizeDataManager;
namespace GachaGrandPrizes {
/// Some prize with stock left whose price the player has: the badges' question.
bool HasAffordable(GachaGrandPrizeDataManager& data);
}  // namespace GachaGrandPrizes

/// The stock left of each limited grand prize in the event week it is bound to, one stored int each.
class GachaGrandPrizeDataManager final : public MonoSingleton<GachaGrandPrizeDataManager> {
public:
    /// Binds it to an event week, with the prize table of the event's kind unless another is given.
    void Init(ConfigRow<GachaEventConfig> config, int weekIndex, ConfigRow<GachaGrandPrizeConfig> configOverride = {});
    /// The table of that kind in `AllGachaGrandPrizes`; none when the kind has none.
    static ConfigRow<GachaGrandPrizeConfig> GetGrandPrizeConfig(GachaEventType type);
    ConfigRow<GachaGrandPrizeConfig> Config() const { return _grandPrizeConfig; }
    std::string GetRemainingKey(int index);
    int GetItemCount() const;
    const GachaGrandPrize* GetItem(int index) const;
    int GetPurchaseLimit(int index) const;
    bool HasPurchaseLimit(int index) const { return GetPurchaseLimit(index) > 0; }
    int GetRemainingCount(int index);
    /// Nothing in the game shows it yet.
    int GetPurchasedCount(int index);
    void SetRemainingCount(int index, int remaining, bool saveNow);
    bool IsPurchaseAvailable(int index);
    /// False when none is left; a prize without a limit is always bought.
    bool RegisterPurchase(int index, bool saveNow);
    /// Nothing in the game asks yet.
    bool HasAnyPurchasable();
    /// This and the two below are for tools and testers; nothing in the game calls them, as a new week reads fresh
    /// keys.
    void ClearPurchasesForCurrent();
    void ClearPurchasesForEvent(const GachaEventConfig* config, int weekIndex);
    void ReloadRemainingCounts();
    /// Nothing in the game calls it yet.
    static bool TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& weekIndex);

private:
    void LoadRemainingCounts();

    ConfigRow<GachaEventConfig> _config;
    ConfigRow<GachaGrandPrizeConfig> _grandPrizeConfig;
    int _weekIndex = 0;
    std::string _keyPrefix;
    std::vector<int> _remaining;
};

}  // namespace qs
