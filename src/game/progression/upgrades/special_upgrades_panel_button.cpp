/*
 * Keeps the level of one upgrade and decides whether the next level can be bought, for its row in
 * a list and for the prompt alike. GetOffer makes that decision from the level, the prestige, the
 * tier, the lock and the balance, and the drawing follows it. A tap on an unlocked row opens the
 * prompt, which takes the payment and then calls LevelUpUpgrade to raise, redraw, save and report
 * the level. The row's look is optional: until BuildView runs, the drawing methods return early
 * while values and offers can already be asked for.
 */
#include "game/progression/upgrades/special_upgrades_panel_button.h"

#include <fmt/format.h>

#include "engine/base/number_text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/util/texts.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/progression/upgrades/special_upgrades_prompt_panel.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// The tier's number, and that many stars on the next line.
std::string TierWithStars(int tier) {
    // Tiers count from 0, so tier 2 gives "3", a line break and three stars; the loop below
    // includes the tier itself for that reason.
    std::string text = fmt::format("{}\n", tier + 1);
    for (int i = 0; i <= tier; ++i) text += SpriteTag(TextSprite::Tier);
    return text;
}

std::string LockText(const UpgradeData& upgrade) {
    if (!upgrade.hasEraRequirement) return "Unlocks at tier " + TierWithStars(upgrade.minimumTierRequirement);
    const int era = upgrade.minimumRequiredEraLevel;
    // The remainder is the era's place within its timeline, shown from 1. If a timeline had 5
    // eras, era 7 would read as Era 3.
    return fmt::format("Unlocks at Timeline {},Era {}", ChapterManager::CalculateTimelineIndex(era) + 1,
                       era % ChapterManager::EraCountPerTimeline + 1);
}

std::string ValueLine(const UpgradeData& upgrade, int level) {
    // A maxed upgrade has no next value, so its current one takes the green that otherwise marks
    // the value to come.
    if (upgrade.IsMaxedAt(level)) return "<color=green>" + upgrade.ValueText(level);
    return upgrade.ValueText(level) + " > <color=green>" + upgrade.ValueText(level + 1);
}

}  // namespace

SpecialUpgradesPanelButton::SpecialUpgradesPanelButton(UpgradeData upgrade, int level)
    : upgradeData(std::move(upgrade)), upgradeLevel(level) {}

// Defined here because the header only declares UpgradeRowView, and the unique_ptr needs the
// complete type to delete it.
SpecialUpgradesPanelButton::~SpecialUpgradesPanelButton() = default;

void SpecialUpgradesPanelButton::BuildView() {
    // The list calls this at every opening, so a second call must neither build another row nor
    // bind the tap twice.
    if (view_) return;
    view_ = std::make_unique<UpgradeRowView>(BuildUpgradeRow(node(), upgradeData));
    view_->button->onClickBound.Add(this, &SpecialUpgradesPanelButton::HandleButtonAction);
    // A level or state that was set before the row existed has not been drawn yet.
    Refresh();
}

Ref<Button> SpecialUpgradesPanelButton::GetButton() const { return view_ ? view_->button : nullptr; }

void SpecialUpgradesPanelButton::SetState(SpecialUpgradeButtonState state) {
    // The exchange stores the new state and yields the old one, so the row is redrawn only on a
    // real change.
    if (std::exchange(state_, state) != state) Refresh();
}

TextSprite SpecialUpgradesPanelButton::PriceSprite() const {
    if (upgradeData.currencyType == CurrencyType::Diamonds) return TextSprite::Diamonds;
    return upgradeData.currencyType == CurrencyType::PrestigeToken ? TextSprite::PrestigeToken : TextSprite::Money;
}

UpgradeOffer SpecialUpgradesPanelButton::GetOffer() const {
    const PrestigeManager& prestige = *PrestigeManager::Instance();
    // The order picks the reason that the player is told. Maxed has to come first: at the top
    // level PriceCurve::At still returns the last price, so a rich player would otherwise be
    // offered a level beyond the table.
    if (IsMaxed()) return UpgradeOffer::Maxed;
    if (prestige.prestigeLevel < upgradeData.RequiredPrestigeLevel(upgradeLevel)) return UpgradeOffer::NeedsPrestige;
    if (prestige.marketTier < upgradeData.minimumTierRequirement) return UpgradeOffer::NeedsTier;
    if (state_ == SpecialUpgradeButtonState::Hidden) return UpgradeOffer::Hidden;
    const int balance = CurrencyManager::Instance()->GetCurrencyCount(upgradeData.currencyType);
    // A balance equal to the price is enough.
    return balance >= GetPrice() ? UpgradeOffer::Affordable : UpgradeOffer::TooDear;
}

