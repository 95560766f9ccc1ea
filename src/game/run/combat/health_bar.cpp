/*
 * Shows a health value as a front fill, a pale fill that trails it, and a shortened number.
 * `BuildHealthBar` sets the three references that the other methods need, `InitializeHealthBar`
 * then gives both sliders their range, and `SetHealth` moves the front fill at once while a tween
 * draws the pale one after it.
 */
#include "game/run/combat/health_bar.h"

#include "game/core/util/texts.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float MostHealthShown = 100'000'000;
constexpr float FrameWidth = 4;

Slider& AddFill(Node& bar, Color color) {
    Image& fill = kit::Box(bar, color, At::Fill(FrameWidth), Image::Round);
    Slider& slider = fill.node().Add<Slider>();
    slider.fill = fill;
    return slider;
}

}  // namespace

void HealthBar::InitializeHealthBar(float totalHealth) {
    ShowNumber(totalHealth);
    for (const auto& bar : {healthBar, followBar}) {
        bar->SetMaxValue(totalHealth);
        bar->SetValue(totalHealth);
    }
    node().SetScale(0);
}

void HealthBar::SetHealth(float health) {
    healthBar->SetValue(std::clamp(health, 1.f, MostHealthShown));
    ShowNumber(healthBar->Value());
    // A new value within the 0.4 s takes over from where the pale fill stands: caught at 80 on its
    // way from 100 to 60, it next runs from 80 to 50.
    following_.Kill();
    following_ = Tween::Value(this, followBar->Value(), healthBar->Value(), 0.4f, [this](float value) {
                     followBar->SetValue(value);
                 }).SetEase(Ease::OutSine);
    node().SetScale(1);
}

void HealthBar::ShowNumber(float health) {
    healthValueText->SetText(Extentions::ToStringShortenedNumber(SaturateToInt(health)));
}

HealthBar& BuildHealthBar(Node& parent, Vec2 size) {
    Node& node = kit::Named("HealthBar", kit::Pill(parent, At::Size(size.x, size.y))).node();
    auto& bar = node.Add<HealthBar>();
    // The order of adding is the order of drawing: pale fill, red fill over it, number on top.
    bar.followBar = AddFill(node, Color::White);
    bar.healthBar = AddFill(node, Theme::Red);
    bar.healthValueText = kit::Label(node);
    return bar;
}

}  // namespace qs
