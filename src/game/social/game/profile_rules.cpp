/*
 * Holds the rules behind the profile card: which avatars and frames are owned, when a stored
 * picture needs repair, where the chooser's labels go and what its button offers. Apart from
 * loading and saving the unlock record, the functions work only from their arguments and
 * constants, so the results follow directly from the inputs.
 */
#include "game/social/game/profile_rules.h"

#include <algorithm>

#include "engine/storage/record.h"
#include "game/persistence/saved_keys.h"
#include "game/social/game/leaderboard_rules.h"

namespace qs {
namespace {

// Bought avatars are not part of the cloud copy.
const SavedKey SavedKeys[] = {SavedKey::DeviceOnly(AvatarUnlocksData::Key)};

constexpr float LabelSpacing = 175;
constexpr float FirstRowTop = 100;
constexpr float PetSpacing = 85;

}  // namespace

bool AvatarUnlocksData::OwnsAvatar(int id) const {
    return std::ranges::find(unlockedAvatarIds, id) != unlockedAvatarIds.end();
}

bool AvatarUnlocksData::OwnsFrame(int id) const {
    return std::ranges::find(unlockedFrameIds, id) != unlockedFrameIds.end();
}

AvatarUnlocksData LoadAvatarUnlocks(bool isBattlePassPurchased) {
    AvatarUnlocksData data = LoadRecord<AvatarUnlocksData>(AvatarUnlocksData::Key);
    // Whatever frames the record held are overwritten here, so a lapsed pass takes its frame away
    // at the next load.
    data.unlockedFrameIds = isBattlePassPurchased ? std::vector<int>{0, BattlePassFrameId} : std::vector<int>{0};
    return data;
}

void SaveAvatarUnlocks(const AvatarUnlocksData& data) { SaveRecord(AvatarUnlocksData::Key, data); }

const std::vector<Sprite>& AvatarPictures() {
    static const std::vector<Sprite> pictures = {"avatar_0", "avatar_1", "avatar_2", "avatar_3", "avatar_4",
                                                 "avatar_5", "avatar_6", "avatar_7", "avatar_8"};
    return pictures;
}

const std::vector<Sprite>& AvatarFramePictures() {
    static const std::vector<Sprite> pictures = {"avatar_frame", "avatar_frame_pass"};
    return pictures;
}

std::optional<std::string> RepairedProfilePicture(const std::optional<std::string>& picture,
                                                  bool isBattlePassPurchased) {
    // A missing picture and one such as "3" both end here, with the default as the answer.
    if (!picture || picture->find('-') == std::string::npos) return std::string(ProfilePicture::Default);
    ProfilePicture parsed = ProfilePicture::Parse(picture);
    // None means that nothing has to be sent. Without the pass, "3-1" goes on to lose its frame
    // and keeps avatar 3.
    if (parsed.frameId != BattlePassFrameId || isBattlePassPurchased) return std::nullopt;
    parsed.frameId = 0;
    return parsed.Format();
}

Vec2 AvatarLabelPosition(int index) {
    // Index 4 is column 1 of row 1, which gives x = 0 and y = -275; y falls as the rows go down.
    return {static_cast<float>(index % 3) * LabelSpacing - LabelSpacing,
            -static_cast<float>(index / 3) * LabelSpacing - FirstRowTop};
}

float AvatarChooserHeight(int labelCount) {
    // Rounds up to whole rows and counts an empty list as one label: 9 labels make 3 rows and a
    // height of 625, 10 make 4 rows.
    const int rows = (std::max(labelCount, 1) + 2) / 3;
    return static_cast<float>(rows) * LabelSpacing + FirstRowTop;
}

float PetBoxX(int index, int count) {
    // Three boxes stand at -85, 0 and 85; a single one stands at 0.
    return static_cast<float>(index) * PetSpacing - static_cast<float>(count - 1) * PetSpacing / 2;
}

ChooserAction AvatarAction(bool isUnlocked, bool isUsed, int gems, int price) {
    // Ownership is checked before the price, so an owned avatar is never offered for sale, however
    // few gems there are.
    if (isUnlocked) return isUsed ? ChooserAction::InUse : ChooserAction::Use;
    return gems < price ? ChooserAction::CannotAfford : ChooserAction::Buy;
}

ChooserAction FrameAction(bool isUnlocked, bool isUsed) {
    if (isUnlocked) return isUsed ? ChooserAction::InUse : ChooserAction::Use;
    return ChooserAction::GetPass;
}

}  // namespace qs
