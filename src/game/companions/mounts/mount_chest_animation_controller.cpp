/*
 * Puts a generic chest reveal and this controller on one root node, then gives the reveal its
 * sprites, timings and callbacks. A caller stores the mount ids first and then starts the
 * animation, because the cards are made from whatever ids are stored when the reveal calls back
 * for them. The card objects come from a pool that lives in the controller.
 */
#include "game/companions/mounts/mount_chest_animation_controller.h"

#include "game/companions/mounts/mount_card_controller.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {
namespace {

constexpr Vec2 CardCell{150, 200};
constexpr int CardColumns = 4;

}  // namespace

MountChestAnimationController& BuildMountChestAnimation(Node& layer) {
    const ChestRevealView view = BuildChestRevealView(layer, "MountChestReveal", CardCell, CardColumns);
    ChestReveal& reveal = view.panel.root->Add<ChestReveal>(view);
    return view.panel.root->Add<MountChestAnimationController>(reveal);
}

MountChestAnimationController::MountChestAnimationController(ChestReveal& reveal)
    : reveal_(reveal), cards_(BuildMountCard, *reveal.View().contentTransform, 0) {
    reveal.chestClosedSprite = "mount_chest";
    reveal.chestOpenedSprite = "mount_chest_open";
    reveal.chestBaseColor = Color::Hex(0x8a86b8);
    reveal.chestRectScaleDuration = 0.35f;
    reveal.chestImageColorDuration = 0.2f;
    reveal.chestRectScaleValueTwo = 1.25f;
    reveal.chestRectScaleEaseTwo = Ease::InSine;
    reveal.chestRectScaleValueThree = 1;
    reveal.chestRectScaleEaseThree = Ease::OutSine;
    reveal.shineFadeEndValue = 0.35f;
    reveal.runningHint = "";
    reveal.finishedHint = "Tap to continue";
    // The reveal decides when cards come and go. Both callbacks hold a bare this, so the
    // controller has to live as long as the reveal may call them.
    reveal.cards = {.spawn = [this] { return SpawnCards(); }, .despawnAll = [this] { cards_.CloseAll(); }};
    reveal.onClosed = [] {
        if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->ShowNavigationBar();
    };
}

void MountChestAnimationController::StartAnimation() {
    // Out of the way also while a tutorial lifts the reveal above the dimmer, and the tab bar with it.
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->HideNavigationBar();
    PlaySound(Sound::Whoosh);
    reveal_->StartAnimation();
}

std::vector<Ref<Node>> MountChestAnimationController::SpawnCards() {
    std::vector<Ref<Node>> shown;
    for (const int id : rewards_) {
        const MountDataSO* mount = FindMountData(id);
        // An id without data is passed over before a card is taken from the pool, so the result
        // can be shorter than the rewards. Duplicates stay: ids 3 and 3 give two cards.
        if (!mount) continue;
        MountCardController& card = cards_.GetInstance();
        card.Init(*mount);
        shown.push_back(card.node());
    }
    return shown;
}

}  // namespace qs
