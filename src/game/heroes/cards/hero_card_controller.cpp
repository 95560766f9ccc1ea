/*
 * Draws one hero's card in the collection from three pieces of state: its card state, its neon and
 * whether it looks equipped. Methods change these fields and then call Refresh, which redraws
 * everything, so no element is updated on its own. A click is broadcast through HeroEvents and
 * cards react to it by their own hero's id, which is how lighting one card puts out another.
 */
#include "game/heroes/cards/hero_card_controller.h"

#include <fmt/format.h>

#include "engine/base/number_text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/util/texts.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

constexpr Color EquipColor = Theme::Gold;
constexpr Color UnequipColor = Theme::Blue;
constexpr Color NotOwnedColor = Color::Hex(0x5d5c8c);

}  // namespace

void HeroCardController::Init() {
    view_.cardButton->onClickBound.Add(this, &HeroCardController::ClickCardButton);
    TheEvents<HeroEvents>().OnHeroCardClick.Add(this, &HeroCardController::HandleOnHeroCardClick);
    TheEvents<HeroEvents>().OnHeroSkillUpgraded.Add(this, &HeroCardController::Refresh);
}

// Becoming Active drops the name of the hero to unlock first, as an owned card has no use for it.
// Both paths end in a Refresh, but None also clears the equipped look through CloseNeons.
void HeroCardController::SwitchState(CardStateTypes state, CardStateNeonTypes neon) {
    cardStateTypes = state;
    cardStateNeonTypes = neon;
    if (state == CardStateTypes::Active) unlockFirstName_.reset();
    if (neon == CardStateNeonTypes::None) return CloseNeons();
    Refresh();
}

void HeroCardController::SetUnlockFirstlyInfo(std::string previousHeroName) {
    unlockFirstName_ = std::move(previousHeroName);
    Refresh();
}

// The card lights its own neon before the event goes out. The handler then runs for this card too
// and must leave that neon alone.
void HeroCardController::ClickCardButton() {
    const bool isOwned = cardStateTypes == CardStateTypes::Active;
    SwitchState(cardStateTypes, isOwned ? CardStateNeonTypes::ActiveNeon : CardStateNeonTypes::DeactiveNeon);
    TheEvents<HeroEvents>().OnHeroCardClick.Invoke(cardStateTypes, heroID_);
}

// The slots are asked about this card's hero, not the clicked one, so an equipped card turns to
// the equipped look whichever card was clicked. Otherwise a click on another card puts this one's
// neon out. A click on this card while it is not equipped matches neither branch and keeps the
// neon just lit.
void HeroCardController::HandleOnHeroCardClick(CardStateTypes, int heroID) {
    if (HeroesPanel::Instance()->Slots().Holds(heroID_)) {
        looksEquipped_ = true;
        Refresh();
    } else if (heroID != heroID_) {
        CloseNeons();
    }
}

void HeroCardController::CloseNeons() {
    cardStateNeonTypes = CardStateNeonTypes::None;
    looksEquipped_ = false;
    Refresh();
}

// The roster has to know heroID_, as the result is used without a check.
void HeroCardController::Refresh() {
    const HeroData& hero = *GetRosterHero(heroID_);
    const bool isOwned = cardStateTypes == CardStateTypes::Active;
    const bool isUnlocking = cardStateTypes == CardStateTypes::CurrentlyUnlock;

    // The equipped look wins over the owned colour, and both win over the colour for heroes not
    // owned.
    view_.bgImage->color = looksEquipped_ ? EquipColor : isOwned ? UnequipColor : NotOwnedColor;
    view_.neon->node().SetActive(cardStateNeonTypes != CardStateNeonTypes::None);
    view_.neon->color = cardStateNeonTypes == CardStateNeonTypes::ActiveNeon ? Theme::Yellow : Theme::White;
    view_.heroImage->sprite = hero.Icon;
    // The hero being unlocked keeps its colours although it still shows the lock; other heroes not
    // owned are greyed.
    view_.heroImage->greyed = !isOwned && !isUnlocking;
    view_.heroNameTMP->SetText(hero.Name);
    view_.levelPlate->SetActive(isOwned);
    view_.levelNumberTMP->SetText(std::to_string(GetShownHeroLevel(hero)));
    view_.lockIcon->SetActive(!isOwned);
    view_.currentlyUnlockingTMP->node().SetActive(isUnlocking);
    view_.noteTMP->SetText(NoteText(hero));
    // One bar serves two counts, scrolls for an owned hero and unlock cards for the one in
    // progress. The two states exclude each other, so only one of the calls below fills it.
    view_.slider->node().SetActive(isOwned || isUnlocking);
    if (isOwned) ShowScrollCount(hero);
    if (isUnlocking) ShowUnlockCount(hero);
}

void HeroCardController::ShowScrollCount(const HeroData& hero) {
    view_.sliderIcon->sprite = "scroll";
    // The bar counts towards the next step's price; a finished track has none, and says so as its upgrade button does.
    if (IsTrackFinished(hero)) {
        // A value of 1 out of 1 draws the bar full without needing a price.
        view_.slider->SetMaxValue(1);
        view_.slider->SetValue(1);
        view_.slider->label->SetText("MAX");
        return;
    }
    // An empty price list gives a cost of 0 instead of being indexed.
    const float cost = hero.NeedCardCounts.empty() ? 0 : ClampedAt(hero.NeedCardCounts, GetHeroProgress(hero));
    const int scrolls = Balance(CurrencyType::Scroll);
    view_.slider->SetMaxValue(cost);
    view_.slider->SetValue(static_cast<float>(scrolls));
    // The label shows the whole balance even above the price, so 30 scrolls against a cost of 20
    // read "30 / 20".
    view_.slider->label->SetText(fmt::format("{} / {}", scrolls, NumberText(cost)));
}

void HeroCardController::ShowUnlockCount(const HeroData& hero) {
    const int cards = Balance(CurrencyType::HeroUnlockCard);
    view_.sliderIcon->sprite = "hero_unlock_card";
    view_.slider->SetMaxValue(static_cast<float>(hero.unlockCardCount));
    view_.slider->SetValue(static_cast<float>(cards));
    view_.slider->label->SetText(Extentions::ToShortString(cards, 2) + " / " +
                                 Extentions::ToShortString(hero.unlockCardCount, 1));
}

// The order of the tests decides the note: only a card in the Buy state gets past the first two,
// and the hero to unlock first takes precedence over the price in gems.
std::string HeroCardController::NoteText(const HeroData& hero) const {
    if (cardStateTypes == CardStateTypes::ComingSoon) return "Coming Soon";
    if (cardStateTypes != CardStateTypes::Buy) return "";
    if (unlockFirstName_) return UnlockFirstText(*unlockFirstName_);
    return SpriteTag(TextSprite::Gems) + Extentions::ToShortString(PriceToUnlock(hero, 0).gems, 1);
}

}  // namespace qs
