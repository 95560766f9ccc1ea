/*
 * Assembles the node tree of one hero card and returns handles to the parts that change later. The
 * neon and the tile are siblings in a card-sized area, and everything else hangs from the tile. No
 * hero data is read, so pictures and texts that depend on the hero start empty.
 */
#include "game/heroes/cards/hero_card_layout.h"

#include "game/ui/kit/kit.h"

namespace qs {

HeroCardView BuildHeroCardView(Node& grid, std::string name) {
    Node& card = kit::Area(grid, "CardPlace", At::Size(HeroCardSize.x, HeroCardSize.y));
    HeroCardView view{.node = card};
    // The frame reaches six past the card on each side, and its radius grows by the same six to
    // keep the corners parallel.
    view.neon = kit::Named("Neon", kit::Box(card, Theme::Yellow, At::Fill(-6), Theme::Radius + 6));
    view.bgImage = kit::Named(std::move(name), kit::Tile(card, Theme::Blue));
    view.cardButton = kit::Tappable(view.bgImage);
    Node& face = view.bgImage->node();

    Image& portrait = kit::Box(face, Theme::Ink.WithAlpha(0.25f), At::TopStrip(104, 10, 10, 10), 14);
    view.heroImage = kit::Icon(portrait, "", At::Fill(6));
    view.lockIcon = kit::Icon(face, "lock", At::TopRight(36, 36, 10, 12)).node();
    // Clear of the name, which starts where the portrait ends.
    view.currentlyUnlockingTMP = kit::Label(portrait, "Unlocking", 22, At::BottomStrip(28, 6));
    view.currentlyUnlockingTMP->color = Theme::Yellow;
    Image& plate = kit::Card(face, Theme::Purple, At::TopLeft(44, 44, 4, 4));
    plate.box.radius = Image::Round;
    view.levelPlate = plate.node();
    view.levelNumberTMP = kit::Label(plate, "", 26, At::Fill(4));
    view.heroNameTMP = kit::Label(face, "", Theme::SmallSize, At::TopStrip(30, 113, 6, 6));

    view.slider = kit::Bar(face, Theme::Green, At::BottomStrip(34, 18, 14, 8));
    view.slider->label->fontSize = Theme::LeastSize;
    At::Fill(20, 4, 0, 0).ApplyTo(view.slider->label->node());
    view.sliderIcon = kit::Icon(view.slider, "", At::Left(34, 34, -12));
    // On the 200 high card the slider spans 148 to 182 from the top and this note 141 to 191, so
    // showing both would overlap them.
    view.noteTMP = kit::Label(face, "", Theme::LeastSize, At::BottomStrip(50, 9, 6, 6));
    view.noteTMP->wrap = true;
    view.noteTMP->color = Color::Hex(0xdcd9f7);
    return view;
}

}  // namespace qs
