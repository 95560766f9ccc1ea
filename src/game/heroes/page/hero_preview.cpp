/*
 * Shows one hero as a turning 3D figure with its icon, name and level. `SetHeroPreviewPanel` is
 * the way in for both a new selection and a refresh, and `heroID_` tells the two apart, so that
 * the figure is rebuilt only for another hero. `PopLevel` animates the level label and calls the
 * same method midway to bring in the new number.
 */
#include "game/heroes/page/hero_preview.h"

#include <fmt/format.h>

#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/render/model_preview.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/figures/hero_builder.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// The figure turns from side to side, by so many degrees each way.
constexpr float SwayDegrees = 28;
// For one way, 56 degrees; there and back takes 6 seconds.
constexpr float SwaySeconds = 3;

Node& BuildFigure(Node& stage, const HeroData& hero) {
    Node& stand = stage.AddChild("Stand");
    // Sunk by half its height, so that the top is level with the figure's feet.
    AddShape(stand, Shape::Cylinder, Theme::Gold, {0, -0.09f, 0}, {1.7f, 0.18f, 1.7f});
    SpawnModel(stand, hero.figure).node().Add<Animator>("hero");
    // Starts at one end of the sway, which the tween in `ShowFigure` carries to the other.
    stand.SetLocalEuler({0, -SwayDegrees, 0});
    return stand;
}

}  // namespace

void HeroPreview::SetHeroPreviewPanel(int heroID) {
    const HeroData* hero = GetRosterHero(heroID);
    // A repeated id keeps the figure and its sway running and renews only the icon and texts.
    if (std::exchange(heroID_, heroID) != heroID) ShowFigure(hero);
    heroPreviewImage->sprite = hero ? hero->Icon : Sprite();
    heroPreviewName->SetText(hero ? hero->Name : "Bulunamadi");
    heroPreviewLevelTMP->SetText(hero ? fmt::format("Level {}", GetShownHeroLevel(*hero)) : "");
}

void HeroPreview::ShowFigure(const HeroData* hero) {
    // Cleared before the check, so a hero without a figure doesn't stand under the last one's
    // model.
    figure->Stage().DestroyChildren();
    if (!hero || !HasFigure(*hero)) return;
    Node& stand = Instantiate(BuildFigure, figure->Stage(), *hero);
    stand.SetScale(0.7f);
    Tween::Scale(stand, 1, 0.3f).SetEase(Ease::OutBack);
    Tween::LocalRotate(stand, {0, SwayDegrees, 0}, SwaySeconds).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

void HeroPreview::PopLevel() {
    // Ends a pop still running, so two quick level-ups don't pull the label's scale both ways.
    heroNameTweenSeq.Kill();
    heroNameTweenSeq = Sequence(this)
                           .Append(Tween::Scale(heroPreviewLevelTMP, 1.75f, 0.35f).SetEase(Ease::InOutBack))
                           .AppendCallback(this, [this] { SetHeroPreviewPanel(heroID_); })
                           .AppendInterval(0.3f)
                           .Append(Tween::Scale(heroPreviewLevelTMP, 1, 0.25f));
}

HeroPreview& BuildHeroPreview(Node& parent, At at) {
    Image& card = kit::Named("HeroPreview", kit::Card(parent, Color::Hex(0x8fd0ff), at));
    card.box.bottomColor = Theme::Indigo;
    kit::Rays(card, Theme::White.WithAlpha(0.45f), At::Center(300, 300, 0, 0));

    auto& preview = card.node().Add<HeroPreview>();
    preview.figure = kit::Area(card, "Figure", At::Center(300, 300, 0, -2)).Add<ModelPreview>();
    preview.figure->eye = {0, 2.3f, 6.6f};
    preview.figure->target = {0, 1.15f, 0};
    preview.heroPreviewImage = kit::Icon(card, "", At::TopLeft(58, 58, 12, 12));
    // The inset of 78 clears the icon, which ends at 12 + 58 = 70.
    preview.heroPreviewName = kit::Label(card, "", 36, At::TopStrip(44, 6, 78, 10), Align::Left);
    preview.heroPreviewLevelTMP = kit::Label(card, "", 26, At::TopLeft(84, 32, 78, 46));
    preview.heroPreviewLevelTMP->color = Theme::Yellow;
    return preview;
}

}  // namespace qs
