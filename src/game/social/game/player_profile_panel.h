#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/social/game/leaderboard_rules.h"
#include "game/social/game/player_content.h"
#include "game/social/game/player_profile_pieces.h"
#include "game/social/game/profile_rules.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class Button;
class InputField;
class ScrollView;
class Text;

/// A player's card: name, id, era, equipment and picture. The player's own card also renames, copies the id, sells
/// avatars for gems and chooses avatar and frame; every change goes to the social profile.
class PlayerProfilePanel : public MonoSingleton<PlayerProfilePanel> {
public:
    kit::PanelView view;
    Ref<Text> playerNameText;
    Ref<Text> UIDText;
    Ref<Text> progressText;
    /// A place for each gear slot, which holds its box: the piece worn there, or the empty slot.
    std::vector<Ref<Node>> gearSlots;
    std::vector<Ref<Node>> gearBoxes;
    std::vector<Ref<PetDisplayBox>> petDisplayBoxes;
    Ref<MountDisplayBox> mountDisplayBox;
    /// Said on the own card when nothing is equipped there.
    Ref<Node> noPetsLabel;
    Ref<Node> noMountLabel;
    /// Only the own card offers them.
    std::vector<Ref<Node>> ownCardControls;

    kit::PanelView nameChangePanel;
    Ref<InputField> nameChangeInputField;
    Ref<Button> nameChangeConfirmButton;

    kit::PanelView avatarSelectionPanel;
    Ref<PlayerAvatar> playerAvatar;
    Ref<Node> avatarSelectionContent;
    std::vector<Sprite> avatarSprites;
    Prefab<AvatarSelectionLabel> avatarSelectionLabelTemplate;
    BasicPool<AvatarSelectionLabel> avatarSelectionLabelPool;
    int currentSelectedAvatarLabelIndex = 0;
    int currentUsedAvatarLabelIndex = 0;
    Prefab<AvatarFrameSelectionLabel> avatarFrameSelectionLabelTemplate;
    BasicPool<AvatarFrameSelectionLabel> avatarFrameSelectionLabelPool;
    int currentSelectedAvatarFrameLabelIndex = 0;
    int currentUsedAvatarFrameLabelIndex = 0;
    Ref<Button> avatarSelectionActionButton;
    Ref<Text> avatarSelectionActionButtonText;
    Ref<ScrollView> avatarSelectionScrollRect;
    Ref<Node> avatarTabBar;
    int avatarUnlockCost = 1000;
    AvatarUnlocksData avatarUnlocksData;
    PlayerContent playerContent;
    std::string cachedPlayerName;

    /// The start-up check of the player's picture.
    void Init();
    void OpenPanel();
    void OpenPanelForPlayer(const LeaderboardPlayerEntry& entry);
    void ClosePanel();
    bool IsOpen() const { return _isOpen; }

    void OpenNameChangePanel();
    void CloseNameChangePanel();
    void ConfirmNameChange();
    void HandleNameChangeButton();
    void CopyUIDToClipboard();

    void OpenAvatarSelectionPanel();
    void CloseAvatarSelectionPanel();
    void ToggleTab(int tabIndex);
    void SelectAvatar(AvatarSelectionLabel& label);
    void SelectAvatarFrame(AvatarFrameSelectionLabel& label);
    void UnlockAvatar(AvatarSelectionLabel& label);
    void UseCurrentSelectedAvatar();
    void UseCurrentSelectedAvatarFrame();

    /// "<avatar>-<frame>" of those in use.
    std::string GetAvatarSaveString() const;
    /// None for an id outside the list.
    Sprite GetAvatarSpriteById(int id) const;
    /// The frame picture nearest the id; none without frames.
    Sprite GetAvatarFrameSpriteById(int id) const;

private:
    void EnsureBuilt();
    void ShowCard();
    void FillOwnCard();
    /// Each piece in its slot's box; none for an empty slot.
    void ShowGear(const std::vector<std::optional<PlayerContent::EquippedGearData>>& worn);
    void ShowOwnCardControls(bool shown);
    void LayoutAvatarLabels();
    void LayoutFrameLabels();
    void ReturnAllLabels();
    void ResetLabelPools();
    /// Replaces what the button did: one tap runs one action.
    void SetAction(const std::string& text, bool clickable, std::function<void()> action);
    void SendPlayer(const std::string& successToast);

    bool _isOpen = false;
    int _shownTab = 0;
    /// The tab bar, the race's in a race, and the currency bar while the card is open.
    ModalScope modal_;
};

/// Builds the card, its name dialog and its chooser under the panel.
void BuildPlayerProfilePanel(PlayerProfilePanel& panel);
/// The profile button of the main screen.
void BuildPlayerProfileOpenButton(Node& layer);

}  // namespace qs
