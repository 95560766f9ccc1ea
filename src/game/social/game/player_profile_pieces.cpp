/*
 * Draws the widgets of the profile card, its chooser and the main screen's profile button. The
 * widgets decide nothing themselves: a chooser label keeps its id and lock state, and a tap passes
 * the label to the PlayerProfilePanel instance, which picks the action. The profile button reads
 * the current player's picture at start and again whenever OnPlayerAvatarChanged fires, so code
 * that changes the picture must raise that event for the button to follow.
 */
#include "game/social/game/player_profile_pieces.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/social/client/player/player.h"
#include "game/social/game/leaderboard_rules.h"
#include "game/social/game/player_profile_panel.h"
#include "game/social/game/profile_updates.h"

namespace qs {

void PlayerAvatar::SetAvatarAndFrame(const std::optional<std::string>& profilePicture) {
    const ProfilePicture picture = ProfilePicture::Parse(profilePicture);
    // The avatar id is clamped into the sprite list: with nine sprites, a parsed id of 12 shows
    // index 8.
    if (avatarImage && !avatarSprites.empty()) {
        avatarImage->sprite =
            avatarSprites[static_cast<std::size_t>(std::clamp(picture.avatarId, 0, Count(avatarSprites) - 1))];
    }
    // The frame id is not clamped, so an id that matches no entry hides all the frames and leaves
    // the avatar bare.
    for (int i = 0; i < Count(frameImages); ++i) {
        if (frameImages[static_cast<std::size_t>(i)]) {
            frameImages[static_cast<std::size_t>(i)]->node().SetActive(i == picture.frameId);
        }
    }
}

void AvatarSelectionLabel::Initialize(int id, const Sprite& picture, bool unlocked, bool isSelected, bool isUsed) {
    avatarId = id;
    avatarImage->sprite = picture;
    ToggleSelected(isSelected);
    ToggleUsed(isUsed);
    isUnlocked = unlocked;
    ToggleLocked(!unlocked);
}

void AvatarSelectionLabel::ToggleSelected(bool on) { selectedLabel->SetActive(on); }

void AvatarSelectionLabel::ToggleUsed(bool on) { usedLabel->SetActive(on); }

// Called with the opposite of the unlocked flag; a locked avatar turns grey, together with its
// frame if it has one.
void AvatarSelectionLabel::ToggleLocked(bool on) {
    avatarImage->greyed = on;
    if (frameImage) frameImage->greyed = on;
    lockedLabel->SetActive(on);
}

void AvatarSelectionLabel::OnClick() {
    if (const auto panel = PlayerProfilePanel::Instance()) panel->SelectAvatar(*this);
}

void AvatarFrameSelectionLabel::Initialize(int id, bool unlocked, bool isSelected, bool isUsed) {
    frameId = id;
    for (int i = 0; i < Count(frameImages); ++i) frameImages[static_cast<std::size_t>(i)]->node().SetActive(i == id);
    ToggleSelected(isSelected);
    ToggleUsed(isUsed);
    isUnlocked = unlocked;
    ToggleLocked(!unlocked);
}

void AvatarFrameSelectionLabel::ToggleSelected(bool on) { selectedLabel->SetActive(on); }

void AvatarFrameSelectionLabel::ToggleUsed(bool on) { usedLabel->SetActive(on); }

void AvatarFrameSelectionLabel::ToggleLocked(bool on) { lockedLabel->SetActive(on); }

void AvatarFrameSelectionLabel::OnClick() {
    if (const auto panel = PlayerProfilePanel::Instance()) panel->SelectAvatarFrame(*this);
}

void PetDisplayBox::Setup(const Sprite& picture, Color color, int level) {
    petImage->sprite = picture;
    petBGImage->color = color;
    // Levels count from zero in the data, so level 0 is shown as 1.
    petLevelText->SetText(fmt::format("<size=20>LV</size> {}", level + 1));
}

void MountDisplayBox::Setup(const Sprite& picture, Color color) {
    mountImage->sprite = picture;
    mountBGImage->color = color;
}

void PlayerProfileOpenButton::Start() {
    ShowCurrentPicture();
    if (auto* events = FindEvents<AppEvents>()) {
        events->OnPlayerAvatarChanged.Add(this, &PlayerProfileOpenButton::ShowCurrentPicture);
    }
}

void PlayerProfileOpenButton::ShowCurrentPicture() {
    const auto player = CurrentPlayer();
    // Before there is a player the picture goes in as none, and the widget draws whatever Parse
    // returns for that.
    playerAvatar->SetAvatarAndFrame(player ? player->profilePicture : std::nullopt);
}

void PlayerProfileOpenButton::HandleOnButtonClicked() {
    if (const auto panel = PlayerProfilePanel::Instance()) panel->OpenPanel();
}

}  // namespace qs
