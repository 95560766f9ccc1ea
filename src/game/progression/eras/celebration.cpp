/*
 * Builds celebration overlays and plays the animations on them. Sections are created small and
 * transparent, `ShowSection` brings them in and `BlowAway` takes them out. The tasks take their
 * structs by value, so the references outlive each wait. Where several tweens run together, the
 * awaited one sets when the task goes on.
 */
#include "game/progression/eras/celebration.h"

#include "engine/ui/ui_element.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/banner_room.h"

namespace qs {
namespace {

constexpr float PanelFadeSeconds = 0.1f;
constexpr float SectionSeconds = 0.5f;
constexpr float Beat = 0.2f;

}  // namespace

kit::PanelView OpenCelebration(Node& layer, std::string name, Color color) {
    const kit::PanelView panel = kit::Overlay(layer, std::move(name), Lerp(color, Theme::Ink, 0.2f));
    // The backdrop darkens downwards: the share of ink goes from 0.2 in the main colour to 0.8 at
    // the bottom.
    panel.backdrop->box.bottomColor = Lerp(color, Theme::Ink, 0.8f);
    panel.root->Add<KeepsBannersClear>();
    kit::Rays(panel.root, Theme::White.WithAlpha(0.12f), At::Center(1100, 1100));
    kit::Glow(panel.root, Theme::White.WithAlpha(0.25f), At::Center(620, 620));
    panel.group->SetShown(true);
    return panel;
}

void FadeCelebration(const kit::PanelView& panel, float alpha) { Tween::Fade(panel.group, alpha, PanelFadeSeconds); }

void CloseCelebration(const kit::PanelView& panel) {
    // Input is let through at once, while the fade still runs. The root is destroyed when it ends,
    // so the view must not be used afterwards.
    panel.group->blocksRaycasts = false;
    Tween::Fade(panel.group, 0, PanelFadeSeconds).OnComplete(panel.root, &Node::Destroy);
}

CelebrationSection AddSection(const kit::PanelView& panel, std::string name) {
    Node& node = kit::Area(panel.root, std::move(name));
    node.SetScale(0.5f);
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    return {node, group};
}

UnlockSection AddUnlockSection(const kit::PanelView& panel, std::string caption, float captionHeight) {
    UnlockSection section{AddSection(panel, "UnlockSection")};
    section.lock = kit::Icon(section.node, "lock", At::Center(190, 190)).node();
    section.burst = kit::Confetti(section.node, At::Center(460, 20, 0, captionHeight));
    section.caption =
        kit::Ribbon(*section.node, std::move(caption), Theme::Gold, At::Center(620, 104, 0, captionHeight));
    // Ribbon and text are hidden separately, because `BreakLock` reveals the ribbon and
    // `StampCaption` the text. The text is a child of the ribbon, so stamping it first would show
    // nothing.
    section.caption->color.a = 0;
    section.captionBackground = section.caption->node().Parent();
    section.captionBackground->SetScale(0);
    return section;
}

// For a window 100 high, the holder starts at -100 and "Previous" at +100 within it, so "Previous"
// fills the window and "Next" is masked. `Roll` brings the holder to 0, which swaps them.
Roller AddRoller(Node& section, At at) {
    Node& window = kit::Area(section, "Roller", at);
    window.Add<ClipMask>();
    const Vec2 size = at.size;
    Node& holder = kit::Area(window, "Holder", At::Center(size.x, size.y, 0, -size.y));
    return {holder, kit::Area(holder, "Previous", At::Center(size.x, size.y, 0, size.y)), kit::Area(holder, "Next")};
}

Task ShowSection(CelebrationSection section) {
    Tween::Fade(section.group, 1, SectionSeconds).SetEase(Ease::Linear);
    co_await Tween::Scale(section.node, 1, SectionSeconds).SetEase(Ease::OutBack);
}

Task Roll(Roller roller) {
    PlaySound(Sound::LevelUp, 2 * Beat);
    co_await Tween::LocalMoveY(roller.holder, 0, SectionSeconds).SetEase(Ease::InOutExpo).SetDelay(Beat);
}

// Takes 0.7 seconds: a beat of 0.2, then 0.5 of growing to double size while fading.
Task BlowAway(CelebrationSection section) {
    Tween::Fade(section.group, 0, SectionSeconds).SetEase(Ease::InExpo).SetDelay(Beat);
    co_await Tween::Scale(section.node, 2, SectionSeconds).SetEase(Ease::InExpo).SetDelay(Beat);
}

// Both shakes last the same second as the awaited growth, so the lock is hidden just as they end.
// The ribbon's pop is not awaited and may still be running when the task returns.
Task BreakLock(UnlockSection section) {
    co_await ShowSection(section);
    Tween::ShakePosition(section.lock, {10, 10, 0}, 1, 100);
    Tween::ShakeRotation(section.lock, {0, 0, 1}, 1, 10);
    co_await Tween::Scale(section.lock, 1.5f, 1).SetEase(Ease::InExpo);
    section.lock->SetActive(false);
    PlaySound(Sound::GateSuccess);
    PopIn(*section.captionBackground, 1, Beat);
}

Tween PopIn(Node& node, float scale, float seconds) {
    node.SetScale(0);
    return Tween::Scale(node, scale, seconds).SetEase(Ease::OutBack);
}

Tween SlamIn(Text& text, float seconds) {
    text.node().SetScale(3);
    text.color.a = 0;
    Tween::Fade(text, 1, seconds).SetEase(Ease::InExpo);
    return Tween::Scale(text, 1, seconds).SetEase(Ease::InExpo);
}

Task StampCaption(UnlockSection section) {
    co_await SlamIn(*section.caption, Beat);
    section.burst->Play();
    co_await Tween::PunchScale(section.caption, 0.2f, Beat);
}

// The landing point is the local origin, so the prize must join the target before the jump starts.
// Without a target it lands at its current parent's origin. It is destroyed on landing, so the
// caller must not use it after that.
Tween JumpInto(Node& prize, Ref<Node> target, float seconds, float delay) {
    constexpr float Height = 600;
    if (target) prize.SetParent(*target);
    Tween::Scale(prize, 0.3f, seconds).SetEase(Ease::InBack).SetDelay(delay);
    Tween::LocalRotate(prize, {0, 0, 20}, seconds).SetDelay(delay);
    return Tween::LocalJump(prize, {}, Height, 1, seconds).SetDelay(delay).OnComplete(prize, &Node::Destroy);
}

void PunchTarget(Ref<Node> target) {
    if (!target) return;
    // Finishes a punch still under way, so that quick repeated hits do not start from a stretched
    // scale and leave the target the wrong size.
    Tween::CompleteAll(target);
    Tween::PunchScale(target, 0.45f, 0.4f);
    PlaySound(Sound::Pop);
}

}  // namespace qs
