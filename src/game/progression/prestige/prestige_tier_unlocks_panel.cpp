/*
 * Plays a celebration whenever the market tier changes. AnimatePanel runs its sections one after
 * another on a single panel: first the star row and the rolling tier number, then, if this tier
 * unlocks upgrades, a breaking lock whose previews fly into the prestige side button. Each section
 * is awaited, so the next one starts only when the last has finished its own waits.
 */
#include "game/progression/prestige/prestige_tier_unlocks_panel.h"

#include <fmt/format.h>

#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/core/util/arithmetic.h"
#include "game/progression/eras/celebration.h"
#include "game/progression/prestige/market_tier_section.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/prestige/prestige_panel_button.h"
#include "game/progression/upgrades/upgrade_layout.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

using Extentions::CalculateOrderedPositionOfset;

constexpr float Stagger = 0.1f;
constexpr float PreviewPitch = 200;

// The tier counts from 0 but is shown from 1. Tier 2 rolls from "Tier 2" to "Tier 3", with stars 0
// and 1 already lit and star 2 as the new one.
Task PlayTierSection(kit::PanelView panel, int tier) {
    const CelebrationSection section = AddSection(panel, "TierSection");
    kit::Ribbon(*section.node, "NEW TIER", Theme::Gold, At::Center(420, 104, 0, 330));
    const Roller roller = AddRoller(*section.node, At::Center(600, 190, 0, -70));
    kit::Label(roller.previous, fmt::format("Tier {}", tier), 140, At::Fill());
    kit::Label(roller.next, fmt::format("Tier {}", tier + 1), 140, At::Fill()).color = Theme::Yellow;
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < TierStarCount; ++i) {
        stars.push_back(kit::Icon(section.node, "star",
                                  At::Center(108, 108, CalculateOrderedPositionOfset(TierStarCount, 118, i), 110)));
        // The new star is dimmed as well, so that it can light up once the section is in view.
        if (i >= tier) stars.back()->color = Color::Black.WithAlpha(0.5f);
    }

    co_await ShowSection(section);
    const Ref<Image> newStar = ClampedAt(stars, tier);
    newStar->color = Color::White;
    co_await Tween::PunchScale(newStar, 0.4f, 0.5f);
    co_await Roll(roller);
    co_await BlowAway(section);
}

// The upgrades come by value, so the coroutine holds its own rows while it is suspended.
Task PlayUpgradeSection(kit::PanelView panel, std::vector<UpgradeData> upgrades) {
    const int count = Count(upgrades);
    // The last argument grows by half a pitch for each preview: one gives 210 and three give 410.
    const UnlockSection section =
        AddUnlockSection(panel, count > 1 ? "NEW UPGRADES!" : "NEW UPGRADE!", count * PreviewPitch / 2 + 110);
    co_await BreakLock(section);
    std::vector<Ref<Node>> previews;
    for (int i = 0; i < count; ++i) {
        Node& preview = BuildUpgradePreview(*section.node, upgrades[i]);
        preview.SetLocalPosition({0, CalculateOrderedPositionOfset(count, PreviewPitch, i), 0});
        PopIn(preview, 1.5f, 0.5f).SetDelay(Stagger * i);
        previews.push_back(preview);
    }
    // Covers the last preview's delay and half a second more, which is 0.7 seconds for three
    // previews.
    co_await Seconds(0.5f + Stagger * (count - 1));
    co_await StampCaption(section);
    co_await Seconds(1);

    const Ref<Node> button = PrestigeManager::Instance()->OpenButton().button->node();
    for (int i = 0; i < count; ++i) {
        // The landings are staggered, at 0.6, 0.7 and 0.8 seconds for three previews, and the
        // button is punched at the same moments. Nothing here is awaited, so the caller goes on to
        // close the panel meanwhile.
        const float seconds = 0.6f + Stagger * i;
        JumpInto(*previews[i], button, seconds);
        Tween::Delay(button, seconds, [button] { PunchTarget(button); });
    }
}

}  // namespace

void PrestigeTierUnlocksPanel::Awake() {
    // The tier is read when the event fires, so marketTier must hold its new value before the
    // event is invoked.
    TheEvents<ProgressionEvents>().OnPrestigeTierChanged.Add(
        this, [this] { StartRoutine(AnimatePanel(PrestigeManager::Instance()->marketTier)); });
}

Task PrestigeTierUnlocksPanel::AnimatePanel(int tier) {
    std::vector<UpgradeData> unlocked = Config().prestigeUpgradeDatas.Rows();
    // The match is exact, so upgrades of lower tiers are not announced again.
    std::erase_if(unlocked, [tier](const UpgradeData& upgrade) { return upgrade.minimumTierRequirement != tier; });

    const kit::PanelView panel = OpenCelebration(node(), "TierUnlocks", Theme::Purple);
    co_await PlayTierSection(panel, tier);
    if (!unlocked.empty()) co_await PlayUpgradeSection(panel, unlocked);
    CloseCelebration(panel);
    if (unlocked.empty()) TheEvents<ProgressionEvents>().OnPrestigeUnlocksSequenceFinished.Invoke();
}

}  // namespace qs
