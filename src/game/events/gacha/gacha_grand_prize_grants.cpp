#include "game/events/gacha/gacha_grand_prize_grants.h"

#include <array>

#include "engine/base/enum_names.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

/// How one kind of prize is granted; a prize of a currency that the table leaves open grants its `RewardItem`.
struct PrizeGrant {
    GrantKind kind;
    std::optional<CurrencyType> currency;
};

/// In the order of `GachaGrandPrizeItemType`.
constexpr std::array<PrizeGrant, EnumCount<GachaGrandPrizeItemType>> PrizeGrants{{
    {GrantKind::MountCard, std::nullopt},
    {GrantKind::PetCard, std::nullopt},
    {GrantKind::Gear, std::nullopt},
    {GrantKind::Currency, CurrencyType::Energy},
    {GrantKind::Currency, CurrencyType::Gems},
    {GrantKind::Currency, std::nullopt},
}};

}  // namespace

std::optional<GrantedItem> GrantedItemOf(const GachaGrandPrize& prize) {
    const auto [kind, currency] = PrizeGrants.at(static_cast<std::size_t>(prize.gachaGrandPrizeItemType));
    const int amount = prize.GetItemRewardAmount();
    switch (kind) {
        case GrantKind::MountCard: return GrantedItem{.kind = kind, .id = prize.MountData, .amount = amount};
        case GrantKind::PetCard: return GrantedItem{.kind = kind, .id = prize.PetData, .amount = amount};
        // One piece, whatever the prize says.
        case GrantKind::Gear: return GrantedItem::Gear(prize.GearData, prize.GearRarity);
        default:
            if (!prize.RewardItem) return std::nullopt;
            return GrantedItem::Of(currency.value_or(*prize.RewardItem), amount);
    }
}

std::string GrantedItemName(const GachaGrandPrize& prize) {
    if (!prize.Name.empty()) return prize.Name;
    const std::optional<GrantedItem> granted = GrantedItemOf(prize);
    return granted ? Grants::NameOf(*granted) : "";
}

}  // namespace qs
