/*
 * Lays out three tiles in a column and lets each tile's picture fly once to the player. The
 * picture moves to the game panel, spins and jumps for half a second, then is destroyed and sets
 * off a particle effect at the player.
 */
#include "game/run/combat/booster_manager.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/screen.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/player/gm_player.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float FlightSeconds = 0.5f;

Vec3 PlayerChest() { return GMPlayer::Instance()->node().Position() + Axis::Up; }

/// Returns the picture.
Node& AddTile(Node& column, float y, Sprite sprite) {
    return kit::IconTile(column, std::move(sprite), Theme::Orange, At::Center(88, 88, 0, y)).icon->node();
}

}  // namespace

void BoosterManager::AnimatePowerUpGain(int index) {
    const Ref<Node> icon = index == 0 || index == 1 ? icons[index] : icons.back();
    // A picture destroyed after its flight leaves a null entry, so a repeated call does nothing.
    if (!icon) return;
    Node& panel = *UIManager::Instance()->gamePanel;
    // Worked out in the panel's own space, hence the new parent below, and only once: the picture
    // does not track a player who moves during the flight.
    const Vec2 target = Screen::ToLocal(panel, Camera::Main()->WorldToScreen(PlayerChest()));

    PlaySound(Sound::Whoosh, 0, 1, 1);
    icon->SetParent(panel);
    Tween::LocalRotate(icon, {0, 0, 360}, FlightSeconds).Beyond360().SetEase(Ease::InQuad);
    Tween::PunchScale(icon, 1, FlightSeconds, 0, 0);
    Tween::LocalJump(icon, Vec3(target, 0), 120, 1, FlightSeconds).OnComplete(icon, [icon, index] {
        icon->Destroy();
        ParticleManager::Instance()->Launch(WorldEffect::FirstBooster + index, PlayerChest(), 2);
    });
}

BoosterManager& BuildBoosters(Node& gamePanel) {
    Node& column = kit::Area(gamePanel, "Boosters", At::Left(88, 288, 16));
    auto& boosters = column.Add<BoosterManager>();
    // The order here is the index that AnimatePowerUpGain takes.
    boosters.icons = {AddTile(column, 100, "⏫"), AddTile(column, 0, "🏀"), AddTile(column, -100, "💣")};
    return boosters;
}

}  // namespace qs
