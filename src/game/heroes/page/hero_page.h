#pragma once

#include <vector>

#include "game/heroes/collection/equip_slots.h"
#include "game/heroes/collection/unlock_rules.h"
#include "game/heroes/page/hero_page_layout.h"

namespace qs {

class HeroCardController;

/// The first page of the crew tab: the cards of all heroes, and above them the selected one with what can be done to
/// it. The doing is left to `HeroesPanel`.
class HeroPage : public Component {
public:
    /// Selects the hero of the first slot, if any.
    void Build();
    void Show();
    void Hide();

    /// Celebrates what was just granted with a hero, and selects it.
    void PresentUnlocked(int heroID, HeroGrant grant = HeroGrant::Unlock);
    void ShowSlots();

    /// Null while no card is selected.
    const HeroData* GetCurrentHero() const;
    const HeroPageView& View() const { return view_; }
    HeroCardController& Card(int heroID) const;

private:
    void BindButtons();
    void BuildCards();
    void SetCardState(int heroID);
    void OnHeroCardClick(CardStateTypes state, int heroID);
    CardStateTypes SelectedState() const;

    /// All that depends on the balances.
    void ShowPrices();
    void SetUpgradeButton(const HeroData& hero);
    void SetUnlockButtons(const HeroData& hero);
    void SetPerksButton(const HeroData& hero);

    void OnUpgradeClick();
    void OnUnlockClick();
    void OnBuyClick();
    void OnSlotClick(EquipSlot slot);

    HeroPageView view_;
    std::vector<Ref<HeroCardController>> heroCardControllers;
    int selectedHeroCardIndex = -1;
};

}  // namespace qs
