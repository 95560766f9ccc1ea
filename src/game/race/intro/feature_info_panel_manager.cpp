/*
 * Builds the race's introduction and runs it from request to closing. The manager shows its
 * canvas, has the spawner load the template, and hands the finished panel its type and a way back.
 * The panel then fades its blocks in, and only after that accepts the tap that asks the manager to
 * close it. The requested type marks a load still under way, and closing clears it so that a late
 * abort is not taken for a failure.
 */
#include "game/race/intro/feature_info_panel_manager.h"

#include "engine/base/log.h"
#include "engine/scene/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr const char* RacePanelKey = "FeatureInfo/Race";

Node& BuildRaceFeatureInfoPanel(Node& layer) {
    Node& root = kit::Area(layer, "RaceFeatureInfoPanel");
    auto& panel = root.Add<FeatureInfoPanel>();
    Node& column = kit::Column(root, 36, At::Fill(40, 40, 220, 300));
    // Each block starts invisible and joins the panel's list, so the order of these calls is the
    // order of the fades.
    const auto block = [&](float height) -> Node& {
        Node& node = kit::Area(column, "Block", At::Strip(height));
        auto& group = node.Add<CanvasGroup>();
        group.alpha = 0;
        panel.animatedCanvasGroups.push_back(group);
        return node;
    };
    Node& title = block(220);
    kit::Rays(title, Theme::Gold.WithAlpha(0.45f), At::Center(300, 300));
    kit::Icon(title, "race_coin", At::Top(140, 140));
    kit::Heading(title, "The Race", At::BottomStrip(64));
    for (const char* line : {"Each run of a race costs race energy, which comes back by itself.",
                             "Finish race eras, prestige and craft to climb the board.",
                             "The best places win prizes when the race ends."}) {
        // On a plate of its own, as whatever stands behind the dimmer would show through the words.
        Node& plate = kit::Box(block(120), Theme::Ink.WithAlpha(0.75f), At::Fill(), Theme::Radius).node();
        kit::Paragraph(plate, line, Theme::BodySize, At::Fill(20, 20, 8, 8)).color = Theme::White;
    }
    Text& tap = kit::Label(root, "Tap to continue", Theme::HeadingSize, At::BottomStrip(60, 200));
    panel.tapToContinueText = tap.node();
    // The whole screen takes the tap.
    kit::Box(root, Color::Clear, At::Fill()).raycastTarget = true;
    // The button sits on the root, beside the panel, which itself decides whether a tap counts
    // yet.
    root.Add<Button>().onClickBound.Add(panel, &FeatureInfoPanel::OnTapToCloseButtonClicked);
    return root;
}

}  // namespace

// A panel

void FeatureInfoPanel::Initialize(FeatureInfoPanelManager& manager, FeatureInfoPanelType type) {
    _manager = manager;
    _type = type;
    RestartCanvasGroupFadeLoop();
}

void FeatureInfoPanel::RestartCanvasGroupFadeLoop() {
    // Clears what an earlier run left, so that every block starts again from alpha 0.
    StopCanvasGroupFadeLoop(true);
    // Without blocks there is nothing to wait for, and the tap is open at once.
    if (animatedCanvasGroups.empty()) return StartTapToContinuePulse();
    _fade = Sequence(this);
    for (std::size_t i = 0; i < animatedCanvasGroups.size(); ++i) {
        // The pause stands only between blocks. The race's four blocks start at 0, 0.5, 1.0 and
        // 1.5 seconds, and the last is done at 1.85, when the tap opens.
        if (i > 0) _fade.AppendInterval(CanvasGroupFadeInterval);
        _fade.Append(Tween::Fade(*animatedCanvasGroups[i], 1, CanvasGroupFadeDuration).SetEase(Ease::OutSine));
    }
    _fade.AppendCallback(this, [this] { StartTapToContinuePulse(); });
}

void FeatureInfoPanel::StopCanvasGroupFadeLoop(bool resetAlpha) {
    // Taps are shut out first, and stay so until the pulse starts again.
    _canTapToClose = false;
    _fade.Kill();
    for (const Ref<CanvasGroup>& group : animatedCanvasGroups) {
        Tween::KillAll(group);
        if (resetAlpha) group->alpha = 0;
    }
    if (!tapToContinueText) return;
    Tween::KillAll(tapToContinueText);
    // A pulse killed midway would leave the text somewhere between 1 and 1.08.
    tapToContinueText->SetScale(1);
}

