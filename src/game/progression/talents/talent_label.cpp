/*
 * Builds a talent's medallion and paints it from the saved record. The builder makes only the
 * shell, and Init then supplies icon, level, colours and ring from the talent's row and its save
 * data. Init may be called again whenever the record changes, and the same label serves the tree
 * and the panels, with the tree's extra parts left null or empty elsewhere.
 */
#include "game/progression/talents/talent_label.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/util/texts.h"
#include "game/progression/talents/talent_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

constexpr Color InactiveMiddle = Color::Hex(0x62618a);
constexpr Color InactiveText = Color::Hex(0xb4b4c8);
constexpr Color UnmetPath = Color::Hex(0x4a4880);
constexpr float SpinnerSecondsPerTurn = 3;

Image& Disc(kit::Parent parent, Color color, At at) {
    Image& disc = kit::Card(parent, color, at);
    disc.box.radius = Image::Round;
    return disc;
}

}  // namespace

void TalentLabel::Init(const TalentData& talent) {
    TalentManager& talents = *TalentManager::Instance();
    const TalentSaveData& save = talents.GetTalentSaveData(talent);
    progressionText->SetText(fmt::format("{}/{}", save.level, talent.LevelCount()));
    iconImage->sprite = talent.talentIcon;
    // Only the prerequisites decide whether the medallion is lit; price, level and free queues
    // play no part.
    SetActiveState(talent, talents.Record().IsAllPrerequisitesMet(talent));
    researchingImage->node().SetActive(save.isResearching);

    // Starts from empty, so every Init replays the fill. Level 2 of 5 eases to 0.4 in half a
    // second, and OutBack runs a little past the target before it settles.
    fillerImage->fillAmount = 0;
    Tween::Fill(fillerImage, Clamp01(static_cast<float>(save.level) / static_cast<float>(talent.LevelCount())), 0.5f)
        .SetEase(Ease::OutBack);

    if (exclamationMark) exclamationMark->ToggleExlamation(talents.CanResearchTalent(talent));
    // Path i belongs to prerequisite i, so both lists must keep the same order. A label without
    // paths skips the loop.
    for (int i = 0; i < Count(prequiseMetPathImages) && i < Count(talent.prerequisites); ++i) {
        prequiseMetPathImages[i]->color =
            talents.Record().IsPrerequisiteMet(talent.prerequisites[i]) ? Theme::Gold : UnmetPath;
    }
}

void TalentLabel::SetActiveState(const TalentData& talent, bool isActive) {
    const Color activeMiddle = talent.slot == TalentSlot::Key ? Theme::Purple : Theme::Blue;
    middleImage->color = isActive ? activeMiddle : InactiveMiddle;
    backgroundImage->color = isActive ? Theme::Paper : UnmetPath;
    iconImage->greyed = !isActive;
    progressionText->color = isActive ? Theme::White : InactiveText;
}

TalentLabel& BuildTalentLabel(Node& parent, At at) {
    Node& node = kit::Area(parent, "Talent", at);
    Image& ring = Disc(node, Theme::Paper, At::Size(TalentLabel::Size, TalentLabel::Size));
    // The parts inside are laid out for the full 132 units and scaled as one: a square of 100
    // gives about 0.76. Only the width is read.
    ring.node().SetScale(at.size.x / TalentLabel::Size);

    auto& label = node.Add<TalentLabel>();
    label.backgroundImage = ring;
    label.fillerImage = kit::Box(ring, Theme::Gold, At::Fill(Theme::Outline), Image::Round);
    label.fillerImage->fillMethod = FillMethod::Radial;
    label.middleImage = Disc(ring, Theme::Blue, At::Fill(14));
    label.middleImage->box.highlight = 0.35f;
    label.iconImage = kit::Icon(ring, {}, At::Center(66, 66, 0, 4));
    label.researchingImage = kit::Icon(ring, "spinner", At::Fill(12));
    // One turn in 3 seconds makes 120 degrees a second; the sign sets the direction.
    label.researchingImage->spin = -360 / SpinnerSecondsPerTurn;
    label.progressionText = kit::Label(Disc(ring, Theme::Track, At::Bottom(80, 38, 0, -10)), "", 28, At::Fill());
    return label;
}

std::string TalentTimeText(int seconds) {
    return SpriteTag(TextSprite::Clock) + " " + Extentions::ToStringTime(seconds);
}

}  // namespace qs
