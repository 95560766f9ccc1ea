#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_schedule.h"

namespace qs {

/// The player's action that advances a quest.
enum class GachaQuestObjectiveType : std::uint8_t {
    None,
    ActivateBlessings,
    OpenRareChest,
    OpenEpicChest,
    WinOrQuickWinRaids,
    OpenMounthChests,
    OpenPetEgs,
    MakePrestiges,
    CompleteEra,
};
BOOST_DESCRIBE_ENUM(GachaQuestObjectiveType, None, ActivateBlessings, OpenRareChest, OpenEpicChest, WinOrQuickWinRaids,
                    OpenMounthChests, OpenPetEgs, MakePrestiges, CompleteEra)

/// Where a quest's go button leads; None has no button.
enum class GachaQuestGoTarget {
    None,
    BlessingPanel,
    ShopPanel,
    RaidPanel,
    MounthPanel,
    PetPanel,
    PrestigePanel,
    MainScreen,
};
BOOST_DESCRIBE_ENUM(GachaQuestGoTarget, None, BlessingPanel, ShopPanel, RaidPanel, MounthPanel, PetPanel, PrestigePanel,
                    MainScreen)

struct GachaQuestMission {
    /// Every "*" shows the target.
    std::string MissionDescription;
    /// Read as at least 1.
    int TargetAmount = 1;
    GachaQuestObjectiveType ObjectiveType = GachaQuestObjectiveType::None;
    GachaQuestGoTarget GoTarget = GachaQuestGoTarget::None;
    /// Items are named by their currency; amounts pair with them.
    std::vector<CurrencyType> Rewards;
    std::vector<int> RewardAmounts;

    int EffectiveTarget() const { return TargetAmount < 1 ? 1 : TargetAmount; }
};
BOOST_DESCRIBE_STRUCT(GachaQuestMission, (),
                      (MissionDescription, TargetAmount, ObjectiveType, GoTarget, Rewards, RewardAmounts))

/// The quests of one kind of gacha event. A row of assets/data/gacha_quests.json.
struct GachaQuestConfig {
    GachaEventType EventType = GachaEventType::Default;
    std::vector<GachaQuestMission> Missions;
};
BOOST_DESCRIBE_STRUCT(GachaQuestConfig, (), (EventType, Missions))

std::span<const GachaQuestConfig> AllGachaQuests();

namespace GachaQuests {
/// "gacha_quest_17_0_3"
std::string BuildKeyPrefix(const GachaEventConfig* config, int weekIndex);
/// Pairs up to the shorter list, without those that pay nothing.
std::vector<std::pair<CurrencyType, int>> Rewards(const GachaQuestMission& mission);
}  // namespace GachaQuests

/// The progress and claims of each quest of the event week it is bound to, one stored int each. Nothing advances in
/// race mode.
class GachaQuestDataManager final : public MonoSingleton<GachaQuestDataManager> {
public:
    /// Binds it to an event week, with the quest table of the event's kind unless another is given.
    void Init(ConfigRow<GachaEventConfig> config, int weekIndex, ConfigRow<GachaQuestConfig> questConfigOverride = {});
    /// The table of that kind in `AllGachaQuests`; none when the kind has none.
    static ConfigRow<GachaQuestConfig> GetQuestConfig(GachaEventType eventType);
    ConfigRow<GachaEventConfig> EventConfig() const { return _eventConfig; }
    ConfigRow<GachaQuestConfig> QuestConfig() const { return _questConfig; }
    int WeekIndex() const { return _weekIndex; }

    int GetMissionCount() const;
    const GachaQuestMission* GetMission(int index) const;
    int GetTargetAmount(int index) const;
    int GetProgress(int index);
    void SetProgress(int index, int value, bool saveNow);
    /// The sum before it is held to the target; 0 in race mode.
    int AddProgress(int index, int delta, bool saveNow);
    /// Every quest of that objective; how many there were.
    int AddProgressByObjective(GachaQuestObjectiveType type, int delta, bool saveNow);
    /// For developers: progress that is not stored. Nothing in the game calls it.
    int AddProgressTest(GachaQuestObjectiveType type, int delta) { return AddProgressByObjective(type, delta, false); }
    bool IsMissionCompleted(int index);
    bool IsMissionClaimed(int index);
    void SetMissionClaimed(int index, bool claimed, bool saveNow);
    bool CanClaim(int index) { return IsMissionCompleted(index) && !IsMissionClaimed(index); }
    /// This and the one below are for a quest row that shows a bar; nothing in the game calls them yet.
    int GetRemaining(int index);
    float GetProgress01(int index);
    bool HasAnyCompletedUnclaimed();
    bool HasAnyClaimable() { return HasAnyCompletedUnclaimed(); }
    /// Nothing in the game asks yet.
    bool HasAnyIncomplete();
    /// Nothing in the game asks yet.
    bool HasAnyGoActionAvailable();
    /// Nothing in the game asks yet.
    bool HasAnyActionAvailable() { return HasAnyCompletedUnclaimed() || HasAnyGoActionAvailable(); }

    std::string GetProgressKey(int index);
    std::string GetClaimKey(int index);
    /// This and the two below are for tools and testers; nothing in the game calls them, as a new week reads fresh
    /// keys.
    void ClearMissionDataForCurrent();
    void ClearMissionDataForEvent(const GachaEventConfig* config, int weekIndex);
    void ReloadCaches();
    static bool TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& weekIndex);

private:
    void EnsureCaches();

    ConfigRow<GachaEventConfig> _eventConfig;
    ConfigRow<GachaQuestConfig> _questConfig;
    int _weekIndex = 0;
    std::string _keyPrefix;
    std::vector<int> _progressCache;
    std::vector<bool> _claimCache;
};

/// Turns the game's events into quest progress of the first open event, also while its panel was never opened.
class GachaQuestEventCallbacks final : public MonoSingleton<GachaQuestEventCallbacks> {
public:
    /// After the currencies have started, which read 0 before.
    void TakePetEggBaseline();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnCurrencyCountChanged();
    void AddObjectiveProgress(GachaQuestObjectiveType type, int delta);

    int _cachedPetEggCount = -1;
};

}  // namespace qs
