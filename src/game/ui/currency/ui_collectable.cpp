/*
 * Shows the player's balances on pooled labels and flies collected icons to them. Each change of
 * set goes through `SetCurrencyLabels`, which remembers the set, refills the pool and the map, and
 * glides the labels into place. The numbers are the balance less what `HoldBack` has put aside, so
 * a reward can stay unseen until `RevealHeldBack`. Launched icons are for show and change no
 * number.
 */
#include "game/ui/currency/ui_collectable.h"

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/ui/currency/currency_count_label.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr int FirstLabelCount = 4;
constexpr int LabelsPerRow = 3;
constexpr Vec2 FirstPlace{-75, -25};
constexpr Vec2 PlaceStep{-175, -48};
constexpr float ArrangeSeconds = 0.5f;
/// How far before the camera a pickup ends its flight.
constexpr float PickupDepth = 10;
constexpr float ScatterRange = 100;

// A vertical bar is one column: index 2 lies at (-75, -25 - 2 * 48) = (-75, -121). A horizontal
// one has three to a row, so index 4 is column 1 of row 1, at (-75 - 175, -25 - 48) = (-250, -73).
Vec2 LabelPlace(int index, LayoutAxisType layout) {
    const int columns = layout == LayoutAxisType::Horizontal ? LabelsPerRow : 1;
    return FirstPlace + PlaceStep * Vec2(index % columns, index / columns);
}

Sprite IconOf(CurrencyType type) {
    const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(type);
    return item ? item->icon : Sprite();
}

/// One icon scatters from where it is and then homes in on its label.
Task FlyToLabel(Ref<Node> icon, Ref<Node> label) {
    const Vec2 scatter{Random::Range(-ScatterRange, ScatterRange), Random::Range(-ScatterRange, ScatterRange)};
    co_await Tween::AnchoredMove(icon, scatter, Random::Range(0.3f, 0.45f)).Relative();

    const float seconds = Random::Range(0.45f, 0.7f);
    // Runs beside the flight and for the same time, so the punch is over when the icon lands.
    Tween::PunchScale(icon, 0.7f, seconds, 0, 0);
    // The target is read once, as this leg starts; a label that moves afterwards is not followed.
    co_await Tween::Move(icon, label->Position(), seconds).SetEase(Ease::InQuad);

    // Icons of one launch land close together. The pop of the one before is finished first, lest
    // two tweens pull at the scale at once.
    Tween::CompleteAll(label);
    label->SetScale(1.35f);
    Tween::Scale(label, 1, 0.2f);
    icon->Destroy();
}

}  // namespace

void UICollectable::Init() {
    // The pool comes first, since `SetCurrencyLabels` does nothing while it has no parent.
    currencyCountLabelPool = {BuildCurrencyCountLabel, node(), FirstLabelCount};
    LevelEvents& events = TheEvents<LevelEvents>();
    events.OnLevelStarted.Add(this, &UICollectable::DeactivateButtons);
    events.OnLevelFinished.Add(this, &UICollectable::RearrangeLabels);
    CurrencyManager::Instance()->OnCurrencyTextDue.Add(this, &UICollectable::UpdateCurrencyText);
    SetCurrencyLabels(
        {GetPrimaryProgressCurrencyType(), CurrencyType::Diamonds, CurrencyType::Gems, CurrencyType::PrestigeToken},
        LayoutAxisType::Vertical);
}

CurrencyType UICollectable::GetPrimaryProgressCurrencyType() {
    return InRaceMode() ? CurrencyType::RaceCoin : CurrencyType::Money;
}

// Takes the list by value because `RearrangeLabels` passes `shown_.currencies` itself, which is
// overwritten here.
void UICollectable::SetCurrencyLabels(std::vector<CurrencyType> currencyTypes, LayoutAxisType layoutAxisType) {
    // The tab bars are set up for the game mode before the start-up gets here, and `Init` then chooses anew.
    if (!currencyCountLabelPool.Parent) return;

    shown_ = {std::move(currencyTypes), layoutAxisType};
    currencyCountLabelPool.CloseAll();
    // The old entries point at labels that are back in the pool and may now serve another
    // currency.
    currencyLabelMap.clear();
    for (const CurrencyType type : shown_.currencies) {
        CurrencyCountLabel& label = currencyCountLabelPool.GetInstance();
        label.Initialize(type, IconOf(type));
        label.ShowCount(DisplayedCount(type));
        currencyLabelMap[type] = label;
    }

    // Without a layout the labels stay where they stand.
    if (layoutAxisType == LayoutAxisType::None) return;
    for (int index = 0; const auto& label : currencyCountLabelPool.Objects) {
        // A reused label may still be gliding or popping. Killing a tween leaves it partway, hence
        // the scale is put back by hand.
        Tween::KillAll(label);
        label->node().SetScale(1);
        Tween::AnchoredMove(label, LabelPlace(index++, layoutAxisType), ArrangeSeconds).SetEase(Ease::OutBack);
    }
}

