/*
 * Runs the debug canvas: Start shows the popup, fills the fields and attaches the listeners,
 * through which the pages edit the saved assets, the currency balances and the camera. The flag
 * filling_ keeps text set by the code from counting as an edit. The scale chosen on the slider
 * waits in sliderTimeScale until Close applies it. The framing fields write to camera_, the camera
 * found by the last RefreshCameraPlaceholders. Start covers the debug console and Close uncovers
 * it.
 */
#include "game/devtools/debug_canvas_manager.h"

#include "engine/base/number_text.h"
#include "engine/base/time.h"
#include "engine/render/virtual_camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/pointer.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/data_assets.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/scene_controller.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/debug_rules.h"
#include "game/persistence/data_handler.h"
#include "game/run/camera/camera_manager.h"

namespace qs {
namespace {

SceneDataSO* SceneAsset() { return DataHandler::GetData<SceneDataSO>(); }
CurrencyDataSO* CurrencyAsset() { return DataHandler::GetData<CurrencyDataSO>(); }

Ref<VirtualCamera> LiveCamera() {
    const auto cameras = CameraManager::Instance();
    return cameras ? cameras->GetActiveVirtualCamera() : nullptr;
}

void SetInputFieldPlaceholder(InputField& field, std::string text) {
    if (auto* placeholder = field.placeholder ? field.placeholder->Get<Text>() : nullptr) {
        placeholder->SetText(std::move(text));
    }
}

std::string Decimal(float value) { return NumberText(value); }
/// A currency asset's count: a whole number, or what an older file held.
std::string AmountText(double value) { return NumberText(value, "0.##"); }

}  // namespace

void DebugCanvasManager::Start() {
    view_.overlay.canvas->SetEnabled(true);
    view_.overlay.group->SetShown(true);
    InitializePanelSystem();
    InitializeCloseButton();
    InitializeScenePanel();
    InitializeCurrencyPanel();
    InitializeDataPanel();
    InitializeInGamePanel();
    DebugConsole::Ensure().SetCovered(true);
}

void DebugCanvasManager::InitializePanelSystem() {
    view_.panelsDropdown->onValueChanged.Add(this, &DebugCanvasManager::OnPanelSelected);
    view_.panelsDropdown->SetValueWithoutNotify(0);
    // SetValueWithoutNotify raises no event, so the first page is shown by hand.
    OnPanelSelected(0);
}

void DebugCanvasManager::InitializeCloseButton() { view_.overlay.close->onClick.Add(this, &DebugCanvasManager::Close); }

void DebugCanvasManager::Close() {
    view_.overlay.group->SetShown(false);
    view_.overlay.backdrop->SetEnabled(false);
    // InitializeInGamePanel read this from the running scale, so closing with the slider untouched
    // writes that same value back.
    Time::SetScale(sliderTimeScale);
    DebugConsole::Ensure().SetCovered(false);
}

// Also runs after a data reset, when the field listeners are attached. Without the flag they would
// write the shown text back: an amount of 12.5 would be saved as a whole number.
void DebugCanvasManager::FillAssetFields() {
    // Showing the assets' values is no edit of them.
    const bool wasFilling = std::exchange(filling_, true);
    if (const SceneDataSO* scene = SceneAsset()) {
        view_.levelInputField->SetText(devtools::LevelFieldText(scene->LevelNo));
        view_.chapterInputField->SetText(std::to_string(scene->CurrentChapterIndex));
    }
    if (const CurrencyDataSO* currency = CurrencyAsset()) {
        view_.moneyInputField->SetText(AmountText(currency->MoneyCount));
        view_.diamondInputField->SetText(AmountText(currency->DiamondsCount));
    }
    filling_ = wasFilling;
}

void DebugCanvasManager::InitializeScenePanel() {
    FillAssetFields();
    view_.levelInputField->onValueChanged.Add(this, [this](const std::string& text) {
        SceneDataSO* scene = filling_ ? nullptr : SceneAsset();
        // LevelFieldText wrote this text and StoredLevelNo turns it back, so the two conversions
        // have to change together. Text that does not parse leaves the asset alone.
        if (const auto level = devtools::ParseWholeNumber(text); level && scene) {
            scene->LevelNo = devtools::StoredLevelNo(*level);
        }
    });
    view_.chapterInputField->onValueChanged.Add(this, [this](const std::string& text) {
        SceneDataSO* scene = filling_ ? nullptr : SceneAsset();
        if (const auto era = devtools::ParseWholeNumber(text); era && scene) scene->CurrentChapterIndex = *era;
    });
    view_.loadLevelButton->onClick.Add(this, &DebugCanvasManager::HandleLoadLevel);
}

void DebugCanvasManager::HandleLoadLevel() {
    const auto level = devtools::ParseWholeNumber(view_.levelInputField->GetText());
    const auto era = devtools::ParseWholeNumber(view_.chapterInputField->GetText());
    const auto scenes = SceneController::Instance();
    // Everything is checked before the first side effect, so a bad field leaves time, data and
    // scene as they were.
    if (!level || !era || !scenes) return;
    Time::SetScale(1);
    DataHandler::SaveAllData();
    // Written after SaveAllData, so these two keys end up with the fields' values whatever the
    // save stored, and flushed before the scene restarts.
    Prefs::SetInt("LevelNo", devtools::StoredLevelNo(*level));
    Prefs::SetInt("CurrentChapterIndex", *era);
    Prefs::Flush();
    scenes->RetryScene(0.1f);
}

void DebugCanvasManager::InitializeCurrencyPanel() {
    const auto edit = [this](CurrencyType type) {
        // The inner lambda copies this and type, so it can outlive edit and this method.
        return [this, type](const std::string& text) {
            CurrencyDataSO* currency = filling_ ? nullptr : CurrencyAsset();
            const auto value = devtools::ParseTruncated(text);
            if (!value || !currency) return;
            if (type == CurrencyType::Scroll) {
                const auto currencies = CurrencyManager::Instance();
                // Without a manager the scroll asset is left alone too, so asset and balance do
                // not part.
                if (!currencies) return;
                currencies->SetCurrencyCount(CurrencyType::Scroll, *value);
            }
            // Money and diamonds reach only their asset here, saved at each valid change; their
            // balances wait for HandleSetCurrency.
            currency->SetCurrencyCount(type, *value);
            DataHandler::SaveData(*currency);
        };
    };
    view_.moneyInputField->onValueChanged.Add(this, edit(CurrencyType::Money));
    view_.diamondInputField->onValueChanged.Add(this, edit(CurrencyType::Diamonds));
    view_.scrollInputField->onValueChanged.Add(this, edit(CurrencyType::Scroll));
    view_.setCurrencyButton->onClick.Add(this, &DebugCanvasManager::HandleSetCurrency);
}

void DebugCanvasManager::HandleSetCurrency() {
    // The asset and the balance take the same whole number.
    const auto money = devtools::ParseTruncated(view_.moneyInputField->GetText());
    const auto diamonds = devtools::ParseTruncated(view_.diamondInputField->GetText());
    CurrencyDataSO* currency = CurrencyAsset();
    const auto currencies = CurrencyManager::Instance();
    auto* events = FindEvents<CurrencyEvents>();
    // One missing piece stops both currencies, so neither is set on its own.
    if (!money || !diamonds || !currency || !currencies || !events) return;
    currency->MoneyCount = *money;
    currency->DiamondsCount = *diamonds;
    DataHandler::SaveData(*currency);
    currencies->SetCurrencyCount(CurrencyType::Money, *money);
    currencies->SetCurrencyCount(CurrencyType::Diamonds, *diamonds);
    // Raised last, so that listeners find both assets and both balances already updated.
    events->OnCurrencyCountChanged.Invoke();
}

void DebugCanvasManager::InitializeDataPanel() {
    view_.resetDataButton->onClick.Add(this, [this] {
        DataHandler::OverwriteAllDataWithDefaults();
        FillAssetFields();
        if (auto* events = FindEvents<CurrencyEvents>()) events->OnCurrencyCountChanged.Invoke();
    });
}

void DebugCanvasManager::InitializeInGamePanel() {
    sliderTimeScale = Time::Scale();
    view_.timeScaleSlider->SetValueWithoutNotify(sliderTimeScale);
    UpdateTimeScaleText(sliderTimeScale);
    view_.timeScaleSlider->onValueChanged.Add(this, [this](float value) {
        // The floor comes after the rounding, so whatever that gives, the kept scale is not below
        // the minimum.
        sliderTimeScale = std::max(devtools::MinTimeScale, devtools::RoundTimeScale(value));
        UpdateTimeScaleText(sliderTimeScale);
    });
    RefreshCameraPlaceholders();

    view_.camFOVInputField->onValueChanged.Add(this, [](const std::string& text) {
        const auto value = devtools::ParseDecimal(text);
        // The field of view goes to the camera that is live at the moment of the edit, while tilt,
        // pan and zoom go to camera_.
        if (const auto camera = LiveCamera(); value && camera) camera->fieldOfView = static_cast<float>(*value);
    });
    // A pointer to member lets one handler serve three fields. It reads camera_ at each edit, so a
    // refresh redirects the handlers without attaching them again.
    const auto framing = [this](float VirtualCamera::* member) {
        return [this, member](const std::string& text) {
            const auto value = devtools::ParseDecimal(text);
            if (value && camera_) (*camera_).*member = static_cast<float>(*value);
        };
    };
    view_.camTiltInputField->onValueChanged.Add(this, framing(&VirtualCamera::tilt));
    view_.camPanInputField->onValueChanged.Add(this, framing(&VirtualCamera::pan));
    view_.camZoomScaleInputField->onValueChanged.Add(this, framing(&VirtualCamera::zoomScale));

    auto& presses = view_.visibleButton->node().Add<PointerEvents>();
    presses.onDown.Add(this, [this] { SetVisible(0.1f); });
    presses.onUp.Add(this, [this] { SetVisible(1); });
}

void DebugCanvasManager::SetVisible(float alpha) {
    // A release that arrives after Close must not make the hidden group opaque again.
    if (IsShown()) view_.overlay.group->alpha = alpha;
}

void DebugCanvasManager::RefreshCameraPlaceholders() {
    camera_ = LiveCamera();
    if (!camera_) return;
    // The current values go into placeholders and not into the text, so no change listener runs
    // and the camera changes only when someone types.
    SetInputFieldPlaceholder(*view_.camFOVInputField, Decimal(camera_->fieldOfView));
    SetInputFieldPlaceholder(*view_.camTiltInputField, Decimal(camera_->tilt));
    SetInputFieldPlaceholder(*view_.camPanInputField, Decimal(camera_->pan));
    SetInputFieldPlaceholder(*view_.camZoomScaleInputField, Decimal(camera_->zoomScale));
}

void DebugCanvasManager::OnPanelSelected(int index) {
    // An index outside the list hides all the pages.
    for (int i = 0; i < Count(view_.panels); ++i) view_.panels[i]->SetActive(i == index);
    if (index != InGamePannelDropdownIndex) return;
    // Renewed on each visit, as the live camera can have changed since the last one.
    view_.timeScaleSlider->SetValueWithoutNotify(sliderTimeScale);
    UpdateTimeScaleText(sliderTimeScale);
    RefreshCameraPlaceholders();
}

void DebugCanvasManager::UpdateTimeScaleText(float value) {
    view_.timeScaleValueText->SetText(devtools::TimeScaleLabel(value));
}

DebugCanvasManager& BuildDebugCanvas(Node& parent) {
    const DebugCanvasView view = BuildDebugCanvasView(parent);
    // Over the tutorials' dialogues and toasts too; only the console lies higher.
    view.overlay.canvas->sortOrder = DebugCanvasManager::SortOrder;
    // The popup is built hidden; showing the canvas takes a separate activation of this root.
    view.overlay.root->SetActive(false);
    return view.overlay.root->Add<DebugCanvasManager>(view);
}

}  // namespace qs
