/*
 * Shows the Diamond card's bonus: the card pops up, a text gives the amount, and a stream of
 * pooled diamonds bursts from the card's place and goes to the UI. `StartSpawn` drives it all,
 * with the card's animation and the spawning routine running side by side. The number of diamonds
 * is `objectCount` and does not follow the bonus.
 */
#include "game/shop/cards/ui_fly_3d_objects.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/kit/surfaces.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {
namespace {

// An index into the sprites that `BuildDiamondBurst` lists, where 0 is the premium picture and 1
// the basic one; the two must be kept in step.
constexpr int BasicCardSprite = 1;

}  // namespace

void UIFly3DObjects::StartSpawn(float bonusPerLevel) {
    if (!PrivelageCardsManager::IsCardActive(PreviligeCardType::Diamond)) return;
    // A missing sprite only costs the card's picture: `PopCard` logs it and returns, and the
    // diamonds still fly.
    PopCard();
    StartRoutine(SpawnDiamonds(bonusPerLevel));
}

void UIFly3DObjects::PopCard() {
    if (!HasIndex(diamondPrevilageCardSprites, BasicCardSprite)) {
        return Log::Error("[UIFly3DObjects] The basic diamond card has no sprite.");
    }
    diamondPrevilageCardSpawnImage->sprite = diamondPrevilageCardSprites[BasicCardSprite];
    Node& card = diamondPrevilageCardSpawnImage->node();
    card.SetActive(true);
    card.SetScale(0);
    // Growing, holding and shrinking take 0.25 + 0.3 + 0.25 = 0.8 seconds; the node is switched
    // off at 1.15, when it is already at scale 0.
    Sequence(card)
        .Append(Tween::Scale(card, 1.25f, 0.25f).SetEase(Ease::OutBack))
        .AppendInterval(0.3f)
        .Append(Tween::Scale(card, 0, 0.25f))
        .InsertCallback(1.15f, card, [&card] { card.SetActive(false); });
}

Task UIFly3DObjects::SpawnDiamonds(float bonusPerLevel) {
    // The card is paid during the start-up, before the camera has taken its place.
    co_await EndOfFrame();
    const Vec3 position = Camera::Main()->ScreenToWorld(diamondPrevilageCardSpawnImage->node().Position(), spawnDepth);
    // The amount is rounded down, so a bonus of 5.7 reads +5.
    FloatingText::Instance()->Launch(fmt::format("+{}{}", FloorToInt(bonusPerLevel), SpriteTag(TextSprite::Diamonds)),
                                     position, Color::White, 1);
    // One diamond per frame, so they leave as a stream and not in a single clump.
    for (int i = 0; i < objectCount; ++i) {
        SpawnDiamond(position);
        co_await NextFrame();
    }
}

void UIFly3DObjects::SpawnDiamond(Vec3 position) {
    Collectable& diamond = PickupPool::Instance()->Spawn(PickupKind::Diamond, position);
    // Read before the scale is set to 0, as it is the size that the diamond grows back to.
    const Vec3 finalScale = diamond.node().Scale();
    diamond.node().SetScale(0);
    Tween::Scale(diamond, finalScale, scaleDuration).SetEase(Ease::OutBack);

    // Longer than the growth by 0.4 to 0.6 seconds, so a diamond has its full size before its
    // first step ends.
    const float moveDuration = scaleDuration + Random::Range(0.4f, 0.6f);
    const Vec3 target = position + 2.f * Random::InsideUnitSphere() + Vec3(0, 4, 0);
    // The steps run one after another: with a `moveDuration` of 0.8 the diamond turns for 0.8
    // seconds, rises for another 0.8, and is handed to `SendToUI` after 1.6. The target lies 4
    // units up, give or take a random offset of at most 2.
    Sequence(diamond)
        .Append(Tween::Rotate(diamond, Random::InsideUnitSphere() * 180.f, moveDuration))
        .Append(Tween::Move(diamond, target, moveDuration).SetEase(Ease::OutBack))
        .AppendCallback(diamond, &Collectable::SendToUI);
}

UIFly3DObjects& BuildDiamondBurst(Node& layer) {
    auto& burst = kit::Area(layer, "DiamondBurst").Add<UIFly3DObjects>();
    burst.diamondPrevilageCardSprites = {"diamond_card_premium", "diamond_card"};
    burst.diamondPrevilageCardSpawnImage = kit::Icon(burst, {}, At::Center(170, 170, 0, 60));
    // Hidden until `PopCard` switches it on.
    burst.diamondPrevilageCardSpawnImage->node().SetActive(false);
    return burst;
}

}  // namespace qs
