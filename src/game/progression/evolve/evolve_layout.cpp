#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/evolve/evolve_slider.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildEvolve(Node& root) {
    constexpr float Width = 34, Picture = 62, Overhang = -44;
    Node& bar = kit::Area(UIManager::Instance()->preGamePanel, "EvolveBar", At::Left(Width, 155, 30, -148));
    bar.SetScale(0.7f);

    Image& track = kit::Card(bar, Theme::Track);
    Image& fill = kit::Box(track, Color::Hex(0xd9a8ff), At::Fill(Theme::Outline));
    fill.box.bottomColor = Theme::Purple;
    fill.fillMethod = FillMethod::FromBottom;
    fill.fillAmount = 0;
    for (const At& end : {At::Bottom(76, 76, 0, Overhang - 7), At::Top(76, 76, 0, Overhang - 7)}) {
        kit::Card(bar, Theme::Paper, end).box.radius = Image::Round;
    }

    bar.Add<EvolveSlider>(EvolveSliderView{
        .evolveBar = fill,
        .currentEvolveImage = kit::Icon(bar, "", At::Bottom(Picture, Picture, 0, Overhang)),
        .nextEvolveImage = kit::Icon(bar, "", At::Top(Picture, Picture, 0, Overhang)),
        .currentLevelText = kit::Label(bar, "", 30, At::Bottom(90, 36, 84, -32), Align::Left),
        .nextLevelText = kit::Label(bar, "", 30, At::Top(90, 36, 84, -32), Align::Left),
    });
    root.AddChild("EvolveManager").Add<EvolveManager>().SetEvolvePieceTarget(bar);
}

}  // namespace qs
