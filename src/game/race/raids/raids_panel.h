#pragma once

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"
#include "game/race/raids/raid_rules.h"
#include "game/race/raids/raid_save_data.h"

namespace qs {

enum class PreviligeCardType;
enum class PreviligeCardRarity;
class RaidsPage;

/// The raids hub: it keeps each raid's difficulty and tickets, and opens the page of the Raids tab. Every change is
/// saved at once.
class RaidsPanel : public MonoSingleton<RaidsPanel> {
public:
    static constexpr const char* RAID_DATA_KEY = "RaidSaveData";

    bool isPanelOpen = false;
    /// Once, when the page is first built, for other entries of its lists.
    Event<RaidsPage&> OnPageBuilt;

    /// Tickets are topped up here, so a day that ends within a scene counts from the next one.
    void Init();

    int GetRaidDifficultyLevel(RaidType raidType) const;
    void IncrementRaidDifficultyLevel(RaidType raidType);
    /// Read them before raising the difficulty: only the level reached pays a badge.
    RaidRewards GetRaidRewards(RaidType raidType, int difficulty) const;
    /// For the level reached.
    int GetRecommendedBattlePower(RaidType raidType) const;

    int GetRaidTickets(RaidType raidType) const;
    /// Does nothing without one.
    void UseRaidTicket(RaidType raidType);
    void AddRaidTickets(RaidType raidType, int count);
    int GetDailyTicketQuota(RaidType raidType) const;

    /// Whether a raid other than the tower is unlocked and has a ticket.
    bool AreAnyRaidsAvailable() const;
    /// The same for the tower, or the mine and its pickaxes.
    bool AreAnyChallengesAvailable() const;
    /// Brings the badges of the hub's tab up to date.
    void HandleExclamation() const;

    /// Page 1 holds the challenges; any other index shows the raids.
    void OpenPanel(int pageIndex);
    void OpenPage(int pageIndex);
    void ClosePanel();
    void InitLabels();
    void OnClickFundPanelButton();

private:
    void LoadRaidData();
    void SaveRaidData() const;
    void CheckAndUpdateDailyTickets();
    void HandleOnPriviligeCardPurchased(PreviligeCardType cardType, PreviligeCardRarity rarity);
    bool IsAvailable(const RaidData& raid) const;

    RaidSaveData raidSaveData;
    /// Of every raid but the tower.
    int dailyTicketQuota_ = 2;
    /// Built when it is first opened.
    Ref<RaidsPage> page_;
};

/// Whether the current era has reached the raid's.
bool IsRaidUnlocked(const RaidData& raid);

}  // namespace qs
