/*
 * Fills and drives the screen that shows one hero's cards on two tabs and sells the perma cards
 * for scrolls. Open builds the view on first use, then Initialize refills it for the given hero.
 * Card taps, purchases and equips all go through PermaSkillCardButtonClick, which stores the focus
 * and redraws cards and offer from the hero's saved record. That is why a purchase or an equip
 * changes and saves the record before it redraws. The focused index ties the cards to the two
 * buttons, and it indexes both the hero's perma skills and the cards built from them.
 */
#include "game/heroes/perks/perks_panel.h"

#include <fmt/format.h>

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/perks/perk_rules.h"
#include "game/heroes/skills/skill_card.h"
#include "game/persistence/data_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr const char* SkillsInfo = "These cards join the draws of every skill area while this hero is equipped.";
constexpr const char* PermaInfo = "Buy a card to keep it. The one that you equip is yours at the start of every run.";
/// A tab shows the icon of its second card.
constexpr int TabIconCard = 1;
constexpr float FocusLift = 16;
constexpr Color ShortColor = Color::Hex(0xff0000);

int Scrolls() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Scroll); }

void SavePerks() { DataHandler::SaveData(*DataHandler::GetData<HeroPerksDataSO>()); }

// The index is clamped, so a hero with a single card shows that one; the empty check comes first
// because there is nothing to clamp to.
Sprite TabIcon(const std::vector<SkillData>& cards) {
    return cards.empty() ? Sprite() : ClampedAt(cards, TabIconCard).skillIcon;
}

// The button state, the purchase itself and the static query below all ask this one test, so they
// cannot disagree.
bool CanBuy(const HeroData& hero, int index) {
    return CanBuyPermaCard(hero, index, GetHeroPerksRecord(hero.ID), GetShownHeroLevel(hero), Scrolls());
}

}  // namespace

// Needs no open panel. An unknown hero gives false, because the null pointer ends the loop before
// its first pass.
bool PerksPanel::CanHeroPurchaseAnyPermaCard(int heroId) {
    const HeroData* hero = GetRosterHero(heroId);
    for (int i = 0; hero && i < Count(hero->permaSkills); ++i) {
        if (CanBuy(*hero, i)) return true;
    }
    return false;
}

// Dereferences without a check: Open refuses an unknown ID before Initialize stores it, and the
// handlers run only after that.
const HeroData& PerksPanel::Hero() const { return *GetRosterHero(currentHeroID); }

void PerksPanel::Open(int heroID) {
    if (!GetRosterHero(heroID)) return;
    if (!view_.panel.root) BuildView();
    view_.panel.root->SetActive(true);
    // The root has to be active first, since Close switches it off once the fade is over.
    view_.panel.Show();
    Initialize(heroID);
    UICollectable::Instance()->SetCurrencyLabels({}, LayoutAxisType::Horizontal);
}

void PerksPanel::Close() {
    constexpr float FadedSeconds = 0.22f;
    if (!view_.panel.root || !view_.panel.IsShown()) return;
    view_.panel.Hide();
    // Asks again when the delay ends instead of passing false: a panel reopened within these 0.22
    // seconds is shown by then and must stay active.
    Tween::Delay(this, FadedSeconds, [this] { view_.panel.root->SetActive(view_.panel.IsShown()); }).Unscaled();
}

void PerksPanel::OnClickPerksPanelCloseButton() {
    Close();
    NavigationBar::SetHeroesPanelCurrencyLabels();
}

void PerksPanel::BuildView() {
    view_ = Instantiate(BuildPerksView, *UIManager::Instance()->panelsPanel);
    view_.panel.close->onClick.Add(this, &PerksPanel::OnClickPerksPanelCloseButton);
    view_.skills.button->onClick.Add(this, &PerksPanel::ShowSkillsTab);
    view_.permaCards.button->onClick.Add(this, &PerksPanel::ShowPermaTab);
    view_.buyButton->onClick.Add(this, &PerksPanel::BuyFocusedCard);
    view_.equipButton->onClick.Add(this, &PerksPanel::EquipFocusedCard);
}

void PerksPanel::Initialize(int heroID) {
    // Comes first because Hero() looks the hero up by this ID.
    currentHeroID = heroID;
    const HeroData& hero = Hero();
    const int level = GetShownHeroLevel(hero);
    view_.heroIconImage->sprite = hero.Icon;
    view_.heroNameTMP->SetText(hero.Name);
    view_.heroLevelTMP->SetText(fmt::format("Level {}", level));
    view_.skills.ShowAccess(TabIcon(hero.heroSkills), level, SkillNeedLevel);
    view_.permaCards.ShowAccess(TabIcon(hero.permaSkills), level, PermaCardNeedLevel);

    // These cards need no member: after this set-up nothing on the panel changes them.
    const auto skillCards = BuildPerkCards(*view_.skills.content, Count(hero.heroSkills), "HeroSkill");
    for (int i = 0; i < Count(skillCards); ++i) {
        skillCards[i]->Initialize(hero.heroSkills[i], true);
        skillCards[i]->SetCardActive(level >= SkillNeedLevel);
    }
    // Card i stands for hero.permaSkills[i]; the redraw, the offer and the purchase all rely on
    // this shared order.
    permaSkillCards = BuildPerkCards(*view_.permaCards.content, Count(hero.permaSkills), "PermaCard");
    for (int i = 0; i < Count(permaSkillCards); ++i) {
        // The overload with the flag only displays the skill, so browsing here applies nothing to
        // a run.
        permaSkillCards[i]->Initialize(hero.permaSkills[i], true);
        permaSkillCards[i]->button->onClickBound.Clear();  // its description goes under the cards, not in a bubble
        permaSkillCards[i]->button->onClick.Add(this, [this, i] { PermaSkillCardButtonClick(i); });
    }
    // Also drops the focus to -1, so an index chosen for the previous hero is not carried over to
    // this one.
    ShowSkillsTab();
}