void FeatureInfoPanel::StartTapToContinuePulse() {
    // Set before the check for the text, so a panel without one can still be closed.
    _canTapToClose = true;
    if (!tapToContinueText) return;
    Tween::KillAll(tapToContinueText);
    tapToContinueText->SetScale(1);
    // Grows for 0.45 seconds and shrinks for as long, so one beat takes 0.9 seconds.
    Tween::Scale(tapToContinueText, TapToContinuePulseScaleMultiplier, TapToContinuePulseDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Forever, Loop::Yoyo);
}

void FeatureInfoPanel::OnTapToCloseButtonClicked() {
    // Closing despawns this very panel, so nothing of it should be used after the call.
    if (_canTapToClose && _manager) _manager->CloseCurrentPanel();
}

// The manager

void FeatureInfoPanelManager::Awake() { EnsureInitialized(); }

void FeatureInfoPanelManager::EnsureInitialized() {
    // Both `Awake` and `OpenPanel` come here, and the first does the work. `canvas` must be set by
    // then, as its body becomes the parent of the spawned panel.
    if (_spawner.IsInitialized()) return;
    Slot<TemplateLoader>().Register(RacePanelKey, BuildRaceFeatureInfoPanel);
    _spawner.Init({.panelObjectReference = RacePanelKey, .spawnParent = canvas.body},
                  {.onSpawnCompleted = {this, &FeatureInfoPanelManager::OnSpawned},
                   .onSpawnAborted = {this, [this] {
                                          // `CloseCurrentPanel` has already withdrawn the request,
                                          // so this abort was wanted and is no error.
                                          if (_requestedPanelType == FeatureInfoPanelType::None) return;
                                          Log::Error("[FeatureInfoPanelManager] Failed to spawn panel for type: Race");
                                          _requestedPanelType = FeatureInfoPanelType::None;
                                          SetCanvasVisible(false);
                                      }}});
}

void FeatureInfoPanelManager::OpenPanel(FeatureInfoPanelType type) {
    if (type == FeatureInfoPanelType::None) return CloseCurrentPanel();
    // The start-up may ask before this has woken.
    EnsureInitialized();
    // The panel is already there: showing the canvas is enough, and its fade does not start over.
    if (_currentPanel && _currentPanel->PanelType() == type) {
        selectedPanelType = type;
        return SetCanvasVisible(true);
    }
    if (_spawner.IsSpawning() && _requestedPanelType == type) return;
    // The requested type lasts only until the load ends; the selected one stays, and `OnSpawned`
    // gives it to the panel.
    selectedPanelType = _requestedPanelType = type;
    SetCanvasVisible(true);
    _spawner.Spawn();
}

void FeatureInfoPanelManager::OnSpawned(Ref<Node> instance) {
    _requestedPanelType = FeatureInfoPanelType::None;
    const auto panel = instance->Require<FeatureInfoPanel>();
    if (!panel) {
        Log::Error("[FeatureInfoPanelManager] The template of panel type Race has no panel");
        _spawner.Despawn();
        return SetCanvasVisible(false);
    }
    _currentPanel = panel;
    _currentPanel->Initialize(*this, selectedPanelType);
}

void FeatureInfoPanelManager::CloseCurrentPanel() {
    // Cleared before the despawn, so that an abort it causes is read as a cancelled load.
    _requestedPanelType = FeatureInfoPanelType::None;
    _currentPanel = nullptr;
    _spawner.Despawn();
    SetCanvasVisible(false);
}

void FeatureInfoPanelManager::SetCanvasVisible(bool visible) {
    if (visible) return canvas.Show();
    canvas.Hide();
}

void BuildFeatureInfoPanels(Node& layer) {
    const kit::PanelView view = kit::Overlay(layer, "FeatureInfoPanels", Theme::Dimmer);
    view.root->Add<FeatureInfoPanelManager>().canvas = view;
}

}  // namespace qs
