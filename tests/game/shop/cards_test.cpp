#include "engine/scene/scene.h"
#include "game/run/pickups/collectable.h"
#include "game/shop/cards/ui_fly_3d_objects.h"
#include "support/game_test.h"

namespace qs {
namespace {

using DiamondCard = GameTest;

TEST_F(DiamondCard, TheDiamondCardBurstsEvenWithoutItsSprite) {
    Play(
        "set Card_Diamond_Basic_Data string {\"IsActive\":true}\nlaunch\nuntil Tap to start\nallow-error has no "
        "sprite");
    const auto burst = UIFly3DObjects::Instance();
    const auto flying = [] { return Count(Scene::Root().GetAllInChildren<Diamond>()); };
    const int before = flying();
    burst->diamondPrevilageCardSprites.resize(1);
    burst->StartSpawn(12.9f);
    Play("wait 0.4\nexpect +12");
    EXPECT_EQ(flying(), before + 7);
    Play("wait 3");
    EXPECT_EQ(flying(), before);
}

}  // namespace
}  // namespace qs
