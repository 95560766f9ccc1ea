/*
 * Shows the build's popup and turns its taps into calls on PetBuildManager. The view is made at
 * the first opening and kept; after that RefreshAllUI redraws the whole of it from the build's
 * state, so no handler has to know which widgets a change touches. A currency change redraws it as
 * well, while the popup is shown in the StandBy state.
 */
#include "game/companions/pets/pet_build_panel_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_level_rarity_controller.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_mode.h"
#include "game/core/util/texts.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

int Candy() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Candy); }
PetBuildManager& Manager() { return *PetBuildManager::Instance(); }
const PetBuild& Build() { return Manager().Build(); }

}  // namespace

// Defined here because the header only declares PetBuildView, and unique_ptr needs the full type
// to destroy it.
PetBuildPanelController::PetBuildPanelController() = default;
PetBuildPanelController::~PetBuildPanelController() = default;

void PetBuildPanelController::InitData() {
    // OpenPanel calls this each time; without the guard every opening would add another currency
    // handler.
    if (std::exchange(isDataInitialized, true)) return;
    Manager().InitData();
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, [this] {
        // In other game states the change is passed over; the popup catches up when it is next
        // opened, as OpenPanel redraws it.
        if (CurrentGameState() != GameState::StandBy) return;
        RefreshBadge();
        if (view_ && view_->popup.IsShown()) RefreshAllUI();
    });
}

void PetBuildPanelController::OpenPanel() {
    InitData();
    // The handlers are bound only when the view is made, so that a second opening does not make
    // one tap count twice.
    if (!view_) {
        view_ = std::make_unique<PetBuildView>(
            BuildPetBuildView(*UIManager::Instance()->panelsPanel, PetBuildManager::CellCount));
        view_->popup.close->onClickBound.Add(this, &PetBuildPanelController::ClosePanel);
        view_->buildButton->onClickBound.Add(this, &PetBuildPanelController::OnPressBuild);
        view_->levelButton->onClickBound.Add(this, [] {
            // The level is read at the tap, not when the view is made, so the rarity page opens at
            // the row of the level reached by then.
            PetLevelRarityController::Instance()->OpenPanel(RarityPanelType::Build,
                                                            PetBuild::RowOf(Build().currentLevel));
        });
        for (int i = 0; i < Count(view_->cells); ++i)
            view_->cells[i].clickAreaButton->onClickBound.Add(this, [this, i] { OnSlotClicked(i); });
    }
    RefreshAllUI();
    view_->popup.Show();
    NavigationBar::Instance()->HideNavigationBar();
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::Candy, CurrencyType::PetFood},
                                                 LayoutAxisType::Horizontal);
}

void PetBuildPanelController::RefreshLevelBar(float target) {
    const Ref<kit::ProgressBar> bar = view_->levelBar;
    // A fill still running would go on setting the bar against the new one.
    fill_.Kill();
    // A smaller share means that a level was gained: from 0.9 to 0.2 the bar drops to 0 and rises
    // to 0.2. From 0.9 to 0.95 it just moves on, whether or not a level lies between.
    if (bar->Value() > target) bar->SetValue(0);
    fill_ = Tween::Value(this, bar->Value(), target, buildFillTweenDur, [bar](float fill) { bar->SetValue(fill); })
                .SetEase(buildFillEase)
                .Unscaled();
}

void PetBuildPanelController::ClosePanel() {
    // When the popup is not open nothing happens, so a stray call does not bring the navigation
    // bar back.
    if (!view_ || !view_->popup.IsShown()) return;
    fill_.Kill();
    view_->popup.Hide();
    PetsPanelManager::Instance()->ShowNavigationBar();
}

void PetBuildPanelController::OnSlotClicked(int slotIndex) {
    switch (Manager().ToggleSlotLock(slotIndex)) {
        case PetBuildLockChange::Changed: return RefreshAllUI();
        // The slot could be locked, but the limit on locks is already reached, so the player is
        // told why nothing changed.
        case PetBuildLockChange::Refused: return Toast(maxSelectToast);
        case PetBuildLockChange::Ignored: return;
    }
}

