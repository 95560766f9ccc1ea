#include "engine/scene/scene.h"
#include "game/run/pickups/collectable.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/cards/ui_fly_3d_objects.h"
#include "support/game_test.h"

namespace qs {
namespace {

using DiamondCard = GameTest;

TEST_F(DiamondCard, TheDiamondCardBurstsEvenWithoutItsSprite) {
    Play(
        "set Card_Diamond_Basic_Data string {\"IsActive\":true,\"PurchaseDate\":\"2026-03-10 "
        "00:00:00\"}\nlaunch\nuntil Tap to start\nallow-error has no "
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

namespace qs {
namespace {

using PrivilegeCards = GameTest;

TEST_F(PrivilegeCards, OnlyTheSkarvensCardOnShowHasADailyRewardAndCardsExpireUnseen) {
    Play(
        R"(set Card_Skarvens_Basic_Data string {"IsActive":true,"PurchaseDate":"2026-03-10 08:00:00","LastClaimDate":""}
set Card_Skarvens_Premium_Data string {"IsActive":true,"PurchaseDate":"2026-03-10 08:00:00","LastClaimDate":"2026-03-10 09:00:00"}
set Card_Mine_Basic_Data string {"IsActive":true,"PurchaseDate":"2026-02-20 08:00:00","LastClaimDate":""}
launch)");
    EXPECT_FALSE(PrivelageCardsManager::Instance()->CanClaimDailyRewards());
    EXPECT_FALSE(PrivelageCardsManager::IsCardActive(PreviligeCardType::Mine));
    EXPECT_TRUE(PrivelageCardsManager::IsCardActive(PreviligeCardType::Skarvens));
}

}  // namespace
}  // namespace qs
