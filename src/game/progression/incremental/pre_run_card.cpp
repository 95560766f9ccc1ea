/*
 * Lays out the frame shared by the pre-run cards and returns references to the parts that change,
 * leaving the texts empty and the detail line bare for the caller to fill.
 */
#include "game/progression/incremental/pre_run_card.h"

#include "game/ui/kit/kit.h"

namespace qs {

PreRunCardView BuildPreRunCard(Node& layer, PreRunCardSlot slot, const std::string& title, const std::string& icon,
                               Color color) {
    constexpr float Pitch = 228, AboveTabBar = 164;
    // The slot's value of -1, 0 or 1 times the pitch gives the offset from the centre: -228, 0 or
    // 228. Cards 212 wide thus stand 16 apart.
    Image& card = kit::Named(
        title + "Card", kit::Tile(layer, color, At::Bottom(212, 222, static_cast<int>(slot) * Pitch, AboveTabBar)));
    kit::Label(card, title, 32, At::TopStrip(40, 7, 10, 10));
    Image& priceLabel = kit::Tile(card, Theme::Green, At::BottomStrip(60, 15, 13, 13));
    priceLabel.box.radius = 18;
    return {.button = kit::Tappable(card),
            .icon = kit::Icon(card, icon, At::TopLeft(68, 68, 30, 46)),
            .levelText = kit::Label(card, "", 30, At::TopRight(96, 40, 12, 60)),
            .detail = kit::Area(card, "Detail", At::BottomStrip(30, 77, 12, 12)),
            .priceLabel = priceLabel,
            .priceText = kit::Label(priceLabel, "", 32, At::Fill(10, 10, 4, 12)),
            .upArrow = kit::Icon(card, "upgrade", At::TopRight(42, 42, -8, -14)).node()};
}

}  // namespace qs
