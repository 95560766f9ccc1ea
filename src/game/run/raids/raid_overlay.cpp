/*
 * Puts together the raid banner from the configured raid whose game mode matches, and adds the
 * tower's own display in tower mode. The returned canvas group covers all of it, so a caller can
 * fade the banner as a whole.
 */
#include "game/run/raids/raid_overlay.h"

#include <algorithm>

#include "game/core/config/raid_data.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/run/raids/tower_ui.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

void BuildHeadline(Node& overlay, const RaidData& raid) {
    Image& plate = kit::Tile(overlay, raid.raidColor, At::Top(440, 92));
    kit::Icon(plate, raid.raidThumbnail, At::Left(104, 104, -34, 6));
    kit::Label(plate, raid.raidName, 48, At::Fill(72, 24, 4, 14));
    // The tower goes without a description, as `BuildTowerUI` adds its display near the bottom.
    if (raid.gameMode == GameMode::Tower) return;
    kit::Label(overlay, raid.raidDescription, Theme::BodySize, At::BottomStrip(80)).wrap = true;
}

}  // namespace

CanvasGroup& BuildRaidOverlay(Node& parent, GameMode mode) {
    // Below the crowd, where it hides nothing of the road ahead.
    Node& overlay = kit::Area(parent, "RaidOverlay", At::Bottom(560, 180, 0, 130));
    const auto raid = std::ranges::find(Config().raidDatas, mode, &RaidData::gameMode);
    // A mode with no raid gets no headline, yet still a valid overlay and group.
    if (raid != Config().raidDatas.end()) BuildHeadline(overlay, *raid);
    if (mode == GameMode::Tower) BuildTowerUI(overlay, At::Bottom(520, 54, 10, 14));

    auto& group = overlay.Add<CanvasGroup>();
    group.ignoreParentGroups = true;
    // The banner lets touches through.
    group.blocksRaycasts = false;
    return group;
}

}  // namespace qs
