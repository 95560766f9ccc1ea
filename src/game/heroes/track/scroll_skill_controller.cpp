/*
 * Drives the widgets of one track item. An initializer writes the step's look and resets the item
 * to unbought under an empty tube, which is what makes items reusable. From then on the tube and
 * the bought look change separately: a caller can set both at once, or animate the tube and turn
 * an item bought from the callback.
 */
#include "game/heroes/track/scroll_skill_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "game/heroes/track/track_rules.h"

namespace qs {
namespace {

constexpr float TubeFillSeconds = 0.5f;

std::string Highlighted(const std::string& text) { return fmt::format("<color=#00FF00><b>{}</b></color>", text); }

std::string PermaValueText(const ScrollSkillDataSO& step, int permaSteps) {
    return step.ValuePrefixStr + StepValueText(step.PermaValueAfter(permaSteps)) + step.ValuePostfixStr;
}

/// The level that the steps after so many markers lead to, as the player counts.
std::string LevelText(int markersBefore) { return fmt::format("Level {}", markersBefore + 2); }

}  // namespace

void ScrollSkillController::ShowStep(const ScrollSkillDataSO& step, Color color) {
    // Must be stored before SetScrollSkill runs below, which mixes the card's colour from it.
    color_ = color;
    view_.tile.icon->sprite = step.SkillIcon;
    view_.skillContentTMP->SetText(ReplaceValueInString(step.DescriptionStr, step.ReaderChar,
                                                        Highlighted(StepValueText(step.StartValue)),
                                                        step.ValuePrefixStr, step.ValuePostfixStr));
    view_.splash->node().SetActive(false);
    SetScrollSkill(false);
    SetTubeSliderValue(0);
    // The item may have been the last of another track, where its tube was hidden.
    SetTubeVisibility(true);
}

void ScrollSkillController::InitializeNormal(const ScrollSkillDataSO& step) { ShowStep(step, Theme::Blue); }

void ScrollSkillController::InitializeSpecial(const ScrollSkillDataSO& step, int level) {
    ShowStep(step, Theme::Purple);
    // With no marker before the step this reads "Level 2", with three "Level 5".
    view_.skillLevelTMP->SetText(LevelText(level));
    // Special and perma steps share the large items, so each of the two initializers has to undo
    // what the other one showed or hid.
    view_.skillContentTMP->node().SetActive(true);
    view_.perkContent->SetActive(false);
}

void ScrollSkillController::InitializePerma(const ScrollSkillDataSO& step, int level, int permaLevel) {
    ShowStep(step, Theme::Orange);
    view_.skillLevelTMP->SetText(LevelText(level));
    view_.skillContentTMP->node().SetActive(false);
    view_.perkContent->SetActive(true);
    view_.attributeTMP->SetText(step.skillAttributeStr);
    // The left value holds before this step and the right one after it: with a start of 10, an
    // increment of 5 and a permaLevel of 1 they are 15 and 20.
    view_.lowerLeftValueTMP->SetText(PermaValueText(step, permaLevel));
    view_.lowerRightValueTMP->SetText(Highlighted(PermaValueText(step, permaLevel + 1)));
    view_.heroPerkDefaultIconImage->sprite = step.SkillIcon;
    view_.heroPerkDefaultTMP->SetText(AddSpacesToPascalCase(EnumName(step.ScrollSkillType)));
}

void ScrollSkillController::SetScrollSkill(bool isBought) {
    view_.card->color = isBought ? color_ : Lerp(Theme::Navy, color_, 0.22f);
    view_.tile.tile->color = isBought ? Theme::Paper : Theme::Track;
    view_.boughtMark->SetActive(isBought);
}

void ScrollSkillController::SetTubeSliderValue(float value) {
    // A fill still running would otherwise overwrite the value set here.
    Tween::KillAll(view_.tubeFill);
    view_.tubeFill->fillAmount = value;
}

void ScrollSkillController::SetScrollSkillAnimation(Callback<> onComplete) {
    Tween::Fill(view_.tubeFill, 1, TubeFillSeconds).SetEase(Ease::OutCubic).OnComplete(this, [onComplete] {
        onComplete();
    });
}

void ScrollSkillController::ScrollSkillAnimationOnComplete() {
    SetScrollSkill(true);
    view_.splash->node().SetActive(true);
    view_.splash->Play();
    Tween::PunchScale(view_.card, 0.08f, 0.3f);
}

}  // namespace qs
