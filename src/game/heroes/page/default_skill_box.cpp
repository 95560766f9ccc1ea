/*
 * Shows a hero's default skill as a button that opens an explaining bubble. While the bubble is
 * open, a catcher over the page takes the taps: one on the box replays the opening, others close
 * the bubble and may also press a button of the page. The bubble is a child of the catcher, so
 * switching the catcher on or off shows or hides both. BuildDefaultSkillBox() wires these parts
 * together and leaves the bubble closed.
 */
#include "game/heroes/page/default_skill_box.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/input.h"
#include "game/core/util/ui_tools.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/track/track_rules.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Vec2 BubbleSize{440, 150};
/// The point of the bubble that it grows from, and where that lies from the middle of the box.
constexpr Vec2 BubblePivot{0.32f, 0};
constexpr Vec3 BubbleOffset{0, 56, 0};

/// Asked before a tap is passed on, since the pre-run screen's buttons lie behind the page.
bool HasUsableButtonAt(Vec2 point, const Node& page, const Node& ignored) {
    // Looks through everything under the point, not just the top hit, because the catcher lies
    // above the page's buttons. A button counts if it is interactable, inside the page and not
    // part of the catcher.
    return std::ranges::any_of(RaycastAll(point), [&](const Ref<Graphic>& hit) {
        const Button* button = hit->node().Get<Button>();
        return button && button->interactable && hit->node().IsWithin(page) && !hit->node().IsWithin(ignored);
    });
}

}  // namespace

void DefaultSkillBox::SetDefaultSkill(const HeroData& hero) {
    infoPanelButton->icon->sprite = hero.HeroDefaultSkillIcon;
    infoPanelButton->SetText(hero.HeroDefaultSkillName);
    // The text describes the hero's progress at this moment, so it has to be set again after that
    // changes.
    infoTMP->SetText(DescribeDefaultSkill(hero, GetHeroProgress(hero)));
}

void DefaultSkillBox::OpenInfo() {
    // Stops a closing that is under way; its completion would otherwise switch the catcher off
    // under the reopened bubble.
    Tween::KillAll(infoPanel);
    closeInfoPanelButton->node().SetActive(true);
    // Placed at each opening, so the bubble appears at the box's current position.
    infoPanel->SetPosition(node().Position() + BubbleOffset);
    infoPanel->SetScale(0);
    Tween::Scale(infoPanel, 1, 0.2f).SetEase(Ease::OutBack);
}

void DefaultSkillBox::CloseInfo() {
    // The catcher goes off after the shrinking, as the bubble would vanish with it at once.
    Tween::Scale(infoPanel, 0, 0.05f).SetEase(Ease::Linear).OnComplete(this, [this] {
        closeInfoPanelButton->node().SetActive(false);
    });
}

void DefaultSkillBox::HandleTapWhileOpen() {
    const Vec2 point = Input::PointerPosition();
    // The catcher covers the box while open, so a tap on the box arrives here instead of at its
    // own button.
    if (Extentions::IsPointerOverUIElement(node(), point)) return OpenInfo();
    const Node& catcher = closeInfoPanelButton->node();
    // The catcher's parent is the page. A tap over a button of a screen behind it is not passed on
    // and just closes the bubble.
    if (HasUsableButtonAt(point, *catcher.Parent(), catcher)) Extentions::RaycastUIAndTriggerButton(catcher, point);
    CloseInfo();
}

DefaultSkillBox& BuildDefaultSkillBox(Node& preview, Node& page) {
    kit::TileButton& button =
        kit::Named("HeroDefault", kit::Button(preview, "", Theme::Purple, At::BottomStrip(68, 10, 10, 10)));
    At::Fill(62, 46, 4, 12).ApplyTo(button.label->node());
    button.icon = kit::Icon(button, "", At::Left(44, 44, 14, 3));
    kit::Icon(button, "info", At::Right(30, 30, 14, 3));

    Image& catcher = kit::Named("CloseInfoPanelButton", kit::Icon(page, ""));
    // Without this the image would let taps through, and the bubble could not be closed by tapping
    // elsewhere.
    catcher.raycastTarget = true;
    Image& bubble = kit::Named("InfoPanel", kit::Card(catcher, Theme::Paper, At::Size(BubbleSize.x, BubbleSize.y)));
    bubble.node().SetPivot(BubblePivot);

    auto& box = button.node().Add<DefaultSkillBox>();
    box.infoPanelButton = button;
    box.infoPanel = bubble.node();
    box.infoTMP = kit::Paragraph(bubble, "", 28, At::Fill(18, 18, 12, 12));
    box.closeInfoPanelButton = catcher.node().Add<Button>();
    button.onClickBound.Add(box, &DefaultSkillBox::OpenInfo);
    box.closeInfoPanelButton->onClickBound.Add(box, &DefaultSkillBox::HandleTapWhileOpen);
    catcher.node().SetActive(false);
    return box;
}

}  // namespace qs
