/*
 * Builds the window, the start and the items of the hero track, and places them by step. Each item
 * carries a tube one spacing long, so that neighbours join into an unbroken line. The widgets are
 * collected in a TrackItemView that goes to the item's controller, and only large items fill its
 * level and perk fields.
 */
#include "game/heroes/track/track_layout.h"

#include "game/heroes/track/scroll_skill_controller.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float ItemWidth = 340;
constexpr float SmallHeight = 108;
constexpr float LargeHeight = 152;
/// Of the middle of step 0, above the foot of the track. The step to buy next is always shown there.
constexpr float FirstStepHeight = 222;
/// The tube runs behind the icons.
constexpr float TubeX = -114;
// Leaves a gap of 12 after the icon tile, which ends at 16 + 80 = 96.
constexpr float TextLeft = 108;

void AddTube(Node& item, TrackItemView& view) {
    // Centred 100 above the item and 200 long, the tube runs from the middle of this item to the
    // middle of the next.
    Image& tube =
        kit::Named("Tube", kit::Card(item, Theme::Navy, At::Center(30, TrackSpacing, TubeX, TrackSpacing / 2)));
    tube.box.radius = 0;
    view.tube = tube.node();
    view.tubeFill = kit::Box(tube, Theme::Gold, At::Fill(Theme::Outline));
    view.tubeFill->fillMethod = FillMethod::FromBottom;
}

void AddPerkContent(Node& card, TrackItemView& view) {
    Node& content = kit::Area(card, "PerkContent", At::Fill(TextLeft, 12, 22, 12));
    view.perkContent = content;
    view.attributeTMP = kit::Label(content, "", 22, At::TopStrip(30));
    // The content is 340 - 108 - 12 = 220 wide, so two values of 92 leave 36 for the arrow. Their
    // alignments push both toward it.
    view.lowerLeftValueTMP = kit::Label(content, "", 32, At::TopLeft(92, 44, 0, 30), Align::Right);
    kit::Icon(content, "arrow_right", At::Top(26, 26, 0, 39));
    view.lowerRightValueTMP = kit::Label(content, "", 32, At::TopRight(92, 44, 0, 30), Align::Left);

    Image& perk = kit::Pill(content, At::BottomStrip(34, 6));
    view.heroPerkDefaultIconImage = kit::Icon(perk, "", At::Left(26, 26, 6));
    view.heroPerkDefaultTMP = kit::Label(perk, "", Theme::LeastSize, At::Fill(32, 6, 0, 0));
}

UiParticles& AddSplash(Node& card) {
    UiParticles& splash = kit::Named("Splash", kit::Confetti(card, At::Size(240, 60)));
    splash.sprite = "sparkle";
    splash.colors = {Theme::Yellow, Theme::White};
    splash.burst = 18;
    splash.direction = {0, 360};
    splash.speed = {120, 320};
    splash.gravity = 200;
    return splash;
}

}  // namespace

ScrollView& BuildTrackWindow(Node& parent, At at) {
    Image& frame = kit::Named("Track", kit::Card(parent, Theme::Track, at));
    ScrollView& window = kit::ScrollArea(frame, At::Fill(6));
    // Anchored along the bottom edge, since the track grows upwards and its scroll offsets are
    // measured from the foot.
    window.content->SetAnchors({0, 0}, {1, 0});
    // The step to buy rests near the foot, so only the steps above fade.
    kit::FadeEnds(window, Theme::Track, 90, 0);
    return window;
}

ScrollSkillController& BuildTrackStart(Node& content) {
    Node& item = kit::Area(content, "TrackStart");
    TrackItemView view;
    AddTube(item, view);
    Image& flag = kit::Tile(item, Theme::Gold, At::Center(72, 72, TubeX, 22));
    flag.box.radius = Image::Round;
    kit::Icon(flag, "star", At::Fill(14, 14, 10, 18));
    // Lies 222 - 200 = 22 above the foot, so its tube ends at the middle of step 0.
    PlaceOnTrack(item, -1);
    return item.Add<ScrollSkillController>(view);
}

ScrollSkillController& BuildTrackItem(Node& content, bool isLarge) {
    Node& item = kit::Area(content, "TrackItem");
    TrackItemView view;
    // Added before the card so that the card covers the lower part of the tube.
    AddTube(item, view);
    view.card = kit::Tile(item, Theme::Navy, At::Size(ItemWidth, isLarge ? LargeHeight : SmallHeight));
    Node& card = view.card->node();
    // The icon's middle is 16 + 40 = 56 from the card's left edge, which is 56 - 170 = -114 from
    // its centre. That equals TubeX, so the size, the margin, ItemWidth and TubeX have to change
    // together.
    view.tile = kit::IconTile(card, "", Theme::Track, At::Left(80, 80, 16, 4));
    Image& mark = kit::Card(view.tile.node, Theme::Green, At::BottomRight(36, 36, -10, -8));
    mark.box.radius = Image::Round;
    kit::Icon(mark, "check", At::Fill(7));
    view.boughtMark = mark.node();
    view.skillContentTMP = kit::Label(card, "", 28, At::Fill(TextLeft, 12, 10, 16));
    view.skillContentTMP->wrap = true;
    if (isLarge) {
        Image& plate = kit::Card(card, Theme::Gold, At::Top(130, 38, 48, -18));
        view.skillLevelTMP = kit::Label(plate, "", Theme::SmallSize, At::Fill(4));
        AddPerkContent(card, view);
    }
    view.splash = AddSplash(card);
    // The controller keeps a copy of the view, so its fields must be filled in before this.
    return item.Add<ScrollSkillController>(view);
}

void PlaceOnTrack(Node& item, int step) {
    // With a height of 0 the position is the item's middle for both card sizes: step 2 lies at 222
    // + 2 * 200 = 622.
    At::Bottom(ItemWidth, 0, 0, FirstStepHeight + TrackSpacing * static_cast<float>(step)).ApplyTo(item);
}

}  // namespace qs