void UICollectable::DeactivateButtons() {
    for (const auto& label : currencyCountLabelPool.Objects) {
        Tween::Scale(label->plusImage, 0, 0.2f).SetEase(Ease::InBack);
        label->button->interactable = false;
    }
    ToogleCoinsLabel();
}

// Sets the same kind of set on every call rather than switching back and forth; only the first
// currency depends on the game mode.
void UICollectable::ToogleCoinsLabel() {
    SetCurrencyLabels({GetPrimaryProgressCurrencyType(), CurrencyType::Diamonds, CurrencyType::Coins},
                      LayoutAxisType::Vertical);
}

void UICollectable::RearrangeLabels() { SetCurrencyLabels(shown_.currencies, LayoutAxisType::Horizontal); }

Ref<CurrencyCountLabel> UICollectable::GetLabel(CurrencyType type) const {
    const auto entry = currencyLabelMap.find(type);
    return entry == currencyLabelMap.end() ? nullptr : entry->second;
}

Ref<Node> UICollectable::GetUIRectTransform(CurrencyType type) const {
    const auto label = GetLabel(type);
    return label ? &label->node() : nullptr;
}

// Turns the label's screen position into a world point before the camera, for pickups that fly
// there. A currency without a label gives a default vector.
Vec3 UICollectable::GetUITargetPosition(CurrencyType type) const {
    const auto label = GetLabel(type);
    return label ? Camera::Main()->ScreenToWorld(label->node().Position(), PickupDepth) : Vec3();
}

// Amounts for one currency add up, and those of 0 or less are ignored. Call it before paying: with
// 100 owned and 50 held back, the payment makes 150 and the label still shows 150 - 50 = 100. No
// label is redrawn here.
void UICollectable::HoldBack(const std::vector<std::pair<CurrencyType, int>>& amounts) {
    for (const auto& [type, amount] : amounts) {
        if (amount > 0) heldBack_[type] = SaturatingAdd(heldBack_[type], amount);
    }
}

void UICollectable::RevealHeldBack() {
    // The map is emptied before the loop runs. Otherwise each update would still subtract the held
    // amount and skip the punch.
    for (const auto& [type, amount] : std::exchange(heldBack_, {})) UpdateCurrencyText(type);
}

int UICollectable::DisplayedCount(CurrencyType type) const {
    const auto held = heldBack_.find(type);
    const int balance = CurrencyManager::Instance()->GetCurrencyCount(type);
    return held == heldBack_.end() ? balance : SaturatingAdd(balance, -held->second);
}

void UICollectable::UpdateCurrencyText(CurrencyType type) {
    const auto label = GetLabel(type);
    if (!label) return;
    label->ShowCount(DisplayedCount(type));
    // What is paid while it is held back changes nothing that shows.
    if (heldBack_.contains(type)) return;
    // Finishes a punch still running, so that quick updates don't start from a stretched scale.
    Tween::CompleteAll(label);
    Tween::PunchScale(label, 0.15f, 0.3f, 0, 0);
}

void UICollectable::Launch(CurrencyType type, Vec3 worldPos, int collectedAmount) {
    LaunchFrom(type, Camera::Main()->WorldToScreen(worldPos), collectedAmount);
}

// The position counts from the middle of the screen: on one of 1080 by 1920, (100, 0) becomes
// (640, 960).
void UICollectable::LaunchAnimatonScreenPos(CurrencyType type, Vec2 screenPos, int collectedAmount) {
    LaunchFrom(type, Screen::Size() / 2.f + screenPos, collectedAmount);
}

// Makes one icon for each unit of `count`, so callers should pass a number fit to be seen, not a
// large sum. With 0 or less, or no label for the currency, nothing flies.
void UICollectable::LaunchFrom(CurrencyType type, Vec2 screenPoint, int count) {
    const auto label = GetLabel(type);
    if (!label) return;
    for (int i = 0; i < count; ++i) {
        // The copy hangs on the constant panel, outside the label, so it doesn't move or scale
        // with it.
        Node& icon = label->currencyImage->node().Clone(*UIManager::Instance()->constantPanel);
        icon.SetPosition(Vec3(screenPoint, 0));
        StartTask(icon, FlyToLabel(icon, label->node()));
    }
}

}  // namespace qs
