/*
 * Builds a raid's picture in two steps. BuildRaidBanner lays out a tile with a faint pattern and a
 * lit picture area, all without a raid's content, and Show fills in one raid's colour and sprites,
 * so the same banner can serve one raid after another.
 */
#include "game/race/raids/raid_banner.h"

#include "game/core/config/raid_data.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

void RaidBanner::Show(const RaidData& raid) const {
    ramp->color = raid.raidColor;
    background->sprite = raid.raidBackgroundSprite;
    thumbnail->sprite = raid.raidThumbnail;
}

RaidBanner BuildRaidBanner(Node& parent, At at, At thumbnailAt) {
    RaidBanner banner{.ramp = kit::Tile(parent, Theme::Navy, at)};
    banner.ramp->box.radius = 28;
    banner.background = kit::Icon(banner.ramp, "", At::Fill(12, 12, 12, 18));
    banner.background->tileSize = 74;
    banner.background->color = Theme::White.WithAlpha(0.11f);

    Node& picture = kit::Area(banner.ramp, "Picture", thumbnailAt);
    kit::Rays(picture, Theme::White.WithAlpha(0.45f), At::Fill(-30));
    banner.thumbnail = kit::Icon(picture, "");
    return banner;
}

}  // namespace qs
