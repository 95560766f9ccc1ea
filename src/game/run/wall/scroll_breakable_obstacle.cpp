/*
 * Dresses a wall block with three scrolls and pays out when it breaks. `BuildModel` hangs the
 * scrolls on the block and keeps them in `scrolls_`; `HandleOnHealthFinished` credits the
 * currency, sends the scrolls off towards the UI and then lets the base class finish the break.
 * The amount paid comes from `scrollCount` alone, not from the number of scrolls shown.
 */
#include "game/run/wall/scroll_breakable_obstacle.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {

Model& ScrollBreakableObstacle::BuildModel(Node& parent) {
    for (const Vec3& offset : {Vec3(0, 0.3f, -0.35f), Vec3(0, 0.3f, 0.35f), Vec3(0, 0.8f, 0)}) {
        Collectable& scroll = PickupPool::Instance()->Spawn(PickupKind::Scroll, {});
        scroll.node().SetParent(node(), Keep::LocalPlace);
        scroll.node().SetLocalPosition(Height() * Axis::Up + offset);
        scroll.node().SetLocalEuler({0, 0, 90});
        scroll.node().SetScale(1.4f);
        scrolls_.push_back(scroll);
    }
    return SpawnModel(parent, "wall/scroll_block");
}

void ScrollBreakableObstacle::HandleOnHealthFinished() {
    // Comes first so that the scrolls are detached from the node before the base class deals with
    // the broken block.
    GiveScrolls();
    BreakableObstacle::HandleOnHealthFinished();
}

void ScrollBreakableObstacle::GiveScrolls() {
    if (scrollCount > 0) {
        CurrencyManager::Instance()->AddCurrency(CurrencyType::Scroll, scrollCount, "scroll_obstacle_break");
        FloatingText::Instance()->LaunchWorldSpace(fmt::format("{}{}", SpriteTag(TextSprite::Scroll), scrollCount),
                                                   node().Position() + 2.f * Axis::Up, Color::White, 2,
                                                   FloatingText::TextAnimation::Default);
    }
    // Taking the list empties it, so a second call launches nothing; a block whose model was never
    // built has none to launch.
    for (const Ref<Collectable>& scroll : std::exchange(scrolls_, {})) {
        const float seconds = Random::Range(0.3f, 0.5f);
        const Vec3 angles = 20 * seconds * Random::InsideUnitSphere() + Vec3(0, -90, 90);
        scroll->node().Unparent();
        Tween::Rotate(scroll, angles, seconds).Beyond360().SetEase(Ease::OutBack);
        Tween::Move(scroll, 3.f * Axis::Up + 4.3f * Random::InsideUnitSphere(), seconds)
            .Relative()
            .SetEase(Ease::OutBack)
            .OnComplete(scroll, &Collectable::SendToUI);
    }
}

}  // namespace qs
