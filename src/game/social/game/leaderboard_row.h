#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/social/game/leaderboard_rules.h"

namespace qs {

class Button;
class CanvasGroup;
class Image;
class InventoryItemBox;
class Text;

/// One row of the board: place, picture, name, progress, the tier's mark and prizes.
class LeaderboardContentItemController : public Component {
public:
    Ref<Image> itemBackground;
    /// The first, second and third places, the player's own row, and every other.
    std::vector<Color> rankColors;
    Ref<Image> tierImage;
    Ref<Text> rankText;
    Ref<Image> profileImage;
    Ref<Image> frameImage;
    Ref<Text> userNameText;
    Ref<Text> scoreText;
    std::vector<Ref<InventoryItemBox>> prizeInventoryItemBoxes;
    /// The highlight of the player's row.
    Ref<Node> outsideFrameObj;
    Ref<Button> profileButton;
    Ref<CanvasGroup> canvasGroup;

    void Bind(const LeaderboardPlayerEntry& entry);
    const std::optional<LeaderboardPlayerEntry>& Entry() const { return _entry; }
    /// On, the highlight shows and the row itself turns clear: the pinned copy stands for it.
    void SetOutsideFrame(bool on);
    void SetCanvasGroupAlpha(float alpha);
    void OnProfileButtonClicked();

private:
    void ApplyRankBackground(int rank, bool isLocalPlayer);
    void ApplyPlayerAvatarAndFrame(const LeaderboardPlayerEntry& entry);
    void SetTier(const LeaderboardPlayerEntry& entry);
    void SetPrizes(const std::vector<LeaderboardCurrencyReward>& rewards);
    void ClearPrizes();

    std::optional<LeaderboardPlayerEntry> _entry;
};

}  // namespace qs
