#include "game/run/combat/health_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/util/texts.h"
#include "game/ui/kit/theme.h"

namespace qs {
namespace {

constexpr float MostHealthShown = 100'000'000;
constexpr float FrameWidth = 4;

Image& AddPill(Node& node, Vec2 size, Color color) {
    node.SetSize(size);
    Image& image = node.Add<Image>();
    image.color = color;
    image.box.radius = Image::Round;
    return image;
}

Slider& AddFill(Node& bar, std::string name, Color color) {
    Node& node = bar.AddChild(std::move(name));
    Slider& slider = node.Add<Slider>();
    slider.fill = AddPill(node, bar.Size() - 2 * FrameWidth, color);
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
    Node& node = parent.AddChild("HealthBar");
    AddPill(node, size, InkColor);
    auto& bar = node.Add<HealthBar>();
    bar.followBar = AddFill(node, "Follow", Color::White);
    bar.healthBar = AddFill(node, "Health", Theme::Red);
    bar.healthValueText = node.AddChild("Value").Add<Text>();
    return bar;
}

}  // namespace qs