void PerksPanel::ShowSkillsTab() {
    view_.skills.SetSelected(true);
    view_.permaCards.SetSelected(false);
    view_.panelInfoTMP->SetText(SkillsInfo);
    PermaSkillCardButtonClick(-1);
}

void PerksPanel::ShowPermaTab() {
    view_.skills.SetSelected(false);
    view_.permaCards.SetSelected(true);
    view_.panelInfoTMP->SetText(PermaInfo);
    // With at most one card bought, the first card is focused at once to bring up its offer.
    // Otherwise the focus stays as it was, which is -1 when coming from the skills tab.
    if (GetHeroPerksRecord(currentHeroID).BoughtSkillsTypes.size() <= 1) PermaSkillCardButtonClick(0);
}

void PerksPanel::PermaSkillCardButtonClick(int index) {
    focused_ = index;
    ShowPermaCards();
    ShowOffer();
}

void PerksPanel::ShowPermaCards() {
    const HeroPerksData& record = GetHeroPerksRecord(currentHeroID);
    for (int i = 0; i < Count(permaSkillCards); ++i) {
        const SkillType type = Hero().permaSkills[i].skillType;
        permaSkillCards[i]->SetCardActive(IsPermaCardBought(record, type));
        permaSkillCards[i]->SetSelectFrameActive(type == record.SelectedSkillType);
        // Every card gets a tween, so the one that had the focus before sinks back to 0 while the
        // new one rises.
        Tween::AnchoredMoveY(permaSkillCards[i], i == focused_ ? FocusLift : 0, 0.15f);
    }
}

void PerksPanel::ShowOffer() {
    const HeroData& hero = Hero();
    const HeroPerksData& record = GetHeroPerksRecord(currentHeroID);
    view_.scrollsTMP->SetText(fmt::format("{}{}", SpriteTag(TextSprite::Scroll), Scrolls()));
    // Both buttons go first, and the branches below bring back at most one of them.
    view_.buyButton->node().SetActive(false);
    view_.equipButton->node().SetActive(false);
    if (!HasIndex(hero.permaSkills, focused_)) return view_.cardInfoTMP->SetText("Tap a card to read about it.");

    const SkillData& card = hero.permaSkills[focused_];
    const bool isLevelLocked = GetShownHeroLevel(hero) < PermaCardNeedLevel;
    view_.cardInfoTMP->SetText(isLevelLocked ? fmt::format("Reach hero level {} to buy these.", PermaCardNeedLevel)
                                             : fmt::format("{}: {}", card.skillName, card.description));
    if (IsPermaCardBought(record, card.skillType)) {
        // An equipped card offers no button, as there is nothing left to do with it.
        view_.equipButton->node().SetActive(!isLevelLocked && card.skillType != record.SelectedSkillType);
    } else if (const auto price = PermaCardPrice(hero, focused_)) {
        view_.buyButton->node().SetActive(true);
        view_.buyButton->SetText(SpriteTag(TextSprite::Scroll) + NumberText(*price));
        // The colour speaks only of scrolls: a price of 50 with 30 in hand turns red. Whether the
        // button reacts depends on the full CanBuy test, which also weighs the hero's level.
        view_.buyButton->label->color = *price <= static_cast<float>(Scrolls()) ? Theme::White : ShortColor;
        view_.buyButton->interactable = CanBuy(hero, focused_);
    }
}

void PerksPanel::BuyFocusedCard() {
    const HeroData& hero = Hero();
    if (!CanBuy(hero, focused_)) return;
    const SkillData& card = hero.permaSkills[focused_];
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Scroll, SaturateToInt(*PermaCardPrice(hero, focused_)),
                                               "spend_" + card.skillName);
    AddBoughtPermaCard(GetHeroPerksRecord(currentHeroID), card.skillType);
    SavePerks();
    PlaySound(Sound::LevelUp);
    Tween::PunchScale(permaSkillCards[focused_], 0.15f, 0.35f);
    // Keeps the same card in focus, and the redraw now takes the bought branch, so the buy button
    // goes away.
    PermaSkillCardButtonClick(focused_);
    // Listeners run last, when the record is saved and the panel already shows the purchase.
    OnPermaCardBought.Invoke();
}

void PerksPanel::EquipFocusedCard() {
    // An index of -1 would throw here; ShowOffer shows the equip button only for a valid focus.
    GetHeroPerksRecord(currentHeroID).SelectedSkillType = Hero().permaSkills.at(focused_).skillType;
    SavePerks();
    PermaSkillCardButtonClick(focused_);
}

}  // namespace qs
