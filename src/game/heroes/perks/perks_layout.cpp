/*
 * Builds the perks popup and the cards in its tabs. `BuildPerksView` lays out the fixed parts and
 * returns references to them, `BuildPerkCards` refills a tab's content for a given number of
 * cards, and `PerksTabView` switches how a tab looks. The contents of both tabs lie over each
 * other on one shelf, so the caller must select one tab and deselect the other.
 */
#include "game/heroes/perks/perks_layout.h"

#include <fmt/format.h>

#include "game/core/util/arithmetic.h"
#include "game/heroes/skills/skill_card.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// The room that a skill card wants in a row, at full size.
constexpr float CardPitch = SkillCard::Size.x + 20;
constexpr float LargestCardScale = 0.85f;

void BuildHeader(Node& body, PerksView& view) {
    view.heroIconImage = kit::IconTile(body, "", Theme::Orange, At::TopLeft(104, 104)).icon;
    // The insets keep the text between the icon, 104 wide, and the scroll pill, 168 wide.
    view.heroNameTMP = kit::InkLabel(body, "", Theme::HeadingSize, At::TopStrip(52, 4, 122, 180), Align::Left);
    view.heroLevelTMP = kit::Note(body, "", Theme::BodySize, At::TopStrip(40, 56, 122, 180), Align::Left);
    view.scrollsTMP = kit::Label(kit::Pill(body, At::TopRight(168, 54, 0, 24)), "", Theme::BodySize, At::Fill(8));
}

PerksTabView BuildTab(Node& tabs, Node& shelf, const std::string& title) {
    kit::TileButton& button = kit::Button(tabs, title, Theme::Navy, At::Size(0, 88));
    // Extended before the content area below takes its name from it.
    button.node().name += "Tab";
    button.label->fontSize = Theme::BodySize;
    At::Fill(78, 12, 6, 14).ApplyTo(button.label->node());
    const At iconPlace = At::Left(56, 56, 16, 4);
    // Lock and icon share one place; `ShowAccess` shows one of them. The level is a child of the
    // lock and vanishes with it.
    Image& lock = kit::Named("LockedObj", kit::Icon(button, "lock", iconPlace));
    return {.button = button,
            .iconImage = kit::Icon(button, "", iconPlace),
            .lockedObj = lock.node(),
            .needLevelTMP = kit::Label(lock, "", Theme::SmallSize, At::BottomStrip(30, 0)),
            .content = kit::Area(shelf, button.node().name + "Content", At::Fill(10))};
}

}  // namespace

void PerksTabView::SetSelected(bool isSelected) const {
    button->SetColor(isSelected ? Theme::Gold : Theme::Navy);
    content->SetActive(isSelected);
}

void PerksTabView::ShowAccess(const Sprite& icon, int shownLevel, int needLevel) const {
    needLevelTMP->SetText(std::to_string(needLevel));
    // At level 1 with 2 needed, the lock shows with a "2"; from level 2 on, the icon takes its
    // place.
    lockedObj->SetActive(shownLevel < needLevel);
    iconImage->node().SetActive(shownLevel >= needLevel);
    iconImage->sprite = icon;
}

PerksView BuildPerksView(Node& layer) {
    PerksView view{.panel = kit::Popup(layer, "Perks", Theme::Orange, {670, 900})};
    view.panel.window->SetAnchoredPosition({0, 84});  // clear of the tab bar and its sub tabs
    Node& body = *view.panel.body;
    BuildHeader(body, view);

    // The strips follow with gaps of 6: tabs from 118 to 206, the text from 212 to 278, the shelf
    // from 284 to 624.
    Node& tabs = kit::Row(body, 8, At::TopStrip(88, 118));
    view.panelInfoTMP = kit::Paragraph(body, "", Theme::SmallSize, At::TopStrip(66, 212, 10, 10));
    Node& shelf = kit::Box(body, Theme::Track, At::TopStrip(340, 284), Theme::Radius).node();
    view.skills = BuildTab(tabs, shelf, "Skills");
    view.permaCards = BuildTab(tabs, shelf, "Perma Cards");

    view.cardInfoTMP = kit::Paragraph(body, "", Theme::SmallSize, At::BottomStrip(72, 104, 10, 10));
    // Buy and Equip are given the same place, so only one of them should be active at a time.
    const At action = At::Bottom(320, 98);
    view.buyButton = kit::Named("BuyPermaCard", kit::Button(body, "", Theme::Green, action));
    view.equipButton = kit::Named("EquipPermaCard", kit::Button(body, "Equip", Theme::Gold, action));
    return view;
}

std::vector<Ref<SkillCard>> BuildPerkCards(Node& content, int count, const std::string& name) {
    // References from an earlier call point to destroyed cards after this, so the caller has to
    // replace its list with the returned one.
    content.DestroyChildren();
    std::vector<Ref<SkillCard>> cards;
    for (int i = 0; i < count; ++i) {
        // Shrinks the cards until the row fits. With a pitch of 200 and a width of 600, 3 cards
        // would fit at full size and get the cap of 0.85, while 5 get 600 / 1000 = 0.6. A count of
        // 0 never reaches this division.
        const float scale = std::min(LargestCardScale, content.Size().x / (CardPitch * static_cast<float>(count)));
        // The pitch is scaled as well, so the gaps shrink along with the cards.
        const float x = Extentions::CalculateOrderedPositionOfset(count, CardPitch * scale, i);
        Node& place = kit::Area(content, fmt::format("{}{}", name, i), At::Center(0, 0, x, 0));
        place.SetScale(scale);
        cards.push_back(Instantiate(BuildSkillCard, place));
    }
    return cards;
}

}  // namespace qs
