#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/social/game/leaderboard_panel_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

constexpr float PrizeSize = 66;
constexpr int PrizeBoxCount = 2;
constexpr float AvatarSize = 80;

/// Gold, silver and bronze for the first three, green for the player, paper for the rest.
const std::vector<Color> RankColors = {Color::Hex(0xffe08a), Color::Hex(0xe3e8ee), Color::Hex(0xf3c9a0),
                                       Color::Hex(0xc9f2c4), Theme::White};

LeaderboardContentItemController& BuildRow(Node& parent) {
    Image& card = kit::Named("LeaderboardItem", kit::Card(parent, Theme::White, At::TopStrip(100)));
    auto& row = card.node().Add<LeaderboardContentItemController>();
    row.canvasGroup = card.node().Add<CanvasGroup>();
    row.itemBackground = card;
    row.rankColors = RankColors;

    Image& highlight = kit::Named("Highlight", kit::Box(card, Theme::Gold.WithAlpha(0), At::Fill(), Theme::Radius));
    highlight.box.outline = 6;
    highlight.box.outlineColor = Theme::Gold;
    row.outsideFrameObj = highlight.node();

    Image& tier = kit::Named("Tier", kit::Box(card, Theme::Gold, At::Left(62, 62, 12), Image::Round));
    tier.box.outline = Theme::Outline;
    tier.box.highlight = 0.3f;
    row.tierImage = tier;
    row.rankText = kit::Named("Rank", kit::Label(card, "", 30, At::Left(86, 50, 0)));

    auto& profile = kit::Named("Profile", kit::Tappable(kit::Area(card, "ProfileArea", At::Fill(84, 290, 0, 0))));
    row.profileButton = profile;
    Image& disc = kit::Box(profile, Theme::Navy, At::Left(AvatarSize - 10, AvatarSize - 10, 5), Image::Round);
    row.profileImage = kit::Named("Avatar", kit::Icon(disc, "avatar_0", At::Fill(8)));
    row.frameImage = kit::Named("Frame", kit::Icon(profile, "avatar_frame", At::Left(AvatarSize, AvatarSize)));
    row.userNameText =
        kit::Named("Name", kit::InkLabel(profile, "", 28, At::Strip(40, 0, AvatarSize + 12, 0), Align::Left));
    row.userNameText->richText = false;
    // Names are as long as their players made them: one shrinks as far as it must to stay in its row.
    row.userNameText->minFontSize = 0;

    row.scoreText = kit::Named(
        "Progress", kit::Note(card, "", 19, At::Right(128, 90, PrizeBoxCount * (PrizeSize + 8) + 14), Align::Left));
    for (int i = 0; i < PrizeBoxCount; ++i) {
        Node& slot =
            kit::Area(card, "Prize", At::Right(PrizeSize, PrizeSize, 12 + static_cast<float>(i) * (PrizeSize + 8)));
        row.prizeInventoryItemBoxes.push_back(BuildInventoryItemBox(slot, PrizeSize));
    }
    // Read from the right: the first prize stands nearer the name.
    std::ranges::reverse(row.prizeInventoryItemBoxes);
    return row;
}

}  // namespace

Node& BuildLeaderboardPage(Node& layer) {
    kit::PanelView view = kit::ClosableTabPage(layer, "Ranking", Theme::Indigo);
    view.root->name = "LeaderboardPage";
    auto& page = view.root->Add<LeaderboardPanelObject>();
    page.view = view;

    ScrollView& list = kit::ScrollArea(view.body);
    auto& content = list.node().Add<LeaderboardContentManager>();
    content.scrollRect = list;
    content.content = list.content;
    content.itemTemplate = BuildRow;
    // Over the list and inside its view, so that a drag on the pinned row scrolls the list too.
    Node& pinned = kit::Area(list, "Pinned");
    content.localPlayerItem = kit::Named("LocalPlayerItem", BuildRow(pinned));
    content.localPlayerItem->node().SetActive(false);
    page.contentManager = content;
    return *view.root;
}

}  // namespace qs
