/*
 * Switches the run over to the wall when the player reaches the finish line. The trigger is
 * enlarged first, then the camera, effects, sign and HUD change, and listeners are told that the
 * wall has been entered. One Finish is kept as the shared instance.
 */
#include "game/run/wall/finish.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/wall_rules.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

struct TheFinish {
    Ref<Finish> instance;
};

/// Grows the trigger around the player, so that a bounce off the first row never carries him out of it and back in.
void Enclose(Collider& trigger) {
    constexpr float Depth = 60;
    // Width, height and centre are kept; only the depth changes.
    trigger.SetVolume({trigger.Size().x, trigger.Size().y, Depth}, trigger.Center());
}

void ShowWallCurrencies() {
    std::vector currencies{UICollectable::GetPrimaryProgressCurrencyType(), CurrencyType::Diamonds, CurrencyType::Gems};
    // Earlier eras have no scroll blocks from LevelEnd, so their list leaves scrolls out.
    if (CurrentEraIndex() >= FirstScrollEra) currencies.push_back(CurrencyType::Scroll);
    UICollectable::Instance()->SetCurrencyLabels(currencies, LayoutAxisType::Vertical);
}

}  // namespace

Ref<Finish> Finish::Instance() { return Slot<TheFinish>().instance; }

void Finish::Awake() {
    // The first to wake keeps the slot; a later one removes its own node.
    if (Instance()) {
        node().Destroy();
    } else {
        Slot<TheFinish>().instance = this;
    }
}

void Finish::Interact(Node& /*interactor*/) {
    if (auto* collider = node().Require<Collider>()) Enclose(*collider);
    CameraManager::Instance()->ActivateVirtualCamera(CameraIndex::FinishLine);
    ParticleManager::Instance()->Launch(WorldEffect::FinishLine, node().Position() + Axis::Up, 2);
    LevelEnd::Instance()->MoveSignWithPlayer();
    // The sign's difficulty is worked out here because fire rate and damage may have changed along
    // the road.
    LevelEnd::Instance()->SetDifficultyText();
    if (auto* hud = UIManager::Instance()->gamePanel->Require<CanvasGroup>()) Tween::Fade(*hud, 0, 0.5f);
    TheEvents<LevelEvents>().OnLevelEndEntered.Invoke();
    ShowWallCurrencies();
}

}  // namespace qs
