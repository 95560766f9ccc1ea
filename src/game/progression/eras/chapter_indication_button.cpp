/*
 * Puts a small plate on the given layer that shows the current era's picture, name and timeline,
 * and opens the era map when tapped. The builder stores references to empty widgets in the
 * component; Start and each tap then fill them from ChapterManager, which must be initialized by
 * then.
 */
#include "game/progression/eras/chapter_indication_button.h"

#include <fmt/format.h>

#include "game/core/flow/level_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/chapter_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {

void ChapterIndicationButton::Start() {
    if (LevelManager::Instance()->levelNo <= 0) return node().SetActive(false);
    RefreshDisplay();
}

void ChapterIndicationButton::RefreshDisplay() {
    const ChapterManager& chapters = *ChapterManager::Instance();
    const ChapterData* era = chapters.GetCurrentChapterData();
    // Without eras the widgets keep what they last showed, which is nothing at first.
    if (!era) return;
    chapterThumbnail->sprite = era->chapterThumbnail;
    chapterNameText->SetText(era->chapterName);
    // The index counts from 0, so the first timeline reads "TIMELINE 1".
    timelineText->SetText(fmt::format("TIMELINE {}", chapters.GetCurrentTimelineIndex() + 1));
}

void ChapterIndicationButton::HandleOnButtonClick() {
    RefreshDisplay();
    ChapterPanel::Instance()->OpenPanel();
}

void BuildChapterIndicationButton(Node& layer) {
    Image& plate = kit::Named("EraButton", kit::Tile(layer, Theme::Indigo, At::Top(268, 82, 0, 84)));
    auto& button = plate.node().Add<ChapterIndicationButton>();
    button.chapterThumbnail = kit::Icon(plate, "", At::Left(58, 58, 14, 4));
    button.chapterNameText = kit::Label(plate, "", 30, At::TopStrip(36, 7, 76, 12));
    button.timelineText = kit::Label(plate, "", Theme::LeastSize, At::BottomStrip(24, 15, 76, 12));
    button.timelineText->color = Theme::Yellow;
    kit::Tappable(plate).onClickBound.Add(button, &ChapterIndicationButton::HandleOnButtonClick);
}

}  // namespace qs
