#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "game/ui/kit/place.h"
#include "game/ui/kit/theme.h"
#include "game/ui/widgets/exclamation_mark.h"

// Pieces that are only looked at. Setting an image's `color` recolours its highlight and lip as well.
namespace qs::kit {

/// A flat box without an outline.
Image& Box(Parent parent, Color color, At at = At::Fill(), float radius = 0);

/// A flat, rounded, outlined box.
Image& Card(Parent parent, Color color = Theme::White, At at = At::Fill());

/// A raised, outlined box with a light top and a dark lip.
Image& Tile(Parent parent, Color color, At at = At::Fill());

/// A dark, see-through pill to put a number on.
Image& Pill(Parent parent, At at);

/// Shows nothing while its sprite is empty.
Image& Icon(Parent parent, Sprite sprite, At at = At::Fill());

/// A soft, round light.
Image& Glow(Parent parent, Color color, At at = At::Fill());

/// Slowly turning rays, to go behind a prize.
Image& Rays(Parent parent, Color color, At at = At::Fill());

/// A burst of confetti, waiting for `Play`.
UiParticles& Confetti(Parent parent, At at = At::Size(200, 20));

struct IconTileView {
    Ref<Node> node;
    Ref<Image> tile;
    Ref<Image> icon;
    /// In the bottom right corner; starts empty.
    Ref<Text> count;
};
IconTileView IconTile(Parent parent, Sprite sprite, Color color, At at = At::Size(112, 112));

struct ListRowView {
    Ref<Node> node;
    Ref<Image> card;
    IconTileView tile;
    Ref<Text> title;
    Ref<Text> detail;
};
/// A white card with an icon tile, a title and a line of detail, leaving `actionWidth` free at the right.
ListRowView ListRow(Parent parent, Sprite sprite, Color color, std::string title, float actionWidth = 190,
                    At at = At::Strip(146));

/// A `Slider` that only shows; its value runs from 0 to 1 unless given a range.
class ProgressBar final : public Slider {
public:
    Ref<Image> track;
    Ref<Text> label;

    /// Fills it and writes "value/max".
    void SetCount(int value, int max);

private:
    // A bar on a card must not keep the card's touches from it.
    void Awake() override { SetEnabled(track->raycastTarget); }
};
ProgressBar& Bar(Parent parent, Color color = Theme::Gold, At at = At::Strip(40));

/// The red attention mark on the parent's top right corner. It starts off.
ExclamationMark& Badge(Parent parent, At at = At::TopRight(38, 38, -10, -10));

struct LockCoverView {
    Ref<Node> node;
    Ref<Image> shade;
    Ref<Text> label;
};
/// Darkens its parent under a padlock and a reason, and catches its touches. Deactivate the node to unlock. The padlock
/// and the reason sit in the middle of `content`, a place within the cover, which leaves the rest of it to read.
LockCoverView LockCover(Parent parent, std::string reason = "", At at = At::Fill(), At content = At::Fill());

}  // namespace qs::kit
