#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/ui/kit/panels.h"
#include "game/ui/spawning/ui_addressable_spawner.h"

namespace qs {

class CanvasGroup;
class FeatureInfoPanelManager;

enum class FeatureInfoPanelType { None, Race };

/// A full-screen introduction: its blocks fade in one after another, and then a tap anywhere closes it.
class FeatureInfoPanel : public Component {
public:
    static constexpr float CanvasGroupFadeDuration = 0.35f;
    static constexpr float CanvasGroupFadeInterval = 0.15f;
    static constexpr float TapToContinuePulseScaleMultiplier = 1.08f;
    static constexpr float TapToContinuePulseDuration = 0.45f;

    std::vector<Ref<CanvasGroup>> animatedCanvasGroups;
    Ref<Node> tapToContinueText;

    void Initialize(FeatureInfoPanelManager& manager, FeatureInfoPanelType type);
    /// The full-screen tap: only once every block has shown.
    void OnTapToCloseButtonClicked();
    FeatureInfoPanelType PanelType() const { return _type; }

private:
    void RestartCanvasGroupFadeLoop();
    void StopCanvasGroupFadeLoop(bool resetAlpha);
    void StartTapToContinuePulse();

    Ref<FeatureInfoPanelManager> _manager;
    FeatureInfoPanelType _type = FeatureInfoPanelType::None;
    Sequence _fade;
    bool _canTapToClose = false;
};

/// Loads and shows one introduction at a time; a newer request wins over one that is still loading.
class FeatureInfoPanelManager : public MonoSingleton<FeatureInfoPanelManager> {
public:
    FeatureInfoPanelType selectedPanelType = FeatureInfoPanelType::None;
    kit::PanelView canvas;

    void OpenPanel(FeatureInfoPanelType type);
    void CloseCurrentPanel();
    bool IsPanelOpen() const { return static_cast<bool>(_currentPanel); }
    bool IsSpawning() const { return _spawner.IsSpawning(); }
    /// Nothing in the game asks for the panel from outside yet.
    Ref<FeatureInfoPanel> CurrentPanel() const { return _currentPanel; }

private:
    void Awake() override;
    void EnsureInitialized();
    void OnDestroy() override { _spawner.Shutdown(true); }
    void OnSpawned(Ref<Node> instance);
    void SetCanvasVisible(bool visible);

    UIAddressableSpawner _spawner;
    Ref<FeatureInfoPanel> _currentPanel;
    FeatureInfoPanelType _requestedPanelType = FeatureInfoPanelType::None;
};

/// The manager with its canvas, on the layer that takes touches above everything else.
void BuildFeatureInfoPanels(Node& layer);

}  // namespace qs
