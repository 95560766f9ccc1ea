#pragma once

#include "game/devtools/debug_canvas_layout.h"

namespace qs {

class VirtualCamera;

/// The testers' overlay of the game scene: load a level and era, set balances, reset the data assets, scale time
/// and move the live camera. It stays switched off until `TestFlightManager` switches it on, and once closed stays
/// hidden for the rest of the scene.
class DebugCanvasManager final : public Component {
public:
    /// The drop-down entry of the in-game page.
    static constexpr int InGamePannelDropdownIndex = 3;
    static constexpr int SortOrder = 900;

    explicit DebugCanvasManager(const DebugCanvasView& view) : view_(view) {}

    void OnPanelSelected(int index);
    void HandleLoadLevel();
    void HandleSetCurrency();
    void UpdateTimeScaleText(float value);
    /// Applied when it closes.
    float sliderTimeScale = 1;

    const DebugCanvasView& View() const { return view_; }
    void Close();
    bool IsShown() const { return view_.overlay.group->blocksRaycasts; }

private:
    void Start() override;
    void InitializePanelSystem();
    void InitializeCloseButton();
    void InitializeScenePanel();
    void InitializeCurrencyPanel();
    void InitializeDataPanel();
    void InitializeInGamePanel();
    void FillAssetFields();
    void RefreshCameraPlaceholders();
    void SetVisible(float alpha);

    DebugCanvasView view_;
    /// The live camera when the in-game page was last shown; the framing fields move it.
    Ref<VirtualCamera> camera_;
    bool filling_ = false;
};

/// Builds the overlay, switched off, over everything on the screen.
DebugCanvasManager& BuildDebugCanvas(Node& parent);

}  // namespace qs
