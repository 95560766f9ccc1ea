#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/mono_singleton.h"
#include "game/events/event_packs.h"
#include "game/events/gacha/gacha_schedule.h"

namespace qs {

using GachaPackData = EventPackData;

/// The gift packs of one kind of gacha event. A row of assets/data/gacha_packs.json.
struct GachaPackConfig {
    GachaEventType GachaEventType = GachaEventType::Default;
    std::vector<GachaPackData> Packs;

    // Authoring
    void AutoNamePacks(const std::string& baseName = "Gacha Pack") { EventPacks::AutoNamePacks(Packs, baseName); }
    void CopyRewardsFromFirstPack() { EventPacks::CopyRewardsFromFirstPack(Packs); }
};
BOOST_DESCRIBE_STRUCT(GachaPackConfig, (), (GachaEventType, Packs))

std::span<const GachaPackConfig> AllGachaPacks();

/// The rows of the gift pack panel: pack i is offered as row i.
inline constexpr ButtonType GachaPackRows[] = {ButtonType::Reward, ButtonType::IAP, ButtonType::IAP, ButtonType::IAP};

/// The claims of one event week, one entry a pack.
struct GachaGiftPackClaimSaveData {
    std::vector<int> freeClaimCounts;
    std::vector<int> rewardClaimCounts;
};
BOOST_DESCRIBE_STRUCT(GachaGiftPackClaimSaveData, (), (freeClaimCounts, rewardClaimCounts))

namespace GachaGiftPacks {

/// "gacha_gift_pack_claim_7_0_12": the stable id as a signed number, the event type and the week.
std::string BuildClaimKeyPrefix(const GachaEventConfig* config, int weekIndex);
/// The pack's own row type, else Reward for a pack with a free claim and IAP for the others.
ButtonType ResolveButtonType(ButtonType rowType, const GachaPackData& pack);
/// Entry `packIndex` of the stored record; 0 for anything that cannot be read.
int GetClaimCountFromJson(const std::string& text, int packIndex, bool isFree);

}  // namespace GachaGiftPacks

/// Keeps the gift pack claims of the event week it is bound to, one record a week, and answers the badges' questions
/// also before the panel was ever shown.
class GachaGiftPackPanelDataManager final : public MonoSingleton<GachaGiftPackPanelDataManager> {
public:
    /// Binds it to an event week, with the pack table of the event's kind unless another is given; another week's
    /// counters are dropped and read again when asked.
    void Init(ConfigRow<GachaEventConfig> config, int weekIndex, ConfigRow<GachaPackConfig> packConfigOverride = {});
    /// The table of that kind in `AllGachaPacks`; none when the kind has none.
    static ConfigRow<GachaPackConfig> GetPackConfig(GachaEventType type);
    ConfigRow<GachaEventConfig> Config() const { return _config; }
    /// Nothing in the game asks for it from outside yet.
    ConfigRow<GachaPackConfig> PackConfig() const { return _packConfig; }
    int WeekIndex() const { return _weekIndex; }

    /// The panel's rows; until they are given, every pack's type is derived from the pack.
    void SetButtonTypes(std::vector<ButtonType> types) { _buttonTypes = std::move(types); }
    ButtonType GetButtonType(int index) const;
    int GetPackCount() const;
    const GachaPackData* GetPackData(int index) const;

    bool IsFreeClaimAvailable(int index);
    bool IsRewardClaimAvailable(int index);
    bool IsPurchaseAvailable(int index);
    bool HasRewardRemaining(int index);
    bool CanWatchRewardedAd(int index) const;
    bool IsPackExhausted(int index);
    bool HasAnyFreeClaimable();
    bool HasAnyRewardAdClaimable();
    bool HasAnyPurchasable();
    /// Nothing in the game asks yet: the badge asks the first two above, and nothing asks the third.
    bool HasAnyClaimable() { return HasAnyFreeClaimable() || HasAnyRewardAdClaimable() || HasAnyPurchasable(); }

    EventPacks::Counts GetCounts(int index);
    std::string LimitText(int index);
    void RegisterPackClaim(int index, PackClaimType type);
    /// This and the two below are for tools and testers; nothing in the game calls them, as a new week reads fresh
    /// keys.
    void ReloadClaimCounts();
    void ClearClaimsForCurrent();
    void ClearClaimsForEvent(const GachaEventConfig* config, int weekIndex);
    /// From that week's stored record alone.
    bool HasClaimableForEvent(const GachaEventConfig* config, int weekIndex) const;

    static bool CanWatchRewardedAd(const GachaPackData* pack);

private:
    /// The effective type of pack `index`.
    ButtonType TypeOf(int index) const;
    void EnsurePackClaimCounts();
    void LoadClaimCounts(int packCount);
    void SaveClaimCounts();

    ConfigRow<GachaEventConfig> _config;
    ConfigRow<GachaPackConfig> _packConfig;
    int _weekIndex = 0;
    std::string _claimKeyPrefix;
    std::vector<int> _packFreeClaimCounts;
    std::vector<int> _packRewardClaimCounts;
    std::vector<ButtonType> _buttonTypes;
};

}  // namespace qs
