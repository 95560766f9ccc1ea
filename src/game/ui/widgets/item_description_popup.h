#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace qs {

class Text;

/// The speech bubble that says what a tapped item is. The next touch on the interface hides it.
class ItemDescriptionPopup final : public MonoSingleton<ItemDescriptionPopup> {
public:
    /// Its origin is the tip of the bubble's tail.
    Ref<Node> popupPanel;
    Ref<Node> bubble;
    Ref<Node> tail;
    Ref<Text> descriptionText;

    /// `position` is the screen point of the item, such as its node's `Position()`.
    void ShowPopup(std::string description, Vec2 position);
    void HidePopup();

private:
    void Update() override;
    /// Sizes the bubble to its text and keeps it on the screen.
    void Place(Vec2 position);
};

ItemDescriptionPopup& BuildItemDescriptionPopup(Node& layer);

}  // namespace qs
