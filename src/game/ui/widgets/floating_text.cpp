/*
 * Pops up short texts in two ways. Screen texts are new labels that destroy themselves after a
 * lifetime, while world texts come from a ring of 15 labels that are reused in turn. A launch
 * places its label, gives it a starting colour and leaves the rest to tweens. The ring's position
 * and launch times also let `IsCrowded` tell whether the next label is still fresh.
 */
#include "game/ui/widgets/floating_text.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "game/ui/kit/labels.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr int WorldTextCount = 15;
/// In world units, at size 1.
constexpr float WorldFontSize = 0.62f;
/// The largest size a world text is drawn at, however far and however marked (a critical or a pet's hit): its letters
/// stay smaller than a gate's value, which it must not hide.
constexpr float MostWorldSize = 2.5f;
constexpr Color UnseenWhite = Color::White.WithAlpha(0);

/// Far texts grow, so that a hit at the end of the range can be read as well as a near one.
float DistanceScale(Vec3 position) {
    // Up to 19 units the scale stays 1; at 38 units it is 38 / 19 = 2.
    constexpr float FullSizeDistance = 19;
    const auto camera = Camera::Main();
    return camera ? std::max(1.f, glm::distance(camera->node().Position(), position) / FullSizeDistance) : 1;
}

void RiseAndShrink(Node& node) {
    // The shrinking starts at 0.2 s and takes 0.5 s, so it ends together with the rise at 0.7 s.
    Tween::LocalMoveY(node, node.LocalPosition().y + 3, 0.7f).SetEase(Ease::OutQuint);
    Tween::Scale(node, 0, 0.5f).SetEase(Ease::InBack).SetDelay(0.2f);
}

void RollAside(Node& node) {
    // One sign steers both the sideways jump and the half turn. The node is switched off at the
    // end, not destroyed, because the ring will use it again.
    const float side = Random::Range(0, 2) == 0 ? 1 : -1;
    Tween::Jump(node, node.Position() + Axis::Right * side, 2, 1, 0.4f).SetDelay(0.2f);
    Tween::LocalRotate(node, {0, 0, 180 * side}, 0.4f)
        .Beyond360()
        .SetEase(Ease::InOutQuad)
        .SetDelay(0.2f)
        .OnComplete(node, [&node] { node.SetActive(false); });
}

}  // namespace

Text& FloatingText::NewScreenText(std::string text, float lifetime) {
    Text& label = kit::Label(this, std::move(text), 36, At::Size(0, 0));
    label.node().DestroyAfter(lifetime);
    return label;
}

void FloatingText::Launch(std::string text, Vec3 worldPos, Color color, float fadeOutDelay) {
    Text& label = NewScreenText(std::move(text), fadeOutDelay + 1);
    // The point is projected once, so the text does not follow the world when the camera moves.
    // This needs a main camera.
    label.node().SetAnchoredPosition(Screen::ToLocal(node(), Camera::Main()->WorldToScreen(worldPos)));
    label.node().SetScale(1.2f);
    label.color = UnseenWhite;
    Tween::PunchScale(label, 1.4f, 0.3f, 0, 0).SetEase(Ease::Linear);
    Tween::Tint(label, color, 0.15f);
    Tween::Fade(label, 0, 0.5f).SetDelay(0.65f);
    Tween::AnchoredMoveY(label, 130, 1).Relative().SetDelay(0.15f);
}

void FloatingText::LaunchScreenPos(std::string text, Color color, Vec2 screenPos) {
    Text& label = NewScreenText(std::move(text), 1);
    label.node().SetAnchoredPosition(screenPos);
    label.color = color;
    Tween::Scale(label, 1.4f, 0.4f);
    Tween::AnchoredMoveY(label, 30, 0.3f).Relative();
    // Gone at 0.8 s, before the label is destroyed at 1 s.
    Tween::Fade(label, 0, 0.3f).SetDelay(0.5f);
}

bool FloatingText::IsCrowded() const {
    constexpr double ReadingSeconds = 0.35;
    // Looks at the slot that the next launch would take. While the ring is still filling, that
    // slot has no launch time and the answer is false. After 15 launches within 0.2 s, slot 0 is
    // next and 0.2 < 0.35, so it is true.
    return HasIndex(launchTimes_, nextWorldText_) && Time::Now() - launchTimes_[nextWorldText_] < ReadingSeconds;
}

Text& FloatingText::NextWorldText() {
    // Takes the current slot and moves on, from 14 back to 0.
    const int index = std::exchange(nextWorldText_, (nextWorldText_ + 1) % WorldTextCount);
    // Slots are first used in order, so a missing index equals the size of both lists, and
    // appending to each puts the new entry exactly there.
    if (!HasIndex(worldTexts_, index)) {
        Text& label = AddWorldText(Scene::Root(), "", {}, WorldFontSize);
        label.node().name = "FloatingText";
        if (auto* canvas = label.node().Require<Canvas>()) canvas->alwaysOnTop = true;
        worldTexts_.push_back(label);
        launchTimes_.emplace_back();
    }
    launchTimes_[index] = Time::Now();
    return *worldTexts_[index];
}

void FloatingText::LaunchWorldSpace(std::string text, Vec3 worldPos, Color color, float size, TextAnimation animation) {
    Text& label = NextWorldText();
    // A reused label may still be moving. Its old tweens must end first, or they would work
    // against the values set below.
    Tween::KillAll(label);
    label.SetText(std::move(text));
    label.color = UnseenWhite;
    Tween::Tint(label, color, 0.1f);
    Tween::Fade(label, 0, 0.3f).SetDelay(0.6f);

    Node& holder = label.node();
    holder.SetActive(true);
    holder.SetLocalEuler({});
    holder.SetPosition(worldPos);
    holder.SetScale(0);
    // The cap comes after the distance: size 2 at 38 units would be 4 and is drawn at 2.5.
    Tween::Scale(holder, std::min(size * DistanceScale(worldPos), MostWorldSize), 0.1f).SetEase(Ease::OutSine);
    animation == TextAnimation::Roll ? RollAside(holder) : RiseAndShrink(holder);
}

void FloatingText::LaunchWorldSpace(std::string text, Vec3 worldPos, int rarityColorIndex, float size,
                                    TextAnimation animation) {
    LaunchWorldSpace(std::move(text), worldPos, RarityLookOf(rarityColorIndex).text, size, animation);
}

}  // namespace qs
