#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/ui/kit/place.h"

namespace qs {

class Image;
class Text;

/// A shortcut on another screen to one privilege card: whether the card is active, and a tap that opens the shop at
/// it. Hidden in the first era.
class MonthlyCardButton final : public Component {
public:
    Ref<Text> activeStateText;
    Ref<Text> monthlyCardText;
    Ref<Image> cardImage;
    /// By the card type's number.
    std::vector<std::string> cardSprites;
    PreviligeCardType cardType = PreviligeCardType::None;
    /// The screen that carries the shortcut closes before the shop opens.
    Callback<> closeScreen;
    /// Where the state stands under the card's name, and alone once the name is hidden.
    At stateUnderName = At::Fill(), stateAlone = At::Fill();

    /// Whether the shortcuts are shown: not in the first era.
    static bool IsOffered();

    void Start() override;
    void HandleCardActivation();
    void MarkAsActive();
    void MarkAsInactive();
    void HandleOnButtonClicked();
};

/// A chip with the card's picture, its name and its state; `closeScreen` closes the screen that it stands on.
MonthlyCardButton& BuildMonthlyCardButton(Node& parent, PreviligeCardType type, At at, Callback<> closeScreen = {});

}  // namespace qs
