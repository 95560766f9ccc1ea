/*
 * Builds the banner laid over a raid: a coloured plate with icon and title, and below it either
 * the tower's own display or a line with the goal.
 */
#include "game/core/flow/raid_overlay.h"

#include "game/run/raids/tower_ui.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

struct Headline {
    const char* title;
    const char* goal;
    const char* icon;
    Color color;
};

Headline HeadlineOf(GameMode raid) {
    switch (raid) {
        case GameMode::GiantHunt: return {"Giant Hunt", "Bring down the giants!", "👹", Theme::Red};
        // The goal is empty because the tower's display takes the place of that line.
        case GameMode::Tower: return {"Tower", "", "🏰", Theme::Purple};
        case GameMode::TimeTravel: return {"Time Travel", "Smash through to the finish!", "⏳", Theme::Indigo};
        // Any mode without a case of its own gets the Break Through headline, Normal and Race
        // included.
        default: return {"Break Through", "Smash through to the finish!", "💥", Theme::Orange};
    }
}

}  // namespace

CanvasGroup& BuildRaidOverlay(Node& parent, GameMode mode) {
    const Headline banner = HeadlineOf(mode);
    Node& overlay = kit::Area(parent, "RaidOverlay", At::Top(560, 140, 0, 236));
    Image& plate = kit::Tile(overlay, banner.color, At::Top(440, 92));
    kit::Icon(plate, banner.icon, At::Left(104, 104, -34, 6));
    kit::Label(plate, banner.title, 48, At::Fill(72, 24, 4, 14));
    if (mode == GameMode::Tower) {
        BuildTowerUI(overlay, At::Bottom(500, 46, 10, -10));
    } else {
        kit::Label(overlay, banner.goal, Theme::BodySize, At::BottomStrip(42));
    }

    auto& group = overlay.Add<CanvasGroup>();
    group.ignoreParentGroups = true;
    // The banner is for looking at only: taps go through to what lies beneath it.
    group.blocksRaycasts = false;
    return group;
}

}  // namespace qs
