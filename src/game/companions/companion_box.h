#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace qs {

class Image;
class Text;
class ExclamationMark;

/// What the mount and pet boxes of a reward list share: a picture on its rarity's colour, an amount, a check mark, and
/// a tap that says what the box holds unless its shower gives the tap a purpose of its own.
class CompanionBox : public Component {
public:
    Ref<Image> itemImage;
    Ref<Image> rarityBackground;
    Ref<Text> amountText;
    Ref<ExclamationMark> exclamationMark;
    Ref<Node> checkMarkGo;

    /// The box's button calls it.
    void HandleOnButtonClicked();
    /// Replaces the tap's purpose until the next setup, which brings the description back.
    void SetButtonClickedAction(std::function<void()> action) { buttonClickedAction_ = std::move(action); }
    void SetCheckMark(bool isActive);

protected:
    /// An empty amount hides its text. The tap then tells `description`.
    void Show(const std::string& icon, Color rarityColor, std::string amount, std::string description);

private:
    void ShowDescriptionPopup() const;

    std::string description_;
    std::function<void()> buttonClickedAction_;
};

/// Lays out a box of type `Box` on a new tile of that name under `parent`, showing `placeholderIcon` until its setup.
template <class Box>
Box& BuildCompanionBox(Node& parent, const char* name, const char* placeholderIcon);

void LayOutCompanionBox(CompanionBox& box, const char* placeholderIcon);

template <class Box>
Box& BuildCompanionBox(Node& parent, const char* name, const char* placeholderIcon) {
    Node& tile = parent.AddChild(name);
    Box& box = tile.Add<Box>();
    LayOutCompanionBox(box, placeholderIcon);
    return box;
}

}  // namespace qs
