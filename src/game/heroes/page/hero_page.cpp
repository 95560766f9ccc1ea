/*
 * Runs the hero page from one piece of state, `selectedHeroCardIndex`. A card click arrives at
 * `OnHeroCardClick`, which stores the index and then redraws the preview, track, skill box and
 * prices from it; the other methods read the selection back through `GetCurrentHero` and
 * `SelectedState`. The button handlers hand each upgrade, unlock or equip to `HeroesPanel` and
 * redraw afterwards, either by `ShowPrices` or by clicking the card again. `Build` has to run
 * first, since it fills `view_` and the list of cards that the rest relies on.
 */
#include "game/heroes/page/hero_page.h"

#include <fmt/format.h>

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/util/texts.h"
#include "game/heroes/cards/hero_card_animate_controller.h"
#include "game/heroes/cards/hero_card_controller.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/page/default_skill_box.h"
#include "game/heroes/page/hero_preview.h"
#include "game/heroes/page/hero_tutorial.h"
#include "game/heroes/perks/perks_panel.h"
#include "game/heroes/track/scroll_skill_manager.h"
#include "game/heroes/track/track_rules.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr const char* Unknown = "???";

HeroesPanel& Collection() { return *HeroesPanel::Instance(); }

// Worked out from the cards held at the moment of the call, so the Buy label and the payment in
// `OnBuyClick` follow one rule.
UnlockPrice PriceNow(const HeroData& hero) { return PriceToUnlock(hero, Balance(CurrencyType::HeroUnlockCard)); }

const char* PriceColor(bool isCovered) { return isCovered ? "white" : "red"; }

std::string UpgradeLabel(const HeroData& hero) {
    // A hero still to come never reads MAX, even if its track counts as finished; it goes on to
    // the checks below.
    if (!hero.isComingSoon && IsTrackFinished(hero)) return "MAX";
    const int progress = GetHeroProgress(hero);
    const auto cost = CostOfStep(hero, progress);
    if (!cost || !Collection().IsTrainable(hero)) return Unknown;
    const std::string scrolls = "</color> " + SpriteTag(TextSprite::Scroll) + NumberText(cost->scrolls);
    if (cost->tokens <= 0) return scrolls;
    const bool hasTokens = cost->tokens <= static_cast<float>(Balance(CurrencyType::HeroToken));
    // The colour opened here is closed by the tag that begins `scrolls`, so only the token price
    // can turn red.
    return fmt::format("{}<color={}>{}{}", SpriteTag(TextSprite::HeroToken), PriceColor(hasTokens),
                       NumberText(cost->tokens), scrolls);
}

bool IsTutorialLevel() {
    return CurrentEraIndex() == HeroTutorialEra && LevelManager::Instance()->GetWorldPlayedLevelCount() <= 0;
}

}  // namespace

void HeroPage::Build() {
    const int firstEra = HeroesPanel::UnlockTimelineIndex * EraCountPerTimeline;
    view_ = Instantiate(BuildHeroPage, *UIManager::Instance()->panelsPanel,
                        "Unlocks at " + Extentions::GetTimelineText(firstEra));
    // Decided once per build: no other method of this class switches between the two sections.
    const bool isLocked = CurrentTimelineIndex() < HeroesPanel::UnlockTimelineIndex;
    view_.lockedSection->SetActive(isLocked);
    view_.unlockedSection->SetActive(!isLocked);
    view_.activeOnboardPanel->SetActive(false);
    // Bound before the cards are clicked below, or `OnHeroCardClick` would miss the selection that
    // this method makes itself.
    BindButtons();
    BuildCards();
    ShowSlots();
    // The second slot goes first, so that the first slot has the last word: with hero 2 in the
    // first and hero 5 in the second, the page ends on hero 2.
    for (const int equipped : {Collection().Slots().second, Collection().Slots().first}) {
        if (equipped != EquipSlots::Empty) Card(equipped).ClickCardButton();
    }
    view_.page.root->SetActive(false);  // whenever it is closed, so that the figure on it rests
}

void HeroPage::BindButtons() {
    view_.upgradeButton->onClick.Add(this, &HeroPage::OnUpgradeClick);
    view_.heroUnlockButton->onClick.Add(this, &HeroPage::OnUnlockClick);
    view_.buyButton->onClick.Add(this, &HeroPage::OnBuyClick);
    view_.perkButton->onClick.Add(this, [this] { PerksPanel::Instance()->Open(selectedHeroCardIndex); });
    view_.firstSlot.button->onClick.Add(this, [this] { OnSlotClick(EquipSlot::First); });
    view_.secondSlot.button->onClick.Add(this, [this] { OnSlotClick(EquipSlot::Second); });
    // Perma cards are priced in scrolls, as upgrades are, so buying one has to redraw the upgrade
    // button and the perk badge.
    PerksPanel::Instance()->OnPermaCardBought.Add(this, &HeroPage::ShowPrices);
    TheEvents<HeroEvents>().OnHeroCardClick.Add(this, &HeroPage::OnHeroCardClick);
}

