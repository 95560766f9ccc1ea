/*
 * Shows the progress of the wall as a bar with a label, beside the picture and name of the next
 * era. `Init` draws the state at the start, and the end of the level then makes `UpdateSlider` run
 * the bar on from there.
 */
#include "game/run/finish/level_finish_panel_progression_section.h"

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/levels/run_progress.h"
#include "game/run/wall/level_end.h"

namespace qs {
namespace {

float WallProgress() {
    if (Progress().isFinished() || Progress().isRaceFinished()) return 1;
    return LevelEnd::Instance()->GetCompletionPercentage();
}

}  // namespace

void LevelFinishPanelProgressionSection::Init() {
    RefreshProgressionSection();
    TheEvents<LevelEvents>().OnLevelFinished.Add(this, &LevelFinishPanelProgressionSection::UpdateSlider);
}

void LevelFinishPanelProgressionSection::RefreshProgressionSection() {
    ShowProgress(WallProgress());
    // Without a next era the tile, picture and name stay as they are.
    if (const ChapterData* next = NextEra()) {
        chapterTile->color = next->skyColor;
        chapterImage->sprite = next->chapterThumbnail;
        chapterName->SetText(next->chapterName);
    }
}

void LevelFinishPanelProgressionSection::ShowProgress(float share) const {
    progressionSlider->SetValue(share);
    // Reads the value back from the slider, so label and bar agree: 0.425 gives "%42.5".
    progressionText->SetText("%" + NumberText(progressionSlider->Value() * 100, "0.0"));
}

void LevelFinishPanelProgressionSection::UpdateSlider() {
    constexpr float Delay = 1.7f;
    Tween::Value(this, progressionSlider->Value(), WallProgress(), 0.5f,
                 &LevelFinishPanelProgressionSection::ShowProgress)
        .SetDelay(Delay)
        .SetEase(Ease::OutBack);
    // Two loops of 0.25 seconds, to white and back, last as long as the bar's move.
    Tween::Tint(progressionSlider->fill, Color::White, 0.25f).SetDelay(Delay).SetLoops(2, Loop::Yoyo);
}

}  // namespace qs
