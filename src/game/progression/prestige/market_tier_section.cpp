/*
 * Shows the current and next market tier with a progress bar, and lets the card travel between the
 * prestige popup and an upgrade prompt. BuildMarketTierSection fills in the references that Show
 * needs; Show redraws from a MarketTier, while VisitPrompt and ReturnHome change the parent and
 * slide the card through MoveTo.
 */
#include "game/progression/prestige/market_tier_section.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/game_config.h"
#include "game/core/util/arithmetic.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Vec3 PromptPosition{0, 432, 0};

PrestigeMarketTierLabel BuildLabel(Node& section, At at) {
    constexpr float Star = 23;
    Node& node = kit::Area(section, "TierLabel", at);
    PrestigeMarketTierLabel label{node, kit::InkLabel(node, "", 32, At::TopStrip(38))};
    for (int i = 0; i < TierStarCount; ++i) {
        label.stars.push_back(kit::Icon(
            node, "star", At::Bottom(Star, Star, Extentions::CalculateOrderedPositionOfset(TierStarCount, Star, i))));
    }
    return label;
}

}  // namespace

void PrestigeMarketTierLabel::SetLabel(int tier) const {
    // Tier counts from 0, so tier 2 reads "Tier 3" and lights stars 0 to 2; beyond the last star
    // all stay lit.
    tierText->SetText(fmt::format("Tier {}", tier + 1));
    for (int i = 0; i < Count(stars); ++i) stars[i]->color = i <= tier ? Color::White : Color::Black.WithAlpha(0.75f);
}

void MarketTierSection::Show(MarketTier market) {
    const GameConfig& config = Config();
    // Once the tier equals the length of the cost table there is no next step: the next label is
    // hidden and the bar shows MAX.
    const bool hasNext = HasIndex(config.upgradeAmountsNeededForMarketTierUpgrade, market.tier);
    currentMarketTierLabel.SetLabel(market.tier);
    nextMarketTierLabel.SetLabel(market.tier + 1);
    nextMarketTierLabel.node->SetActive(hasNext);

    const auto& texts = config.prestigeNextTierUpgradeTexts;
    martketTierNextUpgradeText->SetText(HasIndex(texts, market.tier) ? texts[market.tier] : "");
    if (hasNext)
        return marketTierProgressSlider->SetCount(market.progress,
                                                  config.upgradeAmountsNeededForMarketTierUpgrade[market.tier]);
    marketTierProgressSlider->SetCount(1, 1);
    marketTierProgressSlider->label->SetText("MAX");
}

void MarketTierSection::VisitPrompt(Node& prompt) {
    // Home is recorded on the first visit alone; recording it while the card already sits in the
    // prompt would make the prompt its home.
    if (!home_) {
        home_ = node().Parent();
        homePosition_ = node().LocalPosition();
    }
    MoveTo(prompt, PromptPosition);
}

void MarketTierSection::ReturnHome() {
    // Closing any upgrade prompt leads here, so a card that never left stays where it is.
    if (home_ && node().Parent() != home_.Get()) MoveTo(*home_, homePosition_);
}

void MarketTierSection::MoveTo(Node& parent, Vec3 position) {
    // An earlier slide still running would keep pulling the card towards its old target.
    Tween::KillAll(this);
    node().SetParent(parent);
    node().SetScale(1);
    Tween::LocalMove(this, position, 0.25f).SetEase(Ease::OutBack);
}

MarketTierSection& BuildMarketTierSection(Node& window, float height) {
    Node& card =
        kit::Named("MarketTier", kit::Card(window, Color::Hex(0xe9dcff), At::Center(612, 118, 0, height))).node();
    auto& section = card.Add<MarketTierSection>();
    section.currentMarketTierLabel = BuildLabel(card, At::TopLeft(124, 62, 14, 10));
    section.nextMarketTierLabel = BuildLabel(card, At::TopRight(124, 62, 14, 10));
    section.marketTierProgressSlider = kit::Bar(card, Theme::Gold, At::TopStrip(42, 22, 148, 148));
    section.martketTierNextUpgradeText = kit::Note(card, "", Theme::SmallSize, At::BottomStrip(30, 10, 16, 16));
    return section;
}

}  // namespace qs
