/*
 * Plays a hit's effect as two parts that start together: a puff that grows while it fades, and a
 * spray of particles. LookOf chooses the figures for an effect type and BuildMineCellEffect copies
 * them into a new node's components. Play can then restart the effect any number of times, and
 * Update switches the node off once both parts have ended.
 */
#include "game/mine/mine_cell_effect.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_particles.h"
#include "game/mine/mine_layout.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float PuffSeconds = 0.3f;
constexpr float PuffGrowth = 1.4f;

struct EffectLook {
    Sprite puff;
    float puffAlpha;
    std::vector<Color> colors;
    int burst;
    Vec2 speed;
    Vec2 size;
    Vec2 lifetime;
    float gravity;
};

EffectLook LookOf(GridEffectType type) {
    const Color stone = Color::Hex(0xb9b4c8), earth = Color::Hex(0x9c7a55), dark = Color::Hex(0x6d6a86);
    switch (type) {
        case GridEffectType::Dust:
            return {"dust", 0.8f, {stone, earth, Color::White}, 14, {60, 220}, {10, 24}, {0.4f, 0.7f}, 150};
        case GridEffectType::Crack:
            return {"crack", 1, {stone, dark, earth}, 10, {150, 380}, {8, 16}, {0.35f, 0.6f}, 1100};
        case GridEffectType::Explosion:
            return {"explosion",  1,  {Theme::Gold, Theme::Orange, Theme::Red, Color::White}, 22, {300, 700}, {10, 24},
                    {0.4f, 0.8f}, 500};
        case GridEffectType::SwordAttack:
            return {"drill", 1, {Theme::Gold, Color::White, stone}, 20, {250, 520}, {6, 12}, {0.25f, 0.5f}, 300};
        case GridEffectType::None: break;
    }
    // None ends up here with an empty look, without colors and with a burst of 0.
    return {};
}

}  // namespace

void MineCellEffect::Play() {
    Node& shown = puff->node();
    // Tweens left from an earlier run would go on pulling at the scale and alpha that are reset
    // below, so they end first.
    Tween::KillAll(shown);
    Tween::KillAll(puff);
    shown.SetScale(1);
    puff->color.a = puffAlpha;
    Tween::Scale(shown, PuffGrowth, PuffSeconds);
    Tween::Fade(puff, 0, PuffSeconds);
    particles->Play();
}

// The puff's alpha serves as its playing flag: Play sets it to puffAlpha and the fade takes it
// down to 0.
bool MineCellEffect::IsPlaying() const { return particles->IsPlaying() || puff->color.a > 0; }

void MineCellEffect::Update() {
    if (!IsPlaying()) node().SetActive(false);
}

MineCellEffect& BuildMineCellEffect(GridEffectType type, Node& parent) {
    const EffectLook look = LookOf(type);
    Node& root = kit::Area(parent, "Effect", At::Size(MineCellSize * 0.6f, MineCellSize * 0.6f));
    auto& effect = root.Add<MineCellEffect>();
    Image& puff = kit::Icon(root, look.puff, At::Size(MineCellSize, MineCellSize));
    // Transparent until Play, so a freshly built puff does not count as playing.
    puff.color.a = 0;
    effect.puff = puff;
    effect.puffAlpha = look.puffAlpha;
    auto& spray = root.Add<UiParticles>();
    spray.colors = look.colors;
    spray.burst = look.burst;
    spray.speed = look.speed;
    spray.size = look.size;
    spray.lifetime = look.lifetime;
    spray.gravity = look.gravity;
    spray.drag = 2;
    effect.particles = spray;
    return effect;
}

}  // namespace qs
