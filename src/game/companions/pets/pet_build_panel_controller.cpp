#include "game/companions/pets/pet_build_panel_controller.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/storage/record.h"
#include "game/companions/pets/pet_level_rarity_controller.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util/texts.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

const PetOthersData& Others() { return LoadAsset<PetOthersData>("data/pet_others.json"); }
const PetBuildData& Catalogue() { return LoadAsset<PetBuildData>("data/pet_build.json"); }
const PetLevelRarityData& Table() {
    return LoadAsset<PetRarityTables>("data/pet_rarities.json").petBuildLevelRarityData;
}
float Draw01() { return Random::Value(); }
int Candy() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Candy); }

}  // namespace

PetBuildPanelController::PetBuildPanelController() = default;
PetBuildPanelController::~PetBuildPanelController() = default;

void PetBuildPanelController::InitData() {
    if (std::exchange(isDataInitialized, true)) return;
    build_.slots.assign(CellCount, {});
    Load();
    GameManager::Instance()->OnCurrencyCountChanged.Add(this, [this] {
        if (GameManager::GetGameState() != GameState::StandBy) return;
        RefreshBadge();
        if (view_ && view_->popup.IsShown()) RefreshAllUI();
    });
}

void PetBuildPanelController::Load() {
    const std::optional<PetBuildSave> stored = TryLoadRecord<PetBuildSave>(SaveKey);
    if (stored && !stored->slots.empty() && build_.Load(*stored)) return;
    // A new player, or a record that cannot be read: every slot open at the level gets a bonus.
    build_.ConfigureSlotsForLevel(Others(), build_.currentLevel, true, Table(), Catalogue(), Draw01);
    Save();
}

void PetBuildPanelController::Save() const { SaveRecord(SaveKey, build_.Save()); }

bool PetBuildPanelController::CheckIsThereEnoughCandy() const {
    return !build_.slots.empty() && static_cast<float>(Candy()) >= build_.Price(Others());
}

void PetBuildPanelController::OpenPanel() {
    InitData();
    if (!view_) {
        view_ = std::make_unique<PetBuildView>(BuildPetBuildView(*UIManager::Instance()->panelsPanel, CellCount));
        view_->popup.close->onClickBound.Add(this, &PetBuildPanelController::ClosePanel);
        view_->buildButton->onClickBound.Add(this, &PetBuildPanelController::OnPressBuild);
        view_->levelButton->onClickBound.Add(this, [this] {
            PetLevelRarityController::Instance()->OpenPanel(RarityPanelType::Build,
                                                            PetBuild::RowOf(build_.currentLevel));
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
    fill_.Kill();
    if (bar->Value() > target) bar->SetValue(0);
    fill_ = Tween::Value(this, bar->Value(), target, buildFillTweenDur, [bar](float fill) { bar->SetValue(fill); })
                .SetEase(buildFillEase)
                .Unscaled();
}

void PetBuildPanelController::ClosePanel() {
    if (!view_ || !view_->popup.IsShown()) return;
    fill_.Kill();
    view_->popup.Hide();
    PetsPanelManager::Instance()->ShowNavigationBar();
}

void PetBuildPanelController::OnSlotClicked(int slotIndex) {
    switch (build_.Status(slotIndex)) {
        case PetBuildStatStatusType::Unlocked:
            if (!build_.Select(slotIndex)) {
                Toast(maxSelectToast);
                return;
            }
            break;
        case PetBuildStatStatusType::Selected: build_.Unselect(slotIndex); break;
        default: return;
    }
    Save();
    RefreshAllUI();
}

void PetBuildPanelController::OnPressBuild() {
    const int price = build_.WholePrice(Others());
    if (Candy() < price) {
        RefreshBadge();
        if (view_) RefreshAllUI();
        return;
    }
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Candy, price, "");
    build_.AddProgress(Others(), price, Table(), Catalogue(), Draw01);
    build_.RollUnselected(Table(), Catalogue(), Draw01);
    Save();
    RefreshBadge();
    if (view_) RefreshAllUI();
}

void PetBuildPanelController::RefreshBadge() {
    if (!PetsPanelManager::Instance()->HasView()) return;
    PetsPanelManager::Instance()->View().buildBadge->ToggleExlamation(CheckIsThereEnoughCandy());
}

void PetBuildPanelController::RefreshAllUI() {
    PetBuildView& view = *view_;
    const PetOthersData& others = Others();
    view.levelText->SetText(fmt::format("Build Level {}", build_.currentLevel));
    if (build_.IsMaxLevel(others)) {
        fill_.Kill();
        view.levelBar->SetValue(1);
        view.levelBar->label->SetText("MAX.");
    } else {
        const float threshold = build_.LevelThreshold(others);
        RefreshLevelBar(std::clamp(static_cast<float>(build_.slicedAreaValue) / threshold, 0.f, 1.f));
        view.levelBar->label->SetText(Extentions::ToShortString(build_.slicedAreaValue) + "/" +
                                      Extentions::ToShortString(threshold));
    }
    for (int i = 0; i < Count(view.cells); ++i) {
        const BuildStatItemView& cell = view.cells[i];
        const PetBuildStatStatusType status = build_.Status(i);
        const bool open = status == PetBuildStatStatusType::Unlocked || status == PetBuildStatStatusType::Selected;
        cell.openGroup->SetActive(open);
        cell.closedGroup->SetActive(status == PetBuildStatStatusType::Locked);
        cell.emptyGroup->SetActive(status == PetBuildStatStatusType::Empty);
        cell.clickAreaButton->interactable = open;
        const bool selected = status == PetBuildStatStatusType::Selected;
        cell.clickAreaButton->SetColor(selected ? Theme::Yellow : Theme::White);
        cell.lockIcon->sprite = selected ? "lock" : "unlock";
        cell.lockIcon->greyed = !selected;
        if (open && build_.slots[i].content) {
            const Rarity rarity = build_.slots[i].rolledRarity;
            const PetBuildContent& content = *build_.slots[i].content;
            cell.rarityBackground->color = RarityLookOf(RarityLevel(rarity)).frame;
            cell.rarityText->SetText(std::string(EnumName(rarity)));
            cell.bonusText->SetText("+" + Extentions::ToShortString(content.value) + "% " + content.contentStr);
        }
        const int threshold = HasIndex(others.slotsLevelThresholds, i) ? others.slotsLevelThresholds[i] : 0;
        cell.closedText->SetText(threshold > 0 ? fmt::format("Slot unlocks at build level {}.", threshold) : "Locked");
    }
    const int price = build_.WholePrice(others);
    const bool enough = Candy() >= price;
    view.buildButton->SetText(fmt::format("BUILD\n<size=45>{}{}</color> {}</size>",
                                          enough ? "<color=white>" : "<color=red>", price,
                                          SpriteTag(TextSprite::Candy)));
    view.buildButton->interactable = enough;
    view.buildButton->SetAffordable(enough);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetBuildPanelSave", PetBuildPanelController::SaveKey, ""}),
};

}  // namespace
}  // namespace qs
