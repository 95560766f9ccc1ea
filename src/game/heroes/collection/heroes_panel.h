#pragma once

#include <vector>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/heroes/collection/equip_slots.h"
#include "game/heroes/collection/unlock_rules.h"

namespace qs {

class HeroPage;

/// Owns the hero collection: the equip slots, and every unlock and upgrade. `HeroPage` shows it, and is built when it
/// is first needed.
class HeroesPanel : public MonoSingleton<HeroesPanel> {
public:
    /// The timeline from which the page shows its heroes.
    static constexpr int UnlockTimelineIndex = 1;
    /// Comes with the premium season pass.
    static constexpr int PassHeroIndex = 1;

    /// The premium pass is owned, and with it the second slot.
    bool haveBattlePass = false;

    void InitData();
    void InitUI();
    /// Only in the normal game mode.
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }
    /// None until it is built.
    Ref<HeroPage> Page() const { return page_; }

    /// The hero whose card is selected on the page, or else that of the first slot; null without either.
    const HeroData* GetCurrentHero() const;
    // Null for an empty slot.
    const HeroData* GetEquippedHeroData() const;
    const HeroData* GetSecondEquippedHeroData() const;
    const EquipSlots& Slots() const { return slots_; }
    UnlockOrder Order() const;
    /// The heroes of this era or earlier whose next step the scrolls would pay for.
    /// Nothing in the game asks for the list yet; tests do.
    std::vector<int> CheckAvailableUpgradeHeroes() const;

    /// Does nothing unless the slot accepts that hero.
    void Equip(EquipSlot slot, int heroID);
    /// Without the pass, empties the second slot.
    void CheckSecondSlotHaveBattlePass();

    /// Pays for a hero; false, with nothing spent, when the balances are short.
    bool TryUnlock(const HeroData& hero, UnlockPrice price);
    /// Not while it is coming soon, nor before its era.
    bool IsTrainable(const HeroData& hero) const;
    bool CanUpgrade(const HeroData& hero) const;
    /// Buys the next step of its track, if it can.
    bool TryUpgrade(const HeroData& hero);

private:
    void LoadSlots();
    void SaveSlots() const;
    void MarkUnlocked(int heroID);
    void ReportUpgrade(int heroID, int progress) const;
    void HandleOnCurrencyCountChangedByType(CurrencyType type, int amount);
    void HandleOnBattlePassPurchased();

    Ref<HeroPage> page_;
    EquipSlots slots_;
    int currentEraIndex = 0;
    /// The hero cards last gained, until the page has shown them.
    int heroUnlockCardCount = 0;
    bool isDataInitialized = false;
    bool isPanelOpen = false;
};

}  // namespace qs