void SpecialUpgradesPanelButton::Refresh() {
    if (!view_) return;
    // Only the Hidden state gives the locked look. An unlocked row that still needs prestige or a
    // tier keeps its icon and values, and HandleAffordability puts the requirement in the price
    // label.
    const bool isHidden = state_ == SpecialUpgradeButtonState::Hidden;
    const kit::ListRowView& row = view_->row;
    row.card->color = isHidden ? Theme::Faded : Theme::White;
    row.tile.tile->greyed = isHidden;
    row.tile.icon->sprite = isHidden ? "lock" : upgradeData.upgradeIcon;
    row.detail->SetText(isHidden ? LockText(upgradeData) : ValueLine(upgradeData, upgradeLevel));
    view_->levelText->SetText(isHidden ? "" : fmt::format("Level {}", SaturatingAdd(upgradeLevel, 1)));
    view_->priceLabel->node().SetActive(!isHidden);
    HandleAffordability();
}

// Redraws just what depends on the offer, so it can run on its own when a balance changes, without
// a full Refresh.
void SpecialUpgradesPanelButton::HandleAffordability() {
    if (!view_) return;
    const UpgradeOffer offer = GetOffer();
    view_->priceLabel->greyed = offer != UpgradeOffer::Affordable;
    view_->upgaradeArrow->SetActive(offer == UpgradeOffer::Affordable);
    // The tint is for a price out of reach; a missing prestige level or tier is not a matter of
    // price and stays white.
    view_->priceText->color = offer == UpgradeOffer::TooDear ? UnaffordableTextColor : Theme::White;
    view_->priceText->SetText(PriceText(offer));
}

std::string SpecialUpgradesPanelButton::PriceText(UpgradeOffer offer) const {
    switch (offer) {
        case UpgradeOffer::Maxed: return "MAX";
        case UpgradeOffer::NeedsPrestige:
            // Levels count from 0 inside and from 1 on screen, so a requirement of 4 reads "5".
            return fmt::format("{}{}\n<size=16>Required", upgradeData.RequiredPrestigeLevel(upgradeLevel) + 1,
                               SpriteTag(TextSprite::PrestigePoint));
        case UpgradeOffer::NeedsTier:
            return fmt::format("{}{}\n<size=16>Required", upgradeData.minimumTierRequirement + 1,
                               SpriteTag(TextSprite::Tier));
        // Hidden, TooDear and Affordable all show the plain price.
        default: return fmt::format("{} {}", SpriteTag(PriceSprite()), NumberText(GetPrice(), upgradeData.format));
    }
}

void SpecialUpgradesPanelButton::HandleButtonAction() {
    // Upgrades that are too dear or maxed open the prompt as well, since it explains the refusal
    // itself. Only a Hidden one is turned away here.
    if (state_ == SpecialUpgradeButtonState::Unlocked) return SpecialUpgradesPromptPanel::Instance()->OpenPanel(*this);
    Toast("This upgrade is locked until you reach " +
          (upgradeData.hasEraRequirement ? Extentions::GetTimelineText(upgradeData.minimumRequiredEraLevel)
                                         : "Tier " + TierWithStars(upgradeData.minimumTierRequirement)));
}

void SpecialUpgradesPanelButton::LevelUpUpgrade() {
    // Neither the payment nor the maximum is checked here. The prompt calls this only for an
    // Affordable offer, after spending the price.
    ++upgradeLevel;
    Refresh();
    // Has to follow Refresh, which writes the level number into the same text.
    if (view_ && IsMaxed()) view_->levelText->SetText("Level Max");

    // Both managers save, because the button does not know which of their lists it belongs to. The
    // new level must be set by now, and listeners hear of it only after the saves.
    PrestigeManager::Instance()->SaveData();
    ChapterUpgradesManager::Instance()->SaveData();
    TheEvents<ProgressionEvents>().OnSpecialUpgradeLeveledUp.Invoke();
    ReportPurchase();
}

/// The reports differ in which of their numbers count from 1.
void SpecialUpgradesPanelButton::ReportPurchase() const {
    const int era = ChapterManager::Instance()->CurrentChapterIndex();
    // An upgrade paid for in any other currency sends neither report.
    if (upgradeData.currencyType == CurrencyType::Diamonds) {
        TheEvents<ProgressionEvents>().OnChapterUpgradeMade.Invoke();
        // The level is already raised here. A first purchase in era 0 sends era_index 0 and
        // upgrade_level 1, while the prestige report below would send 1 and 2 for the same
        // numbers.
        Analytics::Event(
            "era_upgrade_made", AnalyticsLevel(),
            {{"upgrade_name", upgradeData.upgradeName}, {"era_index", era}, {"upgrade_level", upgradeLevel}});
    } else if (upgradeData.currencyType == CurrencyType::PrestigeToken) {
        TheEvents<ProgressionEvents>().OnPrestigeUpgradeMade.Invoke();
        const PrestigeManager& prestige = *PrestigeManager::Instance();
        Analytics::Event("prestige_upgrade_made", AnalyticsLevel(),
                         {{"upgrade_name", upgradeData.upgradeName},
                          {"era_index", era + 1},
                          {"upgrade_level", upgradeLevel + 1},
                          {"prestige_level", SaturatingAdd(prestige.prestigeLevel, 1)},
                          {"prestige_tier_level", prestige.marketTier + 1}});
    }
}

}  // namespace qs
