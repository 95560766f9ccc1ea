/*
 * Keeps a saved count that fills one picture at a time. `Start` loads the count and the picture's
 * index, `AddProgression` saves the new count and animates towards it through `ShowProgress`, and
 * `CompleteFillable` announces the full picture and saves the start of the next one.
 */
#include "game/run/finish/ui_fillable.h"

#include "engine/base/number_text.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

constexpr float FillSeconds = 0.6f;

}  // namespace

void UIFillable::Start() {
    if (fillableDatas.empty()) return;
    progressionCount_ = Prefs::GetInt(ProgressionKey);
    // A saved index may lie past the end of a shorter list: 5 with three pictures becomes 2.
    currentFillableDataIndex_ = std::clamp(Prefs::GetInt(IndexKey), 0, Count(fillableDatas) - 1);
    for (const Ref<Image>& image : {blackPreviewImage, fillableImage}) {
        if (image) image->sprite = fillableDatas[currentFillableDataIndex_].fillableImage;
    }
    ShowProgress(static_cast<float>(progressionCount_));
}

void UIFillable::ShowProgress(float count) const {
    // The lower limit of 1 avoids a division by zero. A count of 2 out of 4 gives 0.5, shown as
    // "50%".
    const float share = count / std::max(fillableDatas[currentFillableDataIndex_].neededFillCount, 1);
    if (fillableImage) fillableImage->fillAmount = Clamp01(share);
    if (percentageText) percentageText->SetText(NumberText(share * 100, "0") + "%");
}

void UIFillable::AddProgression(int progression) {
    if (fillableDatas.empty()) return;
    // `before` receives the old count, where the animation starts. The sum saturates rather than
    // overflows.
    const int before = std::exchange(progressionCount_, SaturatingAdd(progressionCount_, progression));
    Prefs::SetInt(ProgressionKey, progressionCount_);

    const Tween fill = Tween::Value(this, static_cast<float>(before), static_cast<float>(progressionCount_),
                                    FillSeconds, &UIFillable::ShowProgress);
    if (progressionCount_ == fillableDatas[currentFillableDataIndex_].neededFillCount) {
        // Completion waits for the animation, so the picture is seen full first.
        fill.OnComplete(this, &UIFillable::CompleteFillable);
    }
}

void UIFillable::CompleteFillable() {
    if (fillableDatas.empty()) return;
    TheEvents<LevelEvents>().OnUIFillableCompleted.Invoke(currentFillableDataIndex_);
    // Only the saved index moves on, so the finished picture stays up until the next `Start`.
    // After the last of three, (2 + 1) % 3 returns to the first.
    Prefs::SetInt(IndexKey, (currentFillableDataIndex_ + 1) % Count(fillableDatas));
    Prefs::SetInt(ProgressionKey, 0);
    if (blackPreviewImage) Tween::Scale(blackPreviewImage, 1.1f, FillSeconds);
    if (fillableImage) Tween::Scale(fillableImage, 1.1f, FillSeconds);
    if (percentageArea) Tween::Scale(percentageArea, 0, FillSeconds);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"FillableProgressionCount", UIFillable::ProgressionKey, 0}),
    SavedKey::Carried({"CurrentFillableDataIndex", UIFillable::IndexKey, 0}),
};

}  // namespace

}  // namespace qs
