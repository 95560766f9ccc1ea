/*
 * Shows the current era's picture and name on a side button that opens the era upgrades, with a
 * badge for how many can be bought now. The builder creates the parts and binds the tap, and Start
 * later fills in the era.
 */
#include "game/progression/upgrades/chapter_upgrades_panel_button.h"

#include "game/core/flow/level_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

void ChapterUpgradesPanelButton::Start() {
    const ChapterData* era = ChapterManager::Instance()->GetCurrentChapterData();
    // The component sits on the slot, so a missing era or level 0 hides the tile, the name and the
    // badge together.
    if (!era || LevelManager::Instance()->levelNo == 0) return node().SetActive(false);
    buttonEraIcon->sprite = era->chapterIcon;
    eraNameText->SetText(era->chapterName);
}

void ChapterUpgradesPanelButton::HandleExclamation(int availableUpgrades) {
    // With 3 available the mark gets true and 3, with none it gets false and 0.
    exclamationMark->ToggleExlamation(availableUpgrades > 0, availableUpgrades);
}

void ChapterUpgradesPanelButton::HandleOnButtonClick() { ChapterUpgradesManager::Instance()->OpenPanel(); }

ChapterUpgradesPanelButton& BuildChapterUpgradesPanelButton(Node& stack) {
    Node& slot = kit::Area(stack, "EraUpgrades", At::Size(100, 162));
    kit::TileButton& tile = kit::Named("EraUpgradesButton", kit::SideButton(slot, "", "Upgrades", At::Top(100, 100)));
    kit::Icon(tile, "upgrade", At::Right(36, 36, 4, -10));

    auto& button = slot.Add<ChapterUpgradesPanelButton>();
    // Start writes through these references without a check, so they must be set before it runs.
    button.buttonEraIcon = tile.icon;
    button.eraNameText = kit::Label(slot, "", Theme::LeastSize, At::TopStrip(52, 110, -4, -4), TextAnchor::UpperCenter);
    button.eraNameText->wrap = true;
    button.exclamationMark = kit::Badge(tile);
    tile.onClickBound.Add(button, &ChapterUpgradesPanelButton::HandleOnButtonClick);
    return button;
}

}  // namespace qs
