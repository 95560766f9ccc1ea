#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qs {

class Button;
class Image;
class Node;
class Text;

/// A price that the player cannot pay.
inline constexpr Color CardUnaffordableTextColor = Color::Hex(0xffc9ce);

enum class PreRunCardSlot { Left = -1, Middle, Right };

/// One of the three cards above the tab bar. All of it is the button.
struct PreRunCardView {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> levelText;
    /// The line between the icon and the price.
    Ref<Node> detail;
    Ref<Image> priceLabel;
    Ref<Text> priceText;
    Ref<Node> upArrow;
};

/// Its node is named after the title, as in "EvolveCard".
PreRunCardView BuildPreRunCard(Node& layer, PreRunCardSlot slot, const std::string& title, const std::string& icon,
                               Color color);

}  // namespace qs