void HeroPage::BuildCards() {
    for (int id = 0; id < Count(Config().heroDatas); ++id) {
        const HeroCardView card =
            Instantiate(BuildHeroCardView, *view_.heroCardsScrollRect->content, fmt::format("HeroCard{}", id));
        // The id doubles as the index into this list, so cards are added in config order, and each
        // is added before `Card(id)` looks it up.
        heroCardControllers.push_back(card.node->Add<HeroCardController>(card, id));
        Card(id).Init();
        SetCardState(id);
    }
}

// `at` throws for an id outside the list, the -1 of an empty selection included, so callers check
// the selection first.
HeroCardController& HeroPage::Card(int heroID) const { return *heroCardControllers.at(heroID); }

void HeroPage::SetCardState(int heroID) {
    const UnlockOrder order = Collection().Order();
    const CardStateTypes state = order.StateOf(heroID);
    Card(heroID).SwitchState(state, CardStateNeonTypes::None);
    // In this state the hero waits for an earlier one, whose name the card then shows.
    if (state == CardStateTypes::Buy)
        Card(heroID).SetUnlockFirstlyInfo(order.GetFirstNotUnlockedPredecessorName(heroID));
}

void HeroPage::Show() {
    view_.page.root->SetActive(true);
    view_.page.Show();
    // Balances may have changed while the page was hidden.
    ShowPrices();
    if (const HeroData* hero = GetCurrentHero()) view_.track->ScrollToStep(GetHeroProgress(*hero), false);
}

void HeroPage::Hide() {
    view_.defaultSkill->CloseInfo();
    view_.page.Hide();
    PerksPanel::Instance()->Close();
    // The root stays active until the fade is over. The delayed call asks whether the page is
    // shown instead of just switching it off: if `Show` runs 0.1 s after `Hide`, the call at 0.2 s
    // leaves the page active. Unscaled time keeps this independent of the game's time scale.
    Tween::Delay(this, FadeSeconds, [this] { view_.page.root->SetActive(view_.page.IsShown()); }).Unscaled();
}

void HeroPage::PresentUnlocked(int heroID, HeroGrant grant) {
    for (int id = 0; id < Count(heroCardControllers); ++id) {
        // An unlock can pass the turn on to another hero, so eligible cards are set anew along
        // with the granted one. This comes before the click, because the redraw that follows reads
        // the card's state.
        if (id == heroID || Collection().Order().IsEligible(id)) SetCardState(id);
    }
    Card(heroID).ClickCardButton();
    HeroCardAnimateController::Instance()->AnimateUnlocked(heroID, grant);
}

// The selected hero

const HeroData* HeroPage::GetCurrentHero() const { return GetRosterHero(selectedHeroCardIndex); }

CardStateTypes HeroPage::SelectedState() const {
    // The null check also keeps an index of -1 away from `Card`.
    return GetCurrentHero() ? Card(selectedHeroCardIndex).GetCardStateStype() : CardStateTypes::None;
}

void HeroPage::OnHeroCardClick(CardStateTypes, int heroID) {
    const HeroData* hero = GetRosterHero(heroID);
    // An id that is not in the roster leaves the earlier selection and the whole page as they
    // were.
    if (!hero) return;
    // Set before anything is redrawn, as `ShowPrices` finds its hero through this index.
    selectedHeroCardIndex = heroID;
    view_.activeOnboardPanel->SetActive(true);
    view_.deactiveOnboardPanel->SetActive(false);
    view_.preview->SetHeroPreviewPanel(heroID);
    view_.track->InitializeHeroScrollSkills(*hero);
    view_.track->InitializeHeroScrollSkillsProgress(GetHeroProgress(*hero));
    view_.track->ScrollToStep(GetHeroProgress(*hero), false);
    view_.defaultSkill->SetDefaultSkill(*hero);
    Collection().CheckSecondSlotHaveBattlePass();
    ShowPrices();
}

void HeroPage::ShowSlots() {
    // May be called before `Build` has filled the view; there is nothing to draw then.
    if (!view_.page.root) return;
    const HeroesPanel& collection = Collection();
    const auto accepts = [&](EquipSlot slot) {
        return SelectedState() == CardStateTypes::Active && collection.Slots().Accepts(slot, selectedHeroCardIndex);
    };
    view_.firstSlot.Show(collection.GetEquippedHeroData(), accepts(EquipSlot::First));
    view_.secondSlot.Show(collection.GetSecondEquippedHeroData(), accepts(EquipSlot::Second));
    // With nothing selected neither slot accepts, so `Show` has just written "Equipped" on both.
    // The caption is put back to "Equip", while the buttons stay disabled.
    if (!GetCurrentHero()) {
        view_.firstSlot.button->SetText("Equip");
        view_.secondSlot.button->SetText("Equip");
    }
    view_.secondSlot.unlockedLook->SetActive(collection.haveBattlePass);
    view_.secondSlot.lockedLook->SetActive(!collection.haveBattlePass);
    // Locked, it offers the pass, though not to a player who is only just meeting the heroes.
    if (!collection.haveBattlePass) view_.secondSlot.button->interactable = !IsTutorialLevel();
}

