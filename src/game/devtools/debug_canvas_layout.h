#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

/// The pages of the debug canvas, in the order of its drop-down.
struct DebugCanvasView {
    kit::PanelView overlay;
    Ref<Dropdown> panelsDropdown;
    std::vector<Ref<Node>> panels;

    Ref<InputField> levelInputField;
    Ref<InputField> chapterInputField;
    Ref<Button> loadLevelButton;

    Ref<InputField> moneyInputField;
    Ref<InputField> diamondInputField;
    Ref<InputField> scrollInputField;
    Ref<Button> setCurrencyButton;

    Ref<Button> resetDataButton;

    Ref<Slider> timeScaleSlider;
    Ref<Text> timeScaleValueText;
    Ref<InputField> camFOVInputField;
    Ref<InputField> camTiltInputField;
    Ref<InputField> camPanInputField;
    Ref<InputField> camZoomScaleInputField;
    Ref<Button> visibleButton;
};

/// Over everything else on the screen.
DebugCanvasView BuildDebugCanvasView(Node& parent);

}  // namespace qs
