#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace qs {

class Image;
class Text;

/// A picture made of an avatar inside a frame, as the card and the profile button show it.
class PlayerAvatar : public Component {
public:
    Ref<Image> avatarImage;
    std::vector<Sprite> avatarSprites;
    /// One for each frame id, each dressed already; only the one of the picture shows.
    std::vector<Ref<Image>> frameImages;

    void SetAvatarAndFrame(const std::optional<std::string>& profilePicture);
};

/// An avatar in the chooser; its place in the pool is its id.
class AvatarSelectionLabel : public Component {
public:
    Ref<Node> usedLabel;
    Ref<Node> selectedLabel;
    Ref<Node> lockedLabel;
    Ref<Image> avatarImage;
    Ref<Image> frameImage;
    bool isUnlocked = false;
    int avatarId = 0;

    void Initialize(int id, const Sprite& picture, bool unlocked, bool isSelected, bool isUsed);
    void ToggleSelected(bool on);
    void ToggleUsed(bool on);
    void ToggleLocked(bool on);
    void OnClick();
};

/// A frame in the chooser; its place in the pool is its id.
class AvatarFrameSelectionLabel : public Component {
public:
    Ref<Node> usedLabel;
    Ref<Node> selectedLabel;
    Ref<Node> lockedLabel;
    std::vector<Ref<Image>> frameImages;
    bool isUnlocked = false;
    int frameId = 0;

    void Initialize(int id, bool unlocked, bool isSelected, bool isUsed);
    void ToggleSelected(bool on);
    void ToggleUsed(bool on);
    void ToggleLocked(bool on);
    void OnClick();
};

/// A worn pet on the card: its picture on the colour of its rarity, and its level.
class PetDisplayBox : public Component {
public:
    Ref<Image> petImage;
    Ref<Image> petBGImage;
    Ref<Text> petLevelText;

    void Setup(const Sprite& picture, Color color, int level);
};

/// The ridden mount on the card.
class MountDisplayBox : public Component {
public:
    Ref<Image> mountImage;
    Ref<Image> mountBGImage;

    void Setup(const Sprite& picture, Color color);
};

/// The profile button of the main screen.
class PlayerProfileOpenButton : public Component {
public:
    Ref<PlayerAvatar> playerAvatar;

    void HandleOnButtonClicked();

protected:
    void Start() override;

private:
    void ShowCurrentPicture();
};

}  // namespace qs
