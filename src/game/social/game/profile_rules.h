#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/math.h"
#include "engine/ui/sprite.h"

namespace qs {

/// The avatars and frames that the player owns: "AvatarUnlocksData", kept on the device only.
struct AvatarUnlocksData {
    static constexpr const char* Key = "AvatarUnlocksData";

    std::vector<int> unlockedAvatarIds{0, 1, 2};
    std::vector<int> unlockedFrameIds{0};

    bool OwnsAvatar(int id) const;
    bool OwnsFrame(int id) const;
};
BOOST_DESCRIBE_STRUCT(AvatarUnlocksData, (), (unlockedAvatarIds, unlockedFrameIds))

/// The stored record; its frames are never read, but follow the season pass: the pass's frame is owned exactly while
/// the pass is.
AvatarUnlocksData LoadAvatarUnlocks(bool isBattlePassPurchased);
void SaveAvatarUnlocks(const AvatarUnlocksData& data);

/// The pictures of the avatars, by id; the players of the board wear the first six.
const std::vector<Sprite>& AvatarPictures();
/// The frames, by id: the plain one, and the season pass's.
const std::vector<Sprite>& AvatarFramePictures();
inline constexpr int BattlePassFrameId = 1;

/// What the start of a game scene makes of the player's stored picture: a new one to send, or none to keep it. A
/// picture without a dash becomes the default; the pass's frame without the pass is taken off.
std::optional<std::string> RepairedProfilePicture(const std::optional<std::string>& picture,
                                                  bool isBattlePassPurchased);

/// Where the chooser puts label `index`: three columns 175 apart, rows 175 apart, the first 100 below the top.
Vec2 AvatarLabelPosition(int index);
/// The content height that reaches the last of so many labels.
float AvatarChooserHeight(int labelCount);
/// A pet box of a centred row, 85 apart.
float PetBoxX(int index, int count);

/// What the chooser's one button offers for the chosen label.
enum class ChooserAction { InUse, Use, Buy, CannotAfford, GetPass };
ChooserAction AvatarAction(bool isUnlocked, bool isUsed, int gems, int price);
ChooserAction FrameAction(bool isUnlocked, bool isUsed);

}  // namespace qs