void PetBuildPanelController::OnPressBuild() {
    // The result is not needed: a refused build changes nothing, and the redraw then shows the
    // same state again.
    Manager().BuildOnce();
    RefreshBadge();
    if (view_) RefreshAllUI();
}

void PetBuildPanelController::RefreshBadge() {
    // The badge belongs to the pets' page, which may not have been built yet.
    if (!PetsPanelManager::Instance()->HasView()) return;
    PetsPanelManager::Instance()->View().buildBadge->ToggleExlamation(Manager().CheckIsThereEnoughCandy());
}

void PetBuildPanelController::RefreshAllUI() {
    PetBuildView& view = *view_;
    const PetOthersData& others = PetBuildManager::Others();
    const PetBuild& build = Build();
    view.levelText->SetText(fmt::format("Build Level {}", build.currentLevel));
    if (build.IsMaxLevel(others)) {
        // A fill still running would overwrite the full bar set next.
        fill_.Kill();
        view.levelBar->SetValue(1);
        view.levelBar->label->SetText("MAX.");
    } else {
        // The threshold is at least 1, so the division is always defined: 30 of 120 fills a
        // quarter of the bar.
        const float threshold = build.LevelThreshold(others);
        RefreshLevelBar(std::clamp(static_cast<float>(build.slicedAreaValue) / threshold, 0.f, 1.f));
        view.levelBar->label->SetText(Extentions::ToShortString(build.slicedAreaValue) + "/" +
                                      Extentions::ToShortString(threshold));
    }
    for (int i = 0; i < Count(view.cells); ++i) {
        const BuildStatItemView& cell = view.cells[i];
        // Cell i stands for slot i. A cell without a slot gets the status None, which hides all
        // three groups.
        const PetBuildStatStatusType status = build.Status(i);
        const bool open = status == PetBuildStatStatusType::Unlocked || status == PetBuildStatStatusType::Selected;
        cell.openGroup->SetActive(open);
        cell.closedGroup->SetActive(status == PetBuildStatStatusType::Locked);
        cell.emptyGroup->SetActive(status == PetBuildStatStatusType::Empty);
        // An empty slot takes no taps, as it has no bonus to keep.
        cell.clickAreaButton->interactable = open;
        const bool selected = status == PetBuildStatStatusType::Selected;
        cell.clickAreaButton->SetColor(selected ? Theme::Yellow : Theme::White);
        cell.lockIcon->sprite = selected ? "lock" : "unlock";
        cell.lockIcon->greyed = !selected;
        // Selected does not promise a bonus, because Status looks at the lock before the content,
        // so the content is checked here.
        if (open && build.slots[i].content) {
            const Rarity rarity = build.slots[i].rolledRarity;
            const PetBuildContent& content = *build.slots[i].content;
            cell.rarityBackground->color = PetsPanelManager::GetPetRarityColor(rarity);
            cell.rarityText->SetText(std::string(EnumName(rarity)));
            cell.bonusText->SetText("+" + Extentions::ToShortString(content.value) + "% " + content.contentStr);
        }
        // A slot without a threshold of its own shows only the plain word.
        const int threshold = HasIndex(others.slotsLevelThresholds, i) ? others.slotsLevelThresholds[i] : 0;
        cell.closedText->SetText(threshold > 0 ? fmt::format("Slot unlocks at build level {}.", threshold) : "Locked");
    }
    // The same rounded price that BuildOnce charges, so the button is enabled just when the candy
    // suffices for a build.
    const int price = build.WholePrice(others);
    const bool enough = Candy() >= price;
    view.buildButton->SetText(fmt::format("BUILD\n<size=45>{}{}</color> {}</size>",
                                          enough ? "<color=white>" : "<color=red>", price,
                                          SpriteTag(TextSprite::Candy)));
    view.buildButton->interactable = enough;
    view.buildButton->SetAffordable(enough);
}

}  // namespace qs
