/*
 * Builds the nodes of the profile card, its name dialog and its picture chooser, and the round
 * button for the profile. References to the nodes go into the panel, whose own code later fills in
 * texts and pictures, so many labels start empty here. Clicks are bound to methods once, at
 * building, except for the chooser's action button, whose handler the panel sets anew for each
 * selection. The card and both dialogs hang in the popup layer of the UIManager, which must exist
 * before the panel is built.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/social/game/player_profile_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float LabelSize = 130;
// The area for the pets is one box in size too; the panel spreads the boxes from there by moving
// each one's anchored position.
constexpr float PetBoxSize = 80;

/// The avatar on its disc, with every frame laid over it.
PlayerAvatar& BuildPlayerAvatar(kit::Parent parent, At at) {
    Node& root = kit::Area(parent, "PlayerAvatar", at);
    auto& avatar = root.Add<PlayerAvatar>();
    // The insets follow the side of the avatar: for the card's 170 the disc is inset by 13.6, and
    // the picture by another 17 within the disc.
    Image& disc = kit::Box(root, Theme::Navy, At::Fill(at.size.x * 0.08f), Image::Round);
    avatar.avatarImage = kit::Named("Avatar", kit::Icon(disc, AvatarPictures().front(), At::Fill(at.size.x * 0.1f)));
    avatar.avatarSprites = AvatarPictures();
    // One image for each frame, in the order in which the chooser numbers them, so the place in
    // `frameImages` is the frame's id.
    for (const Sprite& frame : AvatarFramePictures()) avatar.frameImages.push_back(kit::Icon(root, frame, At::Fill()));
    avatar.SetAvatarAndFrame(std::nullopt);
    return avatar;
}

// Puts a heading `top` below the upper edge and returns the body it was given, not the heading.
Node& Section(Node& body, std::string title, float top) {
    kit::InkLabel(body, std::move(title), Theme::BodySize, At::TopStrip(40, top, 8, 8), Align::Left);
    return body;
}

/// Chosen, in use and locked, the marks that both kinds of label carry.
template <class Label>
void AddMarks(Label& label, Image& tile) {
    // The fill has no opacity, so only the gold outline shows; the box reaches 6 beyond the tile
    // to keep that outline off the picture.
    Image& selected = kit::Named("Selected", kit::Box(tile, Theme::Gold.WithAlpha(0), At::Fill(-6), Theme::Radius));
    selected.box.outline = 7;
    selected.box.outlineColor = Theme::Gold;
    label.selectedLabel = selected.node();
    // The label keeps nodes rather than images, so that a mark can be switched as a whole.
    // Negative insets let the badges hang over the tile's corners.
    label.usedLabel = kit::Named("Used", kit::Icon(tile, "check", At::TopRight(40, 40, -6, -6))).node();
    label.lockedLabel = kit::Named("Locked", kit::Icon(tile, "lock", At::BottomRight(44, 44, -4, -4))).node();
}

// The panel's pool calls this for a new label. The first avatar only fills the image until the
// panel passes the real picture to Initialize.
AvatarSelectionLabel& BuildAvatarLabel(Node& parent) {
    Image& tile = kit::Named("AvatarLabel", kit::Card(parent, Theme::White, At::Size(LabelSize, LabelSize)));
    auto& label = tile.node().Add<AvatarSelectionLabel>();
    Image& disc = kit::Box(tile, Theme::Navy, At::Fill(14), Image::Round);
    label.avatarImage = kit::Icon(disc, AvatarPictures().front(), At::Fill(10));
    label.frameImage = kit::Icon(tile, AvatarFramePictures().front(), At::Fill(6));
    // The marks come after the pictures so that they lie over them.
    AddMarks(label, tile);
    // Bound here and not in the layout: a pooled label is laid out again and again, and would gain
    // one more handler each time.
    kit::Tappable(tile).onClickBound.Add(label, &AvatarSelectionLabel::OnClick);
    return label;
}

// Initialize gets only a frame's index and no picture, so each label carries an image of every
// frame, all in the same place.
AvatarFrameSelectionLabel& BuildFrameLabel(Node& parent) {
    Image& tile = kit::Named("FrameLabel", kit::Card(parent, Theme::White, At::Size(LabelSize, LabelSize)));
    auto& label = tile.node().Add<AvatarFrameSelectionLabel>();
    kit::Box(tile, Theme::Navy, At::Fill(14), Image::Round);
    for (const Sprite& frame : AvatarFramePictures()) label.frameImages.push_back(kit::Icon(tile, frame, At::Fill(6)));
    AddMarks(label, tile);
    kit::Tappable(tile).onClickBound.Add(label, &AvatarFrameSelectionLabel::OnClick);
    return label;
}

// The paw and the empty level text stay until Setup is given a pet's picture, colour and level.
PetDisplayBox& BuildPetBox(Node& parent) {
    Image& tile = kit::Named("PetBox", kit::Card(parent, Theme::White, At::Size(PetBoxSize, PetBoxSize)));
    auto& box = tile.node().Add<PetDisplayBox>();
    box.petBGImage = tile;
    box.petImage = kit::Icon(tile, "paw", At::Fill(10));
    box.petLevelText = kit::Label(tile, "", 22, At::BottomStrip(28, -6));
    return box;
}

void BuildCard(PlayerProfilePanel& panel, Node& layer) {
    // Setting `view.root` also marks the panel as built: EnsureBuilt runs the builders only while
    // it is empty.
    panel.view = kit::Popup(layer, "Profile", Theme::Indigo, {660, 900});
    panel.view.root->name = "PlayerProfilePanel";
    panel.view.close->onClickBound.Add(panel, &PlayerProfilePanel::ClosePanel);
    Node& body = *panel.view.body;

    panel.playerAvatar = BuildPlayerAvatar(body, At::TopLeft(170, 170, 10, 10));
    panel.playerNameText =
        kit::Named("Name", kit::InkLabel(body, "", Theme::HeadingSize, At::TopStrip(52, 18, 200, 8), Align::Left));
    // A name is text that a player typed; with rich text on, tags inside it would be applied
    // instead of shown.
    panel.playerNameText->richText = false;
    // A name is as long as its player made it: it shrinks as far as it must to stay on the card.
    panel.playerNameText->minFontSize = 0;
    panel.UIDText = kit::Named("UID", kit::Note(body, "", Theme::SmallSize, At::TopStrip(34, 78, 200, 8), Align::Left));
    panel.UIDText->richText = false;
    panel.progressText =
        kit::Named("Progress", kit::InkLabel(body, "", Theme::BodySize, At::TopStrip(40, 120, 200, 8), Align::Left));

    Node& own = kit::Row(body, Theme::Gap, At::TopStrip(76, 200, 0, 0));
    auto& rename = kit::Named("Rename", kit::Button(own, "Rename", Theme::Blue, At::Size(180, 72)));
    rename.onClickBound.Add(panel, &PlayerProfilePanel::OpenNameChangePanel);
    auto& avatars = kit::Named("Avatars", kit::Button(own, "Avatar", Theme::Purple, At::Size(180, 72)));
    avatars.onClickBound.Add(panel, &PlayerProfilePanel::OpenAvatarSelectionPanel);
    auto& copy = kit::Named("CopyID", kit::Button(own, "Copy ID", Theme::Green, At::Size(180, 72)));
    copy.onClickBound.Add(panel, &PlayerProfilePanel::CopyUIDToClipboard);
    // The row is registered as one control, so any button added to it is hidden on other players'
    // cards as well.
    panel.ownCardControls.push_back(own);

    Section(body, "Gear", 296);
    // Six slots in three columns make two rows. The width is 3 * 112 + 28 = 364: three boxes and
    // the gaps between them.
    Node& gear = kit::Grid(body, {ProfileGearBoxSize, ProfileGearBoxSize}, 3, Theme::Gap,
                           At::Top(3 * ProfileGearBoxSize + 28, 240, 0, 340));
    for (int slot = 0; slot < ProfileGearSlotCount; ++slot) {
        Node& place = gear.AddChild("GearSlot");
        // `gearSlots` and `gearBoxes` grow in step, since ShowGear reads both with the same index.
        // A slot for which the hook returns no box still adds an empty reference.
        panel.gearSlots.push_back(place);
        Node* box = ProfileContent().showEmptyGearSlot(place, slot, nullptr);
        panel.gearBoxes.push_back(box ? Ref<Node>(*box) : Ref<Node>());
    }

    Section(body, "Pets", 600);
    Node& pets = kit::Area(body, "Pets", At::Top(PetBoxSize, PetBoxSize, -120, 650));
    for (int i = 0; i < ProfilePetBoxCount; ++i) panel.petDisplayBoxes.push_back(BuildPetBox(pets));
    // This note starts at the same height as the pet boxes, so the panel shows it only when no pet
    // is worn.
    panel.noPetsLabel = kit::Note(body, "None yet", Theme::SmallSize, At::TopLeft(300, 80, 8, 650), Align::Left).node();
    kit::InkLabel(body, "Mount", Theme::BodySize, At::TopRight(200, 40, 8, 600), Align::Right);
    Image& mountTile = kit::Named("MountBox", kit::Card(body, Theme::White, At::TopRight(100, 100, 50, 650)));
    auto& mount = mountTile.node().Add<MountDisplayBox>();
    mount.mountBGImage = mountTile;
    mount.mountImage = kit::Icon(mountTile, "mount", At::Fill(10));
    // Shares its place with the mount's box; on the player's own card exactly one of the two is
    // active.
    panel.noMountLabel =
        kit::Note(body, "None yet", Theme::SmallSize, At::TopRight(200, 80, 8, 650), Align::Right).node();
    panel.mountDisplayBox = mount;
}

void BuildNameDialog(PlayerProfilePanel& panel, Node& layer) {
    panel.nameChangePanel = kit::Popup(layer, "Change Name", Theme::Blue, {600, 440});
    panel.nameChangePanel.root->name = "NameChangePanel";
    panel.nameChangePanel.close->onClickBound.Add(panel, &PlayerProfilePanel::CloseNameChangePanel);
    Node& body = *panel.nameChangePanel.body;
    // The field gets no listener here. OpenNameChangePanel adds one on each opening, and closing
    // the dialog removes it.
    panel.nameChangeInputField =
        kit::Named("NameField", kit::TextField(body, "Your name", At::TopStrip(84, 30, 20, 20)));
    auto& confirm = kit::Named("Confirm", kit::Button(body, "Confirm", Theme::Green, At::Bottom(300, 96, 0, 24)));
    confirm.onClickBound.Add(panel, &PlayerProfilePanel::ConfirmNameChange);
    panel.nameChangeConfirmButton = confirm;
}

void BuildChooser(PlayerProfilePanel& panel, Node& layer) {
    panel.avatarSelectionPanel = kit::Popup(layer, "Avatar", Theme::Purple, {660, 1000});
    panel.avatarSelectionPanel.root->name = "AvatarSelectionPanel";
    panel.avatarSelectionPanel.close->onClickBound.Add(panel, &PlayerProfilePanel::CloseAvatarSelectionPanel);
    Node& body = *panel.avatarSelectionPanel.body;
    kit::TabBar& tabs = kit::Tabs(body, {"Avatars", "Frames"}, At::TopStrip(76, 6, 10, 10));
    // ToggleTab receives the place of the title: 0 lays out the avatars and 1 the frames, so the
    // titles must keep this order.
    tabs.onSelected.Add(panel, &PlayerProfilePanel::ToggleTab);
    panel.avatarTabBar = tabs.node();
    ScrollView& list = kit::ScrollArea(body, At::Fill(0, 0, 96, 130));
    panel.avatarSelectionScrollRect = list;
    panel.avatarSelectionContent = list.content;
    auto& action = kit::Named("AvatarAction", kit::Button(body, "In Use", Theme::Green, At::Bottom(320, 100, 0, 14)));
    // Its click stays unbound, because what a tap does depends on the chosen label; SetAction
    // supplies both text and handler.
    panel.avatarSelectionActionButton = action;
    panel.avatarSelectionActionButtonText = action.label;
    panel.avatarSprites = AvatarPictures();
    // ResetLabelPools makes its pools from these two functions, so they must be set before the
    // card is first filled.
    panel.avatarSelectionLabelTemplate = BuildAvatarLabel;
    panel.avatarFrameSelectionLabelTemplate = BuildFrameLabel;
}

}  // namespace

void BuildPlayerProfilePanel(PlayerProfilePanel& panel) {
    Node& layer = *UIManager::Instance()->popupPanel;
    // The card goes into the layer first, so that the two dialogs opened from it lie over it.
    BuildCard(panel, layer);
    BuildNameDialog(panel, layer);
    BuildChooser(panel, layer);
}

// Uses nothing of the panel, so it can be built before the panel is. It has an avatar of its own,
// separate from the card's.
void BuildPlayerProfileOpenButton(Node& layer) {
    Image& tile = kit::Named("PlayerProfileOpenButton", kit::Tile(layer, Theme::Navy, At::TopLeft(84, 84, 112, 18)));
    tile.box.radius = Image::Round;
    auto& button = tile.node().Add<PlayerProfileOpenButton>();
    button.playerAvatar = BuildPlayerAvatar(tile, At::Fill(4));
    kit::Tappable(tile).onClickBound.Add(button, &PlayerProfileOpenButton::HandleOnButtonClicked);
}

}  // namespace qs
