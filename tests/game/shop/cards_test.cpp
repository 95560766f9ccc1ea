/*
 * Runs the shop's privilege cards in the launched game. The first test follows the burst of
 * diamonds, the second starts from stored card records and asks the manager what is active and
 * claimable, and the last one buys two cards in turn and watches the list rearrange itself. The
 * card records are written before the launch, because the game settles them while it starts.
 */
#include "engine/scene/scene.h"
#include "game/run/pickups/collectable.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/shop/cards/previlige_cards_ui_position_controller.h"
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
    // Diamonds are counted over the whole scene, so the checks compare with the count before the
    // burst.
    const auto flying = [] { return Count(Scene::Root().GetAllInChildren<Diamond>()); };
    const int before = flying();
    burst->diamondPrevilageCardSprites.resize(1);
    // The label drops the fraction and shows +12, while only 7 diamonds fly: the number in the air
    // is not the amount paid. After 3 more seconds they must all be gone.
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
    // The Basic has an unclaimed reward, but with the Premium active it is not the card on show,
    // and the Premium was claimed today. The Mine card, bought 18 days earlier, has run out
    // although its page was never opened.
    EXPECT_FALSE(PrivelageCardsManager::Instance()->CanClaimDailyRewards());
    EXPECT_FALSE(PrivelageCardsManager::IsCardActive(PreviligeCardType::Mine));
    EXPECT_TRUE(PrivelageCardsManager::IsCardActive(PreviligeCardType::Skarvens));
}

}  // namespace
}  // namespace qs

namespace qs {
namespace {

/// In the second era, with no card taken, on the shop's card list.
class SkarvensSlots : public GameTest {
protected:
    // The waits after the taps let the tabs settle, since the test reads positions right away.
    SkarvensSlots() {
        Play(
            "set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 4\n"
            "set PreviousWorldCompleteLevel int 40\nset LevelNo int 42\nlaunch\ntap @ShopTab\nwait 0.6\n"
            "tap @CardsTab\nwait 0.6");
    }
    // The controller is fetched on each call, because a relaunch builds a new one.
    static PreviligeCardsUIPositionController& Slots() { return *PreviligeCardsUIPositionController::Instance(); }
    static float Y(const Ref<Node>& node) { return node->AnchoredPosition().y; }
};

TEST_F(SkarvensSlots, OneSkarvensCardIsOfferedAtATimeAndTheCardsBelowFollowIt) {
    Node& basic = *Slots().skarvensBasicRectTransform;
    Node& premium = *Slots().skarvensPremiumRectTransform;
    const Ref<Node> next = Slots().bottomPreviligeCardRects.front();
    ASSERT_TRUE(basic.IsActiveSelf());
    ASSERT_FALSE(premium.IsActiveSelf());
    const float underBasic = Y(next);

    // The Basic taken: the Premium opens beside it, and the card below steps down by its room.
    Play("tap @SkarvensBasicCard/Get\nwait 0.1");
    EXPECT_TRUE(premium.IsActiveSelf());
    // Read a tenth of a second into the move, to compare with the resting place. Lower on the page
    // means a smaller y.
    const float gliding = Y(next);
    Play("wait 1\ntap Tap to close\nwait 0.6");
    EXPECT_GT(underBasic - Y(next), 100);
    EXPECT_GT(gliding, Y(next)) << "it glides down, not jumps";
    EXPECT_FLOAT_EQ(premium.Scale().x, 1);

    // The Premium taken: the Basic goes, and the Premium and the card below step up into its place.
    const float basicY = Y(basic);
    Play("tap @SkarvensPremiumCard/Get\nwait 1.5\ntap Tap to close\nwait 0.6");
    EXPECT_FALSE(basic.IsActiveSelf());
    EXPECT_FLOAT_EQ(Y(premium), basicY);
    EXPECT_FLOAT_EQ(Y(next), underBasic);

    // And so it stands in the next scene.
    Play("kill\nlaunch\ntap @ShopTab\nwait 0.6\ntap @CardsTab\nwait 0.6");
    // The nodes held since the start belong to the scene before the kill, so both cards are looked
    // up again.
    EXPECT_FALSE(Slots().skarvensBasicRectTransform->IsActiveSelf());
    EXPECT_TRUE(Slots().skarvensPremiumRectTransform->IsActiveSelf());
}

}  // namespace
}  // namespace qs
