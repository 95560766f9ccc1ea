/*
 * Builds the widgets of the skills panel and hands back references to those that change later. The
 * scroll list receives, in order, the hero header, the notice, the area for hero cards, the
 * neutral header and the area for neutral cards.
 */
#include "game/heroes/skills/skills_panel_layout.h"

#include "game/core/util/extentions.h"
#include "game/heroes/skills/skill_pool.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float HeaderHeight = 76;

void BuildHeroSection(Node& list, SkillsPanelView& view) {
    Image& header = kit::Card(list, Theme::Orange, At::Strip(HeaderHeight));
    view.panelHeroImage = kit::Icon(header, "👤", At::Left(60, 60, 16));
    view.panelSecondHeroImage = kit::Icon(header, {}, At::Right(60, 60, 16));
    // The side insets clear the two pictures: 16 of margin, 60 of picture and 10 of gap make 86.
    view.heroSkillsText = kit::Label(header, "", Theme::HeadingSize, At::Fill(86, 86, 0, 4));

    Image& notice = kit::Card(list, Theme::Faded, At::Strip(104));
    kit::Icon(notice, "lock", At::Left(60, 60, 18));
    kit::Paragraph(notice, "Heroes bring their own cards from\n" + Extentions::GetTimelineText(HeroSkillsEraIndex), 28,
                   At::Fill(86, 86, 8, 8));
    view.beforeHeroFieldsParent = notice.node();
    // Starts with no height, like the neutral area below, so whoever places cards in it must also
    // make it tall enough for them.
    view.heroSkillsGridLayout = kit::Area(list, "HeroSkills", At::Strip(0));
}

}  // namespace

SkillsPanelView BuildSkillsPanelView(Node& layer) {
    SkillsPanelView view{.panel = kit::Popup(layer, "Skills", Theme::Purple, {680, 1100})};
    view.scroll = kit::ScrollList(view.panel.body, 8);
    kit::FadeEnds(*view.scroll, Theme::Paper);
    Node& list = *view.scroll->content;
    BuildHeroSection(list, view);

    Image& header = kit::Card(list, Theme::Indigo, At::Strip(HeaderHeight));
    kit::Icon(header, "skill_card", At::Left(56, 56, 18));
    kit::Label(header, "Neutral Skills", Theme::HeadingSize, At::Fill(86, 86, 0, 4));
    view.neutralSkillsGridLayout = kit::Area(list, "NeutralSkills", At::Strip(0));
    return view;
}

}  // namespace qs
