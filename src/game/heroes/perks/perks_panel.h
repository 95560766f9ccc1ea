#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"
#include "game/heroes/perks/perks_layout.h"

namespace qs {

struct HeroData;

/// Shows one hero's skill cards, and sells its perma cards, of which the chosen one starts every run.
class PerksPanel : public MonoSingleton<PerksPanel> {
public:
    Event<> OnPermaCardBought;

    static bool CanHeroPurchaseAnyPermaCard(int heroId);

    /// Opens on the skills tab.
    void Open(int heroID);
    /// Fades out, and leaves the currency bar to whoever comes next.
    void Close();

private:
    void BuildView();
    void Initialize(int heroID);
    void OnClickPerksPanelCloseButton();
    void ShowSkillsTab();
    void ShowPermaTab();

    /// Brings a card into focus.
    void PermaSkillCardButtonClick(int index);
    void ShowPermaCards();
    void ShowOffer();
    void BuyFocusedCard();
    void EquipFocusedCard();
    const HeroData& Hero() const;

    PerksView view_;
    std::vector<Ref<SkillCard>> permaSkillCards;
    int currentHeroID = -1;
    /// The perma card that the two buttons are about, or -1.
    int focused_ = -1;
};

}  // namespace qs
