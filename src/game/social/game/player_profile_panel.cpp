/*
 * Runs the profile card: fills it for the player of this device or for a row of the leaderboard,
 * and lets the own player change name, avatar and frame. The nodes are built when the card is
 * first shown and then reused. The "used" indices hold the worn avatar and frame, the "selected"
 * ones the label last chosen; FillOwnCard sets both from the stored picture, so it has to run
 * before the chooser opens. A change updates the used index first, and the text to send is then
 * formatted from the used pair.
 */
#include "game/social/game/player_profile_panel.h"

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/platform/clipboard.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/texts.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/game/profile_updates.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

constexpr float PopSeconds = 0.3f;

// Earlier tweens are killed first, because a reused label may still be popping in when it is laid
// out again. The scale drops to 0 at once, which keeps the node out of sight during its delay.
void PopIn(Node& node, float delay, float to = 1) {
    Tween::KillAll(node);
    node.SetScale(Vec3(0));
    Tween::Scale(node, to, PopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace

// Start-up

void PlayerProfilePanel::Init() { SendRepairedProfilePicture(*this); }

// The card

void PlayerProfilePanel::EnsureBuilt() {
    if (!view.root) BuildPlayerProfilePanel(*this);
}

void PlayerProfilePanel::ShowCard() {
    EnsureBuilt();
    // The card may be shown again while it is open, for instance for another player. The modal is
    // entered only on the change from closed to open, to match the single Leave in ClosePanel.
    const bool wasOpen = std::exchange(_isOpen, true);
    view.Show();
    if (!wasOpen) modal_.Enter({});
}

void PlayerProfilePanel::OpenPanel() {
    ShowCard();
    // Collected anew on each opening, and before FillOwnCard, which reads `playerContent`.
    playerContent = ProfileContent().collect();
    FillOwnCard();
    ShowOwnCardControls(true);
}

// Without a current player it logs an error and leaves the card's contents as they were.
void PlayerProfilePanel::FillOwnCard() {
    const auto player = CurrentPlayer();
    if (!player) return Log::Error(NoPlayerText);
    // After a first launch without a network the player has no name, id or picture yet: they read as empty.
    playerNameText->SetText(player->playerName.value_or(""));
    UIDText->SetText(ShortSocialId(player->socialId));
    progressText->SetText(Extentions::GetTimelineText(playerContent.eraIndex));
    ShowGear(playerContent.equipedGearDataArray);
    const int petCount = Count(playerContent.equippedPetsDataArray);
    // Goes through the boxes, not the pets, so that unused boxes get hidden: with two pets, boxes
    // 0 and 1 are set up and box 2 is switched off. Pets beyond the last box are not shown.
    for (int i = 0; i < Count(petDisplayBoxes); ++i) {
        PetDisplayBox& box = *petDisplayBoxes[static_cast<std::size_t>(i)];
        const auto* pet = i < petCount ? &playerContent.equippedPetsDataArray[static_cast<std::size_t>(i)] : nullptr;
        // The id -1 only completes the item for a box without a pet; no picture is asked for in
        // that case.
        const GrantedItem item{.kind = GrantKind::PetCard, .id = pet ? pet->petId : -1, .amount = 1};
        const Sprite picture = pet ? Grants::PictureOf(item) : Sprite();
        box.node().SetActive(static_cast<bool>(picture));
        if (!picture) continue;
        box.Setup(picture, Grants::ColorOf(item), pet->petLevel);
        // The position depends on the number of pets as well as on the place, so it is set again
        // on each fill.
        box.node().SetAnchoredPosition({PetBoxX(i, petCount), 0});
    }
    const auto& mounted = playerContent.equippedMountData;
    const GrantedItem mount{.kind = GrantKind::MountCard, .id = mounted ? mounted->mountId : -1, .amount = 1};
    // Without a mount, or without a picture for it, the box is hidden and the note takes its
    // place.
    const Sprite mountPicture = mounted ? Grants::PictureOf(mount) : Sprite();
    mountDisplayBox->node().SetActive(static_cast<bool>(mountPicture));
    if (mountPicture) mountDisplayBox->Setup(mountPicture, Grants::ColorOf(mount));
    noPetsLabel->SetActive(petCount == 0);
    noMountLabel->SetActive(!mountPicture);

    playerAvatar->SetAvatarAndFrame(player->profilePicture);
    const ProfilePicture picture = ProfilePicture::Parse(player->profilePicture);
    // A stored "3-1" makes avatar 3 and frame 1 both used and selected, which also drops a
    // selection that was never put to use.
    currentSelectedAvatarLabelIndex = currentUsedAvatarLabelIndex = picture.avatarId;
    currentSelectedAvatarFrameLabelIndex = currentUsedAvatarFrameLabelIndex = picture.frameId;
    ResetLabelPools();
}

// Slots beyond the end of `worn` count as empty, so an empty list clears all of them.
void PlayerProfilePanel::ShowGear(const std::vector<std::optional<PlayerContent::EquippedGearData>>& worn) {
    for (int i = 0; i < Count(gearSlots); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The conditional yields a temporary optional; binding it to a const reference keeps it
        // alive until the end of the loop body.
        const auto& piece = i < Count(worn) ? worn[index] : std::nullopt;
        Ref<Node>& box = gearBoxes[index];
        // A box that a piece could not reuse is on its way out.
        Node* shown =
            piece ? Grants::Show(*gearSlots[index], GrantedItem::Gear(piece->gearId, piece->gearRarity), box.Get())
                  : nullptr;
        // Reached for an empty slot, and also for a piece that got no box from Grants::Show. Only
        // an empty slot may offer its old box for reuse.
        if (!shown) shown = ProfileContent().showEmptyGearSlot(*gearSlots[index], i, piece ? nullptr : box.Get());
        // The slot remembers whichever box it now holds, to offer it for reuse on the next fill.
        box = shown ? Ref<Node>(*shown) : Ref<Node>();
    }
}

void PlayerProfilePanel::OpenPanelForPlayer(const LeaderboardPlayerEntry& entry) {
    // The player's own row opens the full card, with equipment and controls.
    if (entry.isLocalPlayer) return OpenPanel();
    ShowCard();
    // The card may have been open as the player's own; both dialogs change that player and must
    // not stay up over someone else's card.
    CloseAvatarSelectionPanel();
    CloseNameChangePanel();
    playerNameText->SetText(entry.PlayerName());
    UIDText->SetText(ShortSocialId(entry.boardPlayer.socialId));
    progressText->SetText(Extentions::GetTimelineText(entry.eraIndex));
    // An entry carries no gear, pets or mount. The boxes are cleared, and the "None yet" notes are
    // hidden too, since nothing is known about what this player wears.
    ShowGear({});
    for (const Ref<PetDisplayBox>& box : petDisplayBoxes) box->node().SetActive(false);
    mountDisplayBox->node().SetActive(false);
    noPetsLabel->SetActive(false);
    noMountLabel->SetActive(false);
    const auto& picture = entry.boardPlayer.profilePicture;
    // A missing text, an empty one and one of nothing but blanks all count as blank and show the
    // default "0-0".
    const bool blank = !picture || picture->find_first_not_of(" \t\r\n") == std::string::npos;
    playerAvatar->SetAvatarAndFrame(blank ? std::string(ProfilePicture::Default) : *picture);
    ShowOwnCardControls(false);
}

void PlayerProfilePanel::ShowOwnCardControls(bool shown) {
    for (const Ref<Node>& control : ownCardControls) {
        if (control) control->SetActive(shown);
    }
}

void PlayerProfilePanel::ClosePanel() {
    // A second close does nothing, so the modal is left once for each time it was entered. Before
    // the first opening this also returns ahead of any use of the unbuilt view.
    if (!std::exchange(_isOpen, false)) return;
    CloseNameChangePanel();
    CloseAvatarSelectionPanel();
    view.Hide();
    modal_.Leave();
}

// The name

void PlayerProfilePanel::OpenNameChangePanel() {
    const auto player = CurrentPlayer();
    nameChangePanel.Show();
    cachedPlayerName = player ? player->playerName.value_or("") : "";
    nameChangeInputField->SetText(cachedPlayerName);
    // Opening the dialog again without closing it would otherwise leave two listeners on the
    // field.
    nameChangeInputField->onValueChanged.RemoveAll(this);
    nameChangeInputField->onValueChanged.Add(this, [this](const std::string&) { HandleNameChangeButton(); });
    // The text was set before the listener was added, so the button is brought up to date by hand;
    // it starts disabled because the text equals the cached name.
    HandleNameChangeButton();
}

void PlayerProfilePanel::HandleNameChangeButton() {
    // Compares the text as typed, blanks included: with "Fox" cached, "Fox " enables the button,
    // and ConfirmNameChange then trims it and turns it down.
    nameChangeConfirmButton->interactable = nameChangeInputField->GetText() != cachedPlayerName;
}

void PlayerProfilePanel::CloseNameChangePanel() {
    // ClosePanel and OpenPanelForPlayer call this whether or not the dialog is up, so a hidden one
    // is left alone.
    if (!nameChangePanel.root || !nameChangePanel.IsShown()) return;
    nameChangeInputField->onValueChanged.RemoveAll(this);
    nameChangePanel.Hide();
}

void PlayerProfilePanel::ConfirmNameChange() {
    // A name of blanks is as empty as none, and blanks around a name are not part of it.
    const std::string name = Extentions::Trimmed(nameChangeInputField->GetText());
    if (name.empty() || name == cachedPlayerName) return Toast("Please enter a different name.");
    // The card's name and the dialog change only in the callback; until it runs, the dialog stays
    // open. The name is captured by copy because the callback may run after this method has
    // returned.
    SendPlayerName(*this, name, [this, name] {
        playerNameText->SetText(name);
        CloseNameChangePanel();
    });
}

void PlayerProfilePanel::CopyUIDToClipboard() {
    const auto player = CurrentPlayer();
    if (!player) return Log::Error(NoPlayerText);
    // Copies the whole id, not the form shortened to 12 characters that the card shows.
    Slot<Clipboard>().Copy(player->socialId.value_or(""));
    Toast("UID has been copied to the clipboard.");
}

// The chooser

void PlayerProfilePanel::ResetLabelPools() {
    ReturnAllLabels();
    for (const auto& label : avatarSelectionLabelPool.Objects) {
        if (label) label->node().Destroy();
    }
    for (const auto& label : avatarFrameSelectionLabelPool.Objects) {
        if (label) label->node().Destroy();
    }
    // New pools replace the old ones, so no pool goes on holding labels that were just destroyed.
    // The content node and the templates must be set by now, which building the panel does.
    avatarSelectionLabelPool =
        BasicPool<AvatarSelectionLabel>(avatarSelectionLabelTemplate, *avatarSelectionContent, 0);
    avatarFrameSelectionLabelPool =
        BasicPool<AvatarFrameSelectionLabel>(avatarFrameSelectionLabelTemplate, *avatarSelectionContent, 0);
}

// Switches the labels off without destroying them. Both kinds share one content node, so both are
// cleared whichever tab is laid out next.
void PlayerProfilePanel::ReturnAllLabels() {
    for (const auto& label : avatarSelectionLabelPool.Objects) {
        if (label) label->node().SetActive(false);
    }
    for (const auto& label : avatarFrameSelectionLabelPool.Objects) {
        if (label) label->node().SetActive(false);
    }
}

void PlayerProfilePanel::OpenAvatarSelectionPanel() {
    // Read on each opening, so that a battle pass bought since the last one counts.
    avatarUnlocksData = LoadAvatarUnlocks(IsBattlePassPurchased());
    avatarSelectionScrollRect->StopMovement();
    avatarSelectionPanel.Show();
    _shownTab = 0;
    if (const auto tabs = avatarTabBar ? avatarTabBar->Get<kit::TabBar>() : Ref<kit::TabBar>()) tabs->Select(0);
    // Selecting the tab may already have laid labels out through ToggleTab; returning them first
    // keeps the list from filling twice.
    ReturnAllLabels();
    LayoutAvatarLabels();
    avatarSelectionScrollRect->ScrollToTop();
    currentSelectedAvatarLabelIndex = 0;
    SetAction("In Use", false, {});
}

void PlayerProfilePanel::ToggleTab(int tabIndex) {
    avatarSelectionScrollRect->StopMovement();
    // Any other index leaves the labels as they are and only scrolls back to the top.
    if (tabIndex == 0 || tabIndex == 1) {
        _shownTab = tabIndex;
        ReturnAllLabels();
        if (tabIndex == 0) {
            LayoutAvatarLabels();
        } else {
            LayoutFrameLabels();
        }
    }
    // Comes after the layout, which may have changed the height of the content.
    avatarSelectionScrollRect->ScrollToTop();
}

void PlayerProfilePanel::LayoutAvatarLabels() {
    const int count = Count(avatarSprites);
    // Only the height follows the number of labels; the width is kept.
    avatarSelectionContent->SetSizeDelta({avatarSelectionContent->SizeDelta().x, AvatarChooserHeight(count)});
    for (int i = 0; i < count; ++i) {
        AvatarSelectionLabel& label = avatarSelectionLabelPool.GetInstance();
        label.Initialize(i, avatarSprites[static_cast<std::size_t>(i)], avatarUnlocksData.OwnsAvatar(i),
                         i == currentSelectedAvatarLabelIndex, i == currentUsedAvatarLabelIndex);
        label.node().name = fmt::format("Avatar{}", i);
        // Set before the position, which is measured from the anchor.
        label.node().SetAnchor({0.5f, 1});
        label.node().SetAnchoredPosition(AvatarLabelPosition(i));
        // Labels pop in one after another: avatar 10 starts after 0.25 seconds and is done at
        // 0.55. They end at scale 1.3, not 1.
        PopIn(label.node(), static_cast<float>(i) * 0.025f, 1.3f);
    }
}

void PlayerProfilePanel::LayoutFrameLabels() {
    const int count = Count(AvatarFramePictures());
    avatarSelectionContent->SetSizeDelta({avatarSelectionContent->SizeDelta().x, AvatarChooserHeight(count)});
    for (int i = 0; i < count; ++i) {
        AvatarFrameSelectionLabel& label = avatarFrameSelectionLabelPool.GetInstance();
        label.Initialize(i, avatarUnlocksData.OwnsFrame(i), i == currentSelectedAvatarFrameLabelIndex,
                         i == currentUsedAvatarFrameLabelIndex);
        label.node().name = fmt::format("Frame{}", i);
        label.node().SetAnchor({0.5f, 1});
        label.node().SetAnchoredPosition(AvatarLabelPosition(i));
        // The delay step is twice that of the avatars: frame 10 starts after 0.5 seconds.
        PopIn(label.node(), static_cast<float>(i) * 0.05f, 1.3f);
    }
}

void PlayerProfilePanel::CloseAvatarSelectionPanel() {
    if (!avatarSelectionPanel.root || !avatarSelectionPanel.IsShown()) return;
    avatarSelectionPanel.Hide();
    ReturnAllLabels();
}

void PlayerProfilePanel::SetAction(const std::string& text, bool clickable, std::function<void()> action) {
    // Without this, a tap would also run the actions of labels chosen earlier.
    avatarSelectionActionButton->onClick.Clear();
    avatarSelectionActionButtonText->SetText(text);
    avatarSelectionActionButton->interactable = clickable;
    // An action passed with `clickable` false is dropped, so a disabled button has no handler of
    // this panel.
    if (clickable && action) avatarSelectionActionButton->onClick.Add(this, std::move(action));
}

void PlayerProfilePanel::SelectAvatar(AvatarSelectionLabel& label) {
    // Exactly the given label ends up marked, because each label in the pool is told whether it is
    // the chosen one.
    for (const auto& each : avatarSelectionLabelPool.Objects) {
        if (each) each->ToggleSelected(each.Get() == &label);
    }
    currentSelectedAvatarLabelIndex = label.avatarId;
    const int gems = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems);
    switch (AvatarAction(label.isUnlocked, label.avatarId == currentUsedAvatarLabelIndex, gems, avatarUnlockCost)) {
        case ChooserAction::InUse: return SetAction("In Use", false, {});
        case ChooserAction::Use: return SetAction("Use", true, [this] { UseCurrentSelectedAvatar(); });
        case ChooserAction::CannotAfford:
            // The price is still shown, on a button that cannot be tapped.
            return SetAction(fmt::format("{}{}", SpriteTag(TextSprite::Gems), avatarUnlockCost), false, {});
        // What remains is a locked avatar that the player can pay for; its purchase is set up
        // below.
        default: break;
    }
    // The tap comes later, when the label may have been destroyed by ResetLabelPools, so the
    // handler holds a reference that it can test.
    const Ref<AvatarSelectionLabel> chosen(label);
    SetAction(fmt::format("{}{}", SpriteTag(TextSprite::Gems), avatarUnlockCost), true, [this, chosen] {
        if (!chosen) return;
        if (BuyAvatar(avatarUnlocksData, chosen->avatarId, avatarUnlockCost)) UnlockAvatar(*chosen);
        // Choosing the label again works the button out anew: after a purchase the avatar is
        // unlocked and offers "Use", and after a failed one the gems are counted again.
        SelectAvatar(*chosen);
    });
}

// Changes this label alone: the flag that SelectAvatar reads, and the lock mark. The purchase
// itself is made by BuyAvatar beforehand.
void PlayerProfilePanel::UnlockAvatar(AvatarSelectionLabel& label) {
    label.isUnlocked = true;
    label.ToggleLocked(false);
}

void PlayerProfilePanel::SelectAvatarFrame(AvatarFrameSelectionLabel& label) {
    for (const auto& each : avatarFrameSelectionLabelPool.Objects) {
        if (each) each->ToggleSelected(each.Get() == &label);
    }
    currentSelectedAvatarFrameLabelIndex = label.frameId;
    switch (FrameAction(label.isUnlocked, label.frameId == currentUsedAvatarFrameLabelIndex)) {
        case ChooserAction::InUse: return SetAction("In Use", false, {});
        case ChooserAction::Use: return SetAction("Use", true, [this] { UseCurrentSelectedAvatarFrame(); });
        // A locked frame has no price in gems. Its button stays tappable and queues the battle
        // pass offer, if there is a popup manager.
        default:
            return SetAction(
                fmt::format("<size=28>Unlock by getting:\n<size=55>{} BP</size>", SpriteTag(TextSprite::SeasonPass)),
                true, [] {
                    if (const auto popups = PopupOfferManager::Instance()) {
                        popups->AddPopupToQueue(PopupOfferType::BattlePassPremium);
                    }
                });
    }
}

void PlayerProfilePanel::UseCurrentSelectedAvatar() {
    for (const auto& each : avatarSelectionLabelPool.Objects) {
        if (each) each->ToggleUsed(each->avatarId == currentSelectedAvatarLabelIndex);
    }
    // Must come before SendPlayer, which formats the picture from the used indices.
    currentUsedAvatarLabelIndex = currentSelectedAvatarLabelIndex;
    SetAction("In Use", false, {});
    SendPlayer("Avatar Changed Successfully!");
}

// The used avatar stays as it is: wearing avatar 3 and changing from frame 1 to 2 sends "3-2". An
// avatar that was selected but not put to use is not sent.
void PlayerProfilePanel::UseCurrentSelectedAvatarFrame() {
    for (const auto& each : avatarFrameSelectionLabelPool.Objects) {
        if (each) each->ToggleUsed(each->frameId == currentSelectedAvatarFrameLabelIndex);
    }
    currentUsedAvatarFrameLabelIndex = currentSelectedAvatarFrameLabelIndex;
    SetAction("In Use", false, {});
    SendPlayer("Avatar Frame Changed Successfully!");
}

void PlayerProfilePanel::SendPlayer(const std::string& successToast) {
    const std::string picture = GetAvatarSaveString();
    // The card takes the new picture at once, before the change is handed on for sending.
    playerAvatar->SetAvatarAndFrame(picture);
    SendProfilePicture(*this, picture, successToast);
}

std::string PlayerProfilePanel::GetAvatarSaveString() const {
    return ProfilePicture{currentUsedAvatarLabelIndex, currentUsedAvatarFrameLabelIndex}.Format();
}

Sprite PlayerProfilePanel::GetAvatarSpriteById(int id) const {
    // Before the panel is built its own list is empty, so the shared one serves. An id outside the
    // list gives an empty sprite.
    const std::vector<Sprite>& pictures = avatarSprites.empty() ? AvatarPictures() : avatarSprites;
    return id >= 0 && id < Count(pictures) ? pictures[static_cast<std::size_t>(id)] : Sprite{};
}

Sprite PlayerProfilePanel::GetAvatarFrameSpriteById(int id) const {
    const std::vector<Sprite>& frames = AvatarFramePictures();
    // Has to precede the clamp, whose upper bound would be -1 for an empty list, below the lower
    // one. Unlike an avatar's id, a frame's is pulled into range: -1 gives the first frame, and
    // one too large gives the last.
    if (frames.empty()) return {};
    return frames[static_cast<std::size_t>(std::clamp(id, 0, Count(frames) - 1))];
}

}  // namespace qs
