/*
 * Shows one required talent as met or unmet and lets the player jump to it. Init looks the talent
 * up, switches between check mark and Go button, and keeps the id that the button's handler later
 * resolves again.
 */
#include "game/progression/talents/talent_prequisite_label.h"

#include <fmt/format.h>

#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/talents/talent_research_confirmation_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {

void TalentPrequisiteLabel::Init(const TalentPrerequisite* prerequisite) {
    const TalentData* talent = prerequisite ? TalentManager::GetTalentData(prerequisite->prerequisiteTalent) : nullptr;
    // No talent counts as met. The test also guards the dereference, since a talent is found only
    // when the prerequisite is not null.
    const bool isMet = !talent || TalentManager::Instance()->Record().IsPrerequisiteMet(*prerequisite);
    metIcon->SetActive(isMet);
    goButton->SetActive(!isMet);
    talentLabel->node().SetActive(talent != nullptr);
    prequisiteText->color = isMet ? Theme::Gain : Theme::Red;
    // Leaves talentId_ as it was; the Go button that reads it is hidden in this case.
    if (!talent) return prequisiteText->SetText("No Prerequisite");

    talentId_ = talent->talentId;
    talentLabel->Init(*talent);
    prequisiteText->SetText(fmt::format("{}\nLevel {} required.", talent->talentName, prerequisite->requiredLevel));
}

void TalentPrequisiteLabel::HandleOnGoButtonClicked() {
    // Turns the shared confirmation panel to the required talent instead of stacking a second one.
    if (const TalentData* talent = TalentManager::GetTalentData(talentId_))
        TalentManager::Instance()->ConfirmationPanel().OpenPanel(*talent);
}

TalentPrequisiteLabel& BuildTalentPrequisiteLabel(Node& column) {
    Image& card = kit::Named("Prerequisite", kit::Card(column, Theme::White, At::Strip(TalentPrequisiteLabel::Height)));
    auto& label = card.node().Add<TalentPrequisiteLabel>();
    label.talentLabel = BuildTalentLabel(card.node(), At::Left(74, 74, 12));
    // The level text sits on a disc of its own, so hiding its parent removes both.
    label.talentLabel->progressionText->node().Parent()->SetActive(false);
    label.prequisiteText = kit::InkLabel(card, "", 28, At::Fill(102, 150, 8, 8), Align::Left);
    Image& check = kit::Icon(card, "check", At::Right(56, 56, 44));
    check.color = Theme::Green;
    label.metIcon = check.node();
    auto& go = kit::Button(card, "Go", Theme::Blue, At::Right(124, 68, 12));
    go.onClickBound.Add(label, &TalentPrequisiteLabel::HandleOnGoButtonClicked);
    label.goButton = go.node();
    return label;
}

}  // namespace qs
