/*
 * Builds a popup with a prize wheel and plays its spin. The builder wires the nodes into
 * `FortuneWheel` and binds the button to `RotateWheel`, which draws a segment first and only then
 * animates towards it. The tween's steps pass through `SetAngle`, which ticks the pin, and its end
 * calls `ShowOffer`. `rewardIndex` carries the choice from the draw to the offer, so nothing about
 * the result depends on the animation.
 */
#include "game/shop/popups/fortune_wheel.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "game/core/util/ui_tools.h"
#include "game/shop/popups/popup_offer.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// Times `FortuneWheel::SegmentDegrees` this must make a full turn, 6 * 60 = 360, or the icons and
// the stop angles no longer agree.
constexpr int SegmentCount = 6;
// The icons' seats are 96 wide, so centred 146 out they span 98 to 194: clear of the hub, which
// ends at 35, and inside the rim at 220.
constexpr float WheelSize = 440, IconRadius = 146;
/// What the wheel shows; it decides nothing.
const Sprite Prizes[SegmentCount] = {"gems", "diamonds", "energy", "rare_chest_key", "epic_chest_key", "coins"};
const Color SegmentColors[2] = {Theme::Gold, Theme::Orange};

}  // namespace

void FortuneWheel::RotateWheel() {
    spinButton->interactable = false;
    Tween::KillAll(spinButton->node());
    rewardIndex = Random::Range(0, SegmentCount - 1);
    pinFlickCount = 0;
    currentAngle = 0;
    Tween::Value(this, 0, StopAngle(rewardIndex), SpinSeconds, [this](float angle) { SetAngle(angle); })
        .SetEase(turnCurve)
        .OnComplete(this, &FortuneWheel::ShowOffer);
}

void FortuneWheel::SetAngle(float angle) {
    currentAngle = angle;
    wheel->SetLocalEuler({0, 0, currentAngle});
    // The count times 60 is the angle that the next flick waits for. The first step above 0
    // flicks, and the next flick comes above 60. A slow frame that jumps from 50 to 190 flicks
    // once, and the steps after it catch up.
    if (currentAngle <= pinFlickCount * SegmentDegrees) return;
    FlickPin();
    pinFlickCount += 1;
}

void FortuneWheel::FlickPin() {
    // A flick may start while the last is still swinging back; both would turn the same pin.
    Tween::KillAll(pin);
    pin->SetLocalEuler({0, 0, -40});
    Tween::LocalRotate(pin, {0, 0, 0}, 0.3f);
    PlaySound(Sound::Pop, 0, 1, Random::Range(0.9f, 1.1f));
    Haptics::Light();
}

void FortuneWheel::ShowOffer() {
    if (!HasIndex(rewards, rewardIndex) || !rewards[rewardIndex]) return;
    Node& icon = *rewards[rewardIndex];
    // The icon leaves the wheel's panel before that fades out, or it would fade along with it on
    // its way to the offer.
    icon.SetParent(*popupRectTransform);
    Tween::Move(icon, secondPanelImageBackgroundTransform->Position(), 0.35f).SetEase(Ease::InBack);
    Tween::Scale(icon, 1.5f, 0.35f).SetEase(Ease::OutBack).OnComplete(this, [this, &icon] {
        icon.SetParent(*secondPanelImageBackgroundTransform);
        Tween::PunchScale(secondPanelImageBackgroundTransform, -0.2f, 0.3f, 0, 0);
        landingParticles->Play();
    });
    Extentions::FadeCanvasOut(firstPanelCanvasGroup, 0.2f);
    Extentions::FadeCanvasIn(offerSectionCanvasGroup, 0.2f);
}

PopupOffer& BuildFortuneWheelPopup(Node& layer) {
    const kit::PanelView view = kit::Popup(layer, "Lucky Wheel", Theme::Purple, {640, 860});
    view.root->name = "FortuneWheelPopup";
    auto& popup = view.root->Add<PopupOffer>(view);
    auto& fortune = view.root->Add<FortuneWheel>();
    fortune.popupRectTransform = view.window;
    // Fast, then slow: four fifths of the angle are done at half time, so a stop at 1830 degrees
    // has reached 1464 after two seconds.
    fortune.turnCurve = {{{0, 0}, {0.5f, 0.8f}, {1, 1}}};

    Node& first = kit::Area(view.body, "Wheel", At::Fill());
    fortune.firstPanelCanvasGroup = first.Add<CanvasGroup>();
    Image& disc = kit::Card(first, Theme::White, At::Top(WheelSize, WheelSize, 0, 40));
    disc.box.radius = Image::Round;
    fortune.wheel = disc.node();
    // Segment 0 has its middle at 90 - 30 = 60 degrees; its stop angle of 1830, five turns and 30,
    // brings that to 90, under the pin. Segment 2 sits at -60 and stops at 1950, which is 90
    // again.
    for (int i = 0; i < SegmentCount; ++i) {
        // Segment i spans from i to i + 1 sixths of a turn, counted the way the wheel turns from the pin.
        const float middle = glm::radians(90 - (static_cast<float>(i) + 0.5f) * FortuneWheel::SegmentDegrees);
        Image& spoke = kit::Box(disc, Theme::Ink, At::Center(6, WheelSize / 2 - 6));
        // Pivoted at its foot, the spoke swings round the hub instead of about its own middle.
        spoke.node().SetPivot({0.5f, 0});
        spoke.node().SetLocalEuler({0, 0, -static_cast<float>(i) * FortuneWheel::SegmentDegrees});
        const Vec2 at = Vec2(std::cos(middle), std::sin(middle)) * IconRadius;
        Image& seat = kit::Tile(disc, SegmentColors[i % 2], At::Center(96, 96, at.x, at.y));
        seat.box.radius = Image::Round;
        fortune.rewards.push_back(kit::Icon(seat, Prizes[i], At::Fill(12)).node());
    }
    Image& hub = kit::Card(disc, Theme::Purple, At::Center(70, 70));
    hub.box.radius = Image::Round;
    fortune.pin = kit::Icon(first, "🔻", At::Top(64, 64, 0, 8)).node();
    auto& spin = kit::Named("Spin", kit::Button(first, "Spin", Theme::Gold, At::Bottom(300, 96, 0, 20)));
    fortune.spinButton = spin;
    spin.onClickBound.Add(fortune, &FortuneWheel::RotateWheel);

    Node& offer = kit::Area(view.body, "Offer", At::Fill());
    auto& offerGroup = offer.Add<CanvasGroup>();
    // The offer fills the same area as the wheel, so it stays hidden until `ShowOffer` fades the
    // two across.
    offerGroup.SetShown(false);
    fortune.offerSectionCanvasGroup = offerGroup;
    kit::Heading(offer, "Lucky you!", At::TopStrip(60, 60));
    Image& background = kit::Tile(offer, Theme::Indigo, At::Center(200, 200, 0, 40));
    fortune.secondPanelImageBackgroundTransform = background.node();
    fortune.landingParticles = kit::Confetti(background, At::Center(20, 20));
    kit::Paragraph(offer, "This is what the wheel chose for you.", Theme::BodySize, At::BottomStrip(90, 60, 30, 30));
    return popup;
}

}  // namespace qs
