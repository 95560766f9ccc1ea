/*
 * Turns an authored page record into a popup: the record is loaded by its path, each topic becomes
 * a card in a scrolling list, and the page's colour is used for both the popup and the icon tiles.
 * Card heights are worked out from the text, so authors set only the height of the popup.
 */
#include "game/ui/settings/info_page.h"

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"
#include "game/ui/kit/kit.h"
#include "game/ui/notices/notice.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/settings/info_page_data.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<InfoPage>("data/pages/")};

namespace {

constexpr float TextTop = 66;
constexpr float TextWidth = 446;
constexpr float CardMargin = 18;

/// A card as tall as its text needs.
void AddTopic(Node& list, const InfoTopic& topic, Color color) {
    // The height of 0 is a placeholder, replaced in the last step once the text has been measured.
    Image& card = kit::Card(list, Theme::White, At::Strip(0));
    kit::IconTile(card, topic.icon, color, At::TopLeft(88, 88, CardMargin, CardMargin));
    kit::InkLabel(card, topic.heading, 32, At::TopRight(TextWidth, 44, CardMargin, CardMargin), Align::Left);
    Text& text =
        kit::Paragraph(card, topic.text, 26, At::TopRight(TextWidth, 0, CardMargin, TextTop), TextAnchor::UpperLeft);
    text.color = Theme::Muted;
    // Measured after the paragraph has its text, font size and width, which decide how it wraps. A
    // text 100 high gets a box of 102, and its card becomes 66 + 100 + 18 = 184 high.
    const float height = text.PreferredSize().y;
    At::TopRight(TextWidth, height + 2, CardMargin, TextTop).ApplyTo(text.node());
    At::Strip(TextTop + height + CardMargin).ApplyTo(card.node());
}

}  // namespace

void ShowInfoPage(std::string_view assetPath) {
    const auto& page = LoadAsset<InfoPage>(assetPath);
    const auto popup = kit::Popup(UIManager::Instance()->popupPanel, page.title, page.color, {660, page.height});
    ScrollView& scroll = kit::ScrollList(popup.body);
    kit::FadeEnds(scroll, Theme::Paper);
    Node& list = *scroll.content;
    for (const InfoTopic& topic : page.topics) AddTopic(list, topic, page.color);
    ShowOnce(popup);
}

}  // namespace qs
