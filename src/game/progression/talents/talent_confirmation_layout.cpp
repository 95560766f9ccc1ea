/*
 * Lays out the popup for a single talent and returns a view of its parts. Texts that depend on the
 * talent are left empty for the code that holds the view. Some parts share the same place, namely
 * the start button with the skip and finish pair, and the value change with the maximum value, so
 * only one of each should be visible at a time. PlacePrerequisites then moves the list of
 * requirements to fit the buttons.
 */
#include "game/progression/talents/talent_confirmation_layout.h"

#include <fmt/format.h>

#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_prequisite_label.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// Also decides how far the prerequisites are raised, so a change here moves them along with the
// buttons.
constexpr float ButtonHeight = 120;

// The builder and PlacePrerequisites both take the strip from here, so its height of 200 stays the
// same when it moves.
At PrerequisitesAt(float bottom) { return At::BottomStrip(200, bottom); }

}  // namespace

TalentConfirmationView BuildTalentConfirmationView(Node& layer, int skipMinutes) {
    constexpr float TextLeft = 200;
    const kit::PanelView popup = kit::Popup(layer, "Talent", Theme::Purple, {640, 600});
    Node& body = *popup.body;
    Image& card = kit::Card(body, Theme::White, At::TopStrip(204));
    // This is the same rectangle that talentCurrentMaxValueText gets below, so the two would
    // overlap if shown together.
    Node& values = kit::Area(card, "Values", At::BottomStrip(70, 40, TextLeft, 16));
    kit::Icon(values, "arrow_right", At::Center(44, 44)).color = Theme::Gold;
    Text& next = kit::InkLabel(values, "", 50, At::Right(150, 70), Align::Left);
    next.color = Theme::Gain;

    auto& start = kit::Named("StartResearch", kit::Button(body, "", Theme::Green, At::Bottom(360, ButtonHeight)));
    kit::Label(start, "Research", 38, At::TopStrip(46, 8));
    auto& skip = kit::Named("SkipResearchTime", kit::Button(body, fmt::format("-{} min", skipMinutes), Theme::Blue,
                                                            At::BottomLeft(274, ButtonHeight, 10)));
    MakeRewardedAdButton(skip, RewardedAdType::ResearchTimeSkip);
    auto& finish =
        kit::Named("FinishResearch", kit::Button(body, "", Theme::Gold, At::BottomRight(274, ButtonHeight, 10)));
    kit::Label(finish, "Finish", 38, At::TopStrip(46, 8));
    // Start and finish share this line. In a button 120 high the title spans 8 to 54 from the top
    // and the price 54 to 100, so they meet without overlapping.
    const At priceLine = At::BottomStrip(46, 20, 14, 14);

    // The column is aligned to its lower edge, so a single label sits at the bottom of the strip.
    Node& prerequisites = kit::Column(body, 8, PrerequisitesAt(0), TextAnchor::LowerCenter);
    // The initializers must keep the order in which the struct declares its fields. They are also
    // evaluated in that order, which decides the order in which the remaining children are
    // created.
    return {.popup = popup,
            .talentLabel = BuildTalentLabel(card.node(), At::Left(156, 156, 24, 4)),
            .talentAttributeText = kit::InkLabel(card, "", 34, At::TopStrip(46, 34, TextLeft, 16)),
            .talentDescriptionText = kit::Paragraph(body, "", 28, At::TopStrip(84, 216, 10, 10)),
            .valueChange = values,
            .talentCurrentValueText = kit::InkLabel(values, "", 50, At::Left(150, 70), Align::Right),
            .talentNextValueText = next,
            .talentCurrentMaxValueText = kit::InkLabel(card, "", 56, At::BottomStrip(70, 40, TextLeft, 16)),
            .remainingTimeText = kit::InkLabel(body, "", 36, At::TopStrip(56, 312)),
            .talentCostText = kit::Label(start, "", 34, priceLine),
            .startResearchButton = start,
            .rewardedSkipButton = skip,
            .finishResearchButton = finish,
            .fisishGemCostText = kit::Label(finish, "", 34, priceLine),
            .prerequisites = prerequisites,
            .prequisiteLabels = {BuildTalentPrequisiteLabel(prerequisites), BuildTalentPrequisiteLabel(prerequisites)}};
}

float PlacePrerequisites(TalentConfirmationView& view, bool onButtons) {
    constexpr float Gap = 12;
    // Above the buttons the strip starts at 120 + 12 = 132; without them it rests at 0. The caller
    // gets the same number back.
    const float raise = onButtons ? ButtonHeight + Gap : 0;
    PrerequisitesAt(raise).ApplyTo(*view.prerequisites);
    return raise;
}

}  // namespace qs
