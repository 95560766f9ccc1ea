/*
 * Pins the rules behind the profile picture, the chooser and the stored avatar unlocks. The first
 * two tests hand plain values to free functions; only the fixture below them goes through Prefs,
 * where the unlocks lie as JSON text.
 */
#include "game/social/game/profile_rules.h"

#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace qs {
namespace {

TEST(ProfileRules, TheStartRepairsAPictureWithoutADashAndTakesThePassFrameOffWithoutThePass) {
    using Result = std::optional<std::string>;
    // An empty Result means that there is nothing to repair. Without the pass "3-1" keeps its
    // avatar 3 and only the part after the dash falls to 0.
    EXPECT_EQ(RepairedProfilePicture("3-1", false), Result("3-0"));
    EXPECT_EQ(RepairedProfilePicture("3-1", true), Result());
    EXPECT_EQ(RepairedProfilePicture("abc", true), Result("0-0"));
    EXPECT_EQ(RepairedProfilePicture(std::nullopt, false), Result("0-0"));
    EXPECT_EQ(RepairedProfilePicture("", false), Result("0-0"));
    // A dash alone does not make a picture valid: the text before it is no number, so the whole
    // falls back to "0-0".
    EXPECT_EQ(RepairedProfilePicture("abc-1", false), Result("0-0"));
    EXPECT_EQ(RepairedProfilePicture("2-0", false), Result());
}

TEST(ProfileRules, TheChooserOffersWhatTheLabelAllows) {
    // Owning goes before paying: a balance of 0 against a price of 1000 still allows an owned
    // avatar. For one not owned, a balance equal to the price is enough, and one less is not.
    EXPECT_EQ(AvatarAction(true, true, 0, 1000), ChooserAction::InUse);
    EXPECT_EQ(AvatarAction(true, false, 0, 1000), ChooserAction::Use);
    EXPECT_EQ(AvatarAction(false, false, 1000, 1000), ChooserAction::Buy);
    EXPECT_EQ(AvatarAction(false, false, 999, 1000), ChooserAction::CannotAfford);
    EXPECT_EQ(FrameAction(false, false), ChooserAction::GetPass);
    EXPECT_EQ(FrameAction(true, false), ChooserAction::Use);
    // Three columns 175 apart; the chooser reaches below its last row.
    EXPECT_EQ(AvatarLabelPosition(0), Vec2(-175, -100));
    EXPECT_EQ(AvatarLabelPosition(5), Vec2(175, -275));
    // Label 8 stands in the third row, at -100 - 2 * 175 = -450, so the height must reach at least
    // 450 + 84.5 = 534.5.
    EXPECT_GE(AvatarChooserHeight(9), -AvatarLabelPosition(8).y + 130 * 1.3f / 2);
    EXPECT_EQ(PetBoxX(0, 3), -85);
    EXPECT_EQ(PetBoxX(0, 1), 0);
    EXPECT_GE(AvatarPictures().size(), 6u);
    EXPECT_EQ(AvatarFramePictures().size(), 2u);
}

class AvatarUnlocks : public EngineTest {};

TEST_F(AvatarUnlocks, StartWithThreeAvatarsAndTheFramesFollowThePass) {
    EXPECT_EQ(LoadAvatarUnlocks(false).unlockedAvatarIds, (std::vector{0, 1, 2}));
    EXPECT_EQ(LoadAvatarUnlocks(false).unlockedFrameIds, (std::vector{0}));
    AvatarUnlocksData bought = LoadAvatarUnlocks(true);
    EXPECT_EQ(bought.unlockedFrameIds, (std::vector{0, 1}));
    bought.unlockedAvatarIds.push_back(5);
    SaveAvatarUnlocks(bought);
    // The exact text is the save format: renaming a member would lose what players have stored.
    EXPECT_EQ(Prefs::GetString(AvatarUnlocksData::Key), R"({"unlockedAvatarIds":[0,1,2,5],"unlockedFrameIds":[0,1]})");
    // The stored frames are never read: without the pass its frame is gone.
    EXPECT_EQ(LoadAvatarUnlocks(false).unlockedFrameIds, (std::vector{0}));
    EXPECT_TRUE(LoadAvatarUnlocks(false).OwnsAvatar(5));
    // Unreadable text gives the starting avatars again instead of an error, and the bought avatar
    // 5 is gone with it.
    Prefs::SetString(AvatarUnlocksData::Key, "{broken");
    EXPECT_EQ(LoadAvatarUnlocks(false).unlockedAvatarIds, (std::vector{0, 1, 2}));
}

}  // namespace
}  // namespace qs
