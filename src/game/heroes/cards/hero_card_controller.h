#pragma once

#include <optional>
#include <string>

#include "game/heroes/cards/hero_card_layout.h"
#include "game/heroes/collection/unlock_rules.h"

namespace qs {

enum class CardStateNeonTypes { None, ActiveNeon, DeactiveNeon };

/// One hero's card on the hero page. Its look follows from its state, which the page decides; a tap selects the hero.
class HeroCardController : public Component {
public:
    HeroCardController(const HeroCardView& view, int heroID) : view_(view), heroID_(heroID) {}

    void Init();

    void SwitchState(CardStateTypes state, CardStateNeonTypes neon);
    CardStateTypes GetCardStateStype() const { return cardStateTypes; }
    /// A card to be bought then names that hero in place of its price.
    void SetUnlockFirstlyInfo(std::string previousHeroName);
    /// Does what a tap does.
    void ClickCardButton();
    /// Shows the balances and the hero's record as they are now.
    void Refresh();

    const HeroCardView& View() const { return view_; }

private:
    void HandleOnHeroCardClick(CardStateTypes state, int heroID);
    void CloseNeons();
    void ShowScrollCount(const HeroData& hero);
    void ShowUnlockCount(const HeroData& hero);
    std::string NoteText(const HeroData& hero) const;

    HeroCardView view_;
    int heroID_;
    CardStateTypes cardStateTypes = CardStateTypes::None;
    CardStateNeonTypes cardStateNeonTypes = CardStateNeonTypes::None;
    std::optional<std::string> unlockFirstName_;
    bool looksEquipped_ = false;
};

}  // namespace qs