void HeroPage::ShowPrices() {
    // The cards are refreshed even when no hero is selected; the buttons below need one.
    for (const auto& card : heroCardControllers) card->Refresh();
    const HeroData* hero = GetCurrentHero();
    if (!hero) return;
    SetUpgradeButton(*hero);
    SetUnlockButtons(*hero);
    SetPerksButton(*hero);
}

void HeroPage::SetUpgradeButton(const HeroData& hero) {
    const CardStateTypes state = SelectedState();
    // These two states exclude the ones tested in `SetUnlockButtons`, so the upgrade button never
    // shares its place with an unlock button or the waiting text.
    view_.upgradeButton->node().SetActive(state == CardStateTypes::Active || state == CardStateTypes::Deactive);
    view_.upgradeButton->SetText(UpgradeLabel(hero));
    view_.upgradeButton->interactable = Collection().CanUpgrade(hero);
}

void HeroPage::SetUnlockButtons(const HeroData& hero) {
    const bool isItsTurn = SelectedState() == CardStateTypes::CurrentlyUnlock;
    const int gems = PriceNow(hero).gems;
    // With 30 gems to pay and 20 held this is false, and the price turns red. With 0 to pay, the
    // card button shows in place of this one.
    const bool hasGems = gems <= Balance(CurrencyType::Gems);

    view_.heroUnlockButton->node().SetActive(isItsTurn && gems == 0);
    view_.heroUnlockButton->SetText(Extentions::ToShortString(hero.unlockCardCount, 1));
    view_.buyButton->node().SetActive(isItsTurn && gems > 0);
    view_.buyButton->SetText(fmt::format("{} <color={}>{}</color>", SpriteTag(TextSprite::Gems), PriceColor(hasGems),
                                         Extentions::ToShortString(gems, 1)));
    view_.buyButton->interactable = hasGems;
    view_.unlockFirstlyTMP->node().SetActive(SelectedState() == CardStateTypes::Buy);
    view_.unlockFirstlyTMP->SetText(UnlockFirstText(Collection().Order().GetFirstNotUnlockedPredecessorName(hero.ID)));
}

void HeroPage::SetPerksButton(const HeroData& hero) {
    const bool isUsable = hero.showPerksButton && !hero.isComingSoon;
    view_.perkButton->interactable = isUsable;
    view_.perkButton->SetText(isUsable ? "Perks" : Unknown);
    view_.perkButtonExclamationMark->ToggleExlamation(PerksPanel::CanHeroPurchaseAnyPermaCard(hero.ID));
}

// Its buttons

void HeroPage::OnUpgradeClick() {
    // Not checked for null: the panel with this button stays hidden until `OnHeroCardClick` has
    // accepted a hero.
    const HeroData& hero = *GetCurrentHero();
    // Read before the upgrade moves the progress on. At progress 4, step 4 is the one bought: its
    // marker decides whether this is a level-up and its skill is animated, while the track scrolls
    // on to step 5.
    const int step = GetHeroProgress(hero);
    if (Collection().TryUpgrade(hero)) {
        const bool isLevelUp = hero.ScrollSkillDatas[step].IsLevelMarker;
        view_.track->ScrollToStep(step + 1, true);
        view_.track->SetScrollSkillAnimation(step);
        view_.defaultSkill->SetDefaultSkill(hero);
        if (isLevelUp) view_.preview->PopLevel();
        PlaySound(isLevelUp ? Sound::LevelUp : Sound::Merge);
    }
    ShowPrices();
}

void HeroPage::OnUnlockClick() {
    const HeroData& hero = *GetCurrentHero();
    // On success the click inside `PresentUnlocked` redraws the prices, so only a refusal has to
    // do it here.
    if (Collection().TryUnlock(hero, {.cards = hero.unlockCardCount})) return PresentUnlocked(hero.ID);
    ShowPrices();
}

void HeroPage::OnBuyClick() {
    const HeroData& hero = *GetCurrentHero();
    // The price is taken afresh at the tap, so it reflects the cards held now and not those of the
    // last redraw.
    if (Collection().TryUnlock(hero, PriceNow(hero))) return PresentUnlocked(hero.ID);
    ShowPrices();
    Collection().ClosePanel();
    GoToShop(ShopSectionType::GemsSection);
}

void HeroPage::OnSlotClick(EquipSlot slot) {
    // Comes before the check for a selected hero, so the pass is offered even when no card is
    // chosen.
    if (slot == EquipSlot::Second && !Collection().haveBattlePass) {
        TheShop().queuePopup(PopupOfferType::BattlePassPremium);
        return;
    }
    if (!GetCurrentHero()) return;
    Collection().Equip(slot, selectedHeroCardIndex);
    // Clicking the card again redraws the page for the hero just equipped.
    Card(selectedHeroCardIndex).ClickCardButton();
    PlaySound(Sound::PopupPop);
}

}  // namespace qs
