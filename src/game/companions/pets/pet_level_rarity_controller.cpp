/*
 * Shows the chances of each rarity at a summon or build level, with buttons to step through the
 * levels. Opening chooses the table by panel type, then sets the level, which looks up its row and
 * counts each percentage from the number on screen to the new one. The popup is built on the first
 * opening and shared by both types, so each opening sets again what differs between them. Levels
 * are rows counted from 0 throughout and get 1 added only in the text.
 */
#include "game/companions/pets/pet_level_rarity_controller.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/ui/text.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// Chances of zero are drawn half transparent. The small margin absorbs float error, yet a real
// chance of 0.004 stays opaque although its text rounds to 0.00%.
constexpr float ZeroAlpha = 0.5f, ZeroAlphaEpsilon = 0.0001f;

/// What a chance's text shows: "12.50%" is 12.5, and what cannot be read 0.
float ShownPercent(std::string text) {
    if (!text.empty() && text.back() == '%') text.pop_back();
    try {
        // Throws on an empty text, on one without a leading number and on a number out of range;
        // each of these then counts as 0.
        return std::stof(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void ShowPercent(Text& text, float value) {
    text.SetText(fmt::format("{:.2f}%", value));
    text.color = text.color.WithAlpha(std::abs(value) <= ZeroAlphaEpsilon ? ZeroAlpha : 1);
}

}  // namespace

PetLevelRarityController::PetLevelRarityController() = default;
PetLevelRarityController::~PetLevelRarityController() = default;

// The choice follows the panel type, so that has to be set before anything asks for a row or the
// highest level.
const PetLevelRarityData& PetLevelRarityController::Table() const {
    const PetRarityTables& tables = LoadAsset<PetRarityTables>(PetRaritiesPath);
    return rarityPanelType == RarityPanelType::Build ? tables.petBuildLevelRarityData : tables.petSummonLevelRarityData;
}

void PetLevelRarityController::OpenPanel(RarityPanelType type, int level) {
    // The handlers are added only together with the new view. Adding them at each opening would
    // make one tap step several levels.
    if (!view_) {
        view_ = std::make_unique<RarityTableView>(BuildRarityTableView(*UIManager::Instance()->popupPanel));
        view_->popup.close->onClickBound.Add(this, &PetLevelRarityController::Close);
        view_->leftButton->onClickBound.Add(this, [this] { StepLevel(-1); });
        view_->rightButton->onClickBound.Add(this, [this] { StepLevel(1); });
    }
    rarityPanelType = type;
    const bool build = type == RarityPanelType::Build;
    if (type == RarityPanelType::Summon)
        UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::PetFood},
                                                     LayoutAxisType::Horizontal);
    if (build)
        UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::Candy, CurrencyType::PetFood},
                                                     LayoutAxisType::Horizontal);
    NavigationBar::Instance()->HideNavigationBar();
    // The last row of the table belongs to the build's chances alone and is hidden for a summon.
    view_->rows.back()->SetActive(build);
    view_->popup.title->SetText(build ? "BUILD LEVEL" : "SUMMON LEVEL");
    view_->info->node().SetActive(!build);
    // With an empty table the highest index is -1, and std::clamp must not get an upper bound
    // below its lower one; the inner maximum prevents that. With ten rows, a level of 12 opens at
    // 9.
    SetViewLevel(std::clamp(level, 0, std::max(GetMaxLevelIndex(), 0)));
    view_->popup.Show();
}

void PetLevelRarityController::Close() {
    // Makes closing harmless before the first opening or when already closed; in those cases the
    // navigation bar is not touched either.
    if (!view_ || !view_->popup.IsShown()) return;
    view_->popup.Hide();
    // The build's panel stays open beneath and keeps the bar hidden.
    if (rarityPanelType == RarityPanelType::Summon) PetsPanelManager::Instance()->ShowNavigationBar();
}

int PetLevelRarityController::GetMaxLevelIndex() const { return Count(Table().petLevelRarityListStructs) - 1; }

void PetLevelRarityController::StepLevel(int delta) {
    const int max = GetMaxLevelIndex();
    if (max < 0) return;
    const int target = std::clamp(viewLevelIndex + delta, 0, max);
    // At either end the clamped target equals the current level, so nothing is redrawn and running
    // counts are not restarted.
    if (target != viewLevelIndex) SetViewLevel(target);
}

// Legendary may be listed more than once in a row, and its largest entry is taken: 2 and 5 give 5.
// Other rarities use their first entry. Negative values read as 0, as do a missing row and a
// missing rarity.
float PetLevelRarityController::GetPercent(const PetLevelRarityListStruct* row, Rarity rarity) {
    if (!row) return 0;
    float percent = 0;
    for (const PetLevelRarity& entry : row->petLevelRarities) {
        if (entry.rarity != rarity) continue;
        if (rarity != Rarity::Legendary) return std::max(entry.percent, 0.f);
        percent = std::max(percent, entry.percent);
    }
    return percent;
}

void PetLevelRarityController::SetViewLevel(int levelIndex) {
    RarityTableView& view = *view_;
    const int max = GetMaxLevelIndex();
    // An empty table shows a dash and no arrows, and the percentages keep whatever they showed
    // before.
    if (max < 0) {
        view.leftButton->node().SetActive(false);
        view.rightButton->node().SetActive(false);
        view.levelText->SetText("Lv. -");
        return;
    }
    viewLevelIndex = std::clamp(levelIndex, 0, max);
    view.levelText->SetText(fmt::format("Lv. {}", viewLevelIndex + 1));
    view.leftButton->node().SetActive(viewLevelIndex > 0);
    view.rightButton->node().SetActive(viewLevelIndex < max);
    const PetLevelRarityListStruct* row = Table().Row(viewLevelIndex);
    // The position of a text is cast straight to a rarity, so the texts must stay in the order of
    // the enum's values.
    for (int i = 0; i < Count(view.percents); ++i) CountPercent(i, GetPercent(row, static_cast<Rarity>(i)));
}

void PetLevelRarityController::CountPercent(int row, float target) {
    if (!HasIndex(view_->percents, row) || !HasIndex(counts_, row)) return;
    const Ref<Text> text = view_->percents[row];
    // A count still running for this row is stopped first, or two would write to the same text in
    // turn.
    counts_[row].Kill();
    if (smoothDuration <= 0) return ShowPercent(*text, target);
    // Starting from the shown text makes quick steps smooth: a count from 10 to 20 interrupted at
    // 12.50% goes on from 12.5 towards the new target.
    counts_[row] = Tween::Value(this, ShownPercent(text->GetText()), target, smoothDuration,
                                [text](float value) { ShowPercent(*text, value); })
                       .SetEase(Ease::Linear)
                       .Unscaled();
}

}  // namespace qs
