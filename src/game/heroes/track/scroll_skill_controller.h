#pragma once

#include "engine/base/callback.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

struct ScrollSkillDataSO;

struct TrackItemView {
    Ref<Image> card;
    kit::IconTileView tile;
    Ref<Node> boughtMark;
    Ref<Text> skillContentTMP;
    Ref<UiParticles> splash;
    /// Leads on to the next item.
    Ref<Node> tube;
    Ref<Image> tubeFill;

    // Only special and perma items have these.
    Ref<Text> skillLevelTMP;
    Ref<Node> perkContent;
    Ref<Text> attributeTMP;
    Ref<Text> lowerLeftValueTMP;
    Ref<Text> lowerRightValueTMP;
    Ref<Image> heroPerkDefaultIconImage;
    Ref<Text> heroPerkDefaultTMP;
};

/// One item of the track on the hero page. Each `Initialize` leaves it unbought, under an empty tube.
class ScrollSkillController : public Component {
public:
    explicit ScrollSkillController(const TrackItemView& view) : view_(view) {}

    void InitializeNormal(const ScrollSkillDataSO& step);
    /// `level` counts the level markers before the step, and `permaLevel` the perma steps.
    void InitializeSpecial(const ScrollSkillDataSO& step, int level);
    void InitializePerma(const ScrollSkillDataSO& step, int level, int permaLevel);

    void SetScrollSkill(bool isBought);
    void SetTubeVisibility(bool isVisible) { view_.tube->SetActive(isVisible); }
    void SetTubeSliderValue(float value);
    /// Fills its own tube.
    void SetScrollSkillAnimation(Callback<> onComplete);
    /// Turns bought, with a splash.
    void ScrollSkillAnimationOnComplete();

private:
    void ShowStep(const ScrollSkillDataSO& step, Color color);

    TrackItemView view_;
    Color color_;
};

}  // namespace qs
