/*
 * Passes the enter, stay and exit of the player's trigger on to the `Interactable` of the node
 * touched, if it has one. Only entering a wall piece is filtered: one physics step lets a single
 * piece through, and a bounce lets none.
 */
#include "game/run/player/gm_player.h"

#include "engine/physics/physics.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/combat/interactable.h"
#include "game/run/player/linear_character_controller.h"

namespace qs {

void GMPlayer::Awake() {
    Collider* body = node().Require<Collider>();
    // Without a collider no trigger is made, and the player touches nothing.
    if (!body) return;
    Trigger& trigger = node().Add<Trigger>(*body);
    trigger.OnTriggerEnter.Add(this, &GMPlayer::HandleOnTriggerEnter);
    trigger.OnTriggerStay.Add(this, [this](Collider& other) {
        if (auto* touched = other.node().Get<Interactable>()) touched->InteractStay(node());
    });
    trigger.OnTriggerExit.Add(this, [this](Collider& other) {
        if (auto* touched = other.node().Get<Interactable>()) touched->InteractExit(node());
    });
}

void GMPlayer::Init() { TheEvents<LevelEvents>().OnLevelFinished.Add(this, &GMPlayer::DisablePlayer); }

void GMPlayer::DisablePlayer() {
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
}

void GMPlayer::HandleOnTriggerEnter(Collider& other) {
    auto* touched = other.node().Get<Interactable>();
    if (!touched) return;
    if (touched->IsWallPiece()) {
        // Else the piece next to the one that spent the shield would be a crash.
        const bool isSameStep = std::exchange(lastWallStep_, Physics::StepCount()) == Physics::StepCount();
        if (isSameStep || LinearCharacterController::Instance()->IsBouncingBack()) return;
    }
    touched->Interact(node());
}

}  // namespace qs
