#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/evolve/evolve_slider.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildEvolve(Node& root) {
    constexpr float Width = 34, Height = 155, Picture = 62, Overhang = -44, Disc = 76;
    Node& bar = kit::Area(UIManager::Instance()->preGamePanel, "EvolveBar", At::Left(Width, Height, 30, -148));
    bar.SetScale(0.7f);

    Image& track = kit::Card(bar, Theme::Track);
    Image& fill = kit::Box(track, Color::Hex(0xd9a8ff), At::Fill(Theme::Outline));
    fill.box.bottomColor = Theme::Purple;
    fill.fillMethod = FillMethod::FromBottom;
    fill.fillAmount = 0;
    for (const At& end : {At::Bottom(Disc, Disc, 0, Overhang - 7), At::Top(Disc, Disc, 0, Overhang - 7)}) {
        kit::Card(bar, Theme::Paper, end).box.radius = Image::Round;
    }

    // What each stage pays sits on the foot of its picture, within the track's column: beside it, it would lie
    // over the road and over the cards that pass there.
    const auto payLabel = [&bar](float footOfDisc) -> Text& {
        constexpr float PillHeight = 38;
        Image& pill = kit::Pill(bar, At::Bottom(88, PillHeight, 0, footOfDisc + 4 - PillHeight / 2));
        return kit::Label(pill, "", 30, At::Fill(6, 6, 0, 0));
    };
    bar.Add<EvolveSlider>(EvolveSliderView{
        .evolveBar = fill,
        .currentEvolveImage = kit::Icon(bar, "", At::Bottom(Picture, Picture, 0, Overhang)),
        .nextEvolveImage = kit::Icon(bar, "", At::Top(Picture, Picture, 0, Overhang)),
        .currentLevelText = payLabel(Overhang - 7),
        .nextLevelText = payLabel(Height - Overhang + 7 - Disc),
    });
    root.AddChild("EvolveManager").Add<EvolveManager>().SetEvolvePieceTarget(bar);
}

}  // namespace qs
