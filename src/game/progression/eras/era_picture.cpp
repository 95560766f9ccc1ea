/*
 * Draws an era on a shared backdrop: BuildLandscape lays a partly filled ground over a sky card,
 * and the two public builders add the landmark, the banner also a row of weapons. Each returns the
 * sky's node as the root of the picture.
 */
#include "game/progression/eras/era_picture.h"

#include "game/run/levels/chapter_data.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

Node& BuildLandscape(Node& parent, const ChapterData& era, At at, float groundShare) {
    Image& sky = kit::Named("EraPicture", kit::Card(parent, era.skyColor, at));
    sky.box.bottomColor = Lerp(era.skyColor, Theme::White, 0.7f);
    // The lower part of a box of the same shape keeps the card's round corners.
    Image& ground = kit::Box(sky, Lerp(era.groundColor, Theme::White, 0.3f), At::Fill(Theme::Outline),
                             Theme::Radius - Theme::Outline);
    ground.box.bottomColor = era.groundColor;
    ground.fillMethod = FillMethod::FromBottom;
    ground.fillAmount = groundShare;
    return sky.node();
}

}  // namespace

Node& BuildEraPicture(Node& parent, const ChapterData& era, At at) {
    Node& picture = BuildLandscape(parent, era, at, 0.3f);
    // The landmark spans 14% to 86% of each side, so in a 200-unit square it takes 144 units.
    kit::Icon(picture, era.chapterThumbnail, {{0.14f, 0.14f}, {0.86f, 0.86f}, {}, {}});
    return picture;
}

Node& BuildEraBanner(Node& parent, const ChapterData& era, At at) {
    constexpr int ShownWeapons = 6;
    constexpr float WeaponSize = 54, WeaponPitch = 64, FirstWeapon = 196;
    Node& banner = BuildLandscape(parent, era, at, 0.36f);
    kit::Icon(banner, era.chapterThumbnail, {{0, 0.1f}, {0, 0.92f}, {100, 0}, {150, 0}});
    // Shows at most six weapons; their offsets run 196, 260 and so on to 516, leaving 10 units
    // between icons.
    for (int i = 0; i < std::min(ShownWeapons, Count(era.weaponDatas)); ++i) {
        kit::Icon(banner, era.weaponDatas[i].weaponSprite,
                  At::BottomLeft(WeaponSize, WeaponSize, FirstWeapon + i * WeaponPitch, 18));
    }
    return banner;
}

}  // namespace qs
