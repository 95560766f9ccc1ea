/*
 * Plays the profile card in a launched game through scripted taps, then compares what the panel
 * shows, what the current player holds and what was sent to the local backend. The scripts wait
 * after taps because panels and replies need frames to arrive. Panel and Me look up the live
 * objects at each use, so they work only after SetUp has launched the game.
 */
#include "game/social/game/player_profile_panel.h"

#include <gtest/gtest.h>

#include "engine/base/context.h"
#include "engine/base/json.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/game_config.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/game/social_manager.h"
#include "services/local_backend/local_backend.h"
#include "support/game_test.h"

namespace qs {
namespace {

class PlayerProfile : public GameTest {
protected:
    // The keys are set before the launch so that the game starts with them. The 1500 gems pay for
    // one avatar at 1000 but not for a second.
    void SetUp() override { Play("set IsChapterNew int 0\nset LevelNo int 3\nset GemsCount int 1500\nlaunch"); }

    static PlayerProfilePanel& Panel() { return *PlayerProfilePanel::Instance(); }
    static social::Player& Me() { return *SocialManager::Instance()->CurrentPlayer; }
    // Lists the picture of each save request in the order sent, so back() is the latest.
    static std::vector<std::string> SentPictures() {
        std::vector<std::string> pictures;
        for (const auto& request : Slot<LocalBackend>().Requests("/player/save")) {
            pictures.push_back(Json::Parse(request.body)["profile_picture"].AsString());
        }
        return pictures;
    }
    // Counts over both pools, so a label left showing from the other tab makes the number too
    // high.
    static int ShownLabels() {
        int shown = 0;
        for (const auto& label : Panel().avatarSelectionLabelPool.Objects) shown += label->node().IsActiveSelf();
        for (const auto& label : Panel().avatarFrameSelectionLabelPool.Objects) shown += label->node().IsActiveSelf();
        return shown;
    }
};

TEST_F(PlayerProfile, TheStartTakesThePassFrameOffAndSendsThePicture) {
    Me().profilePicture = "3-1";
    Panel().Init();
    game.Wait(0.5);
    // Init resets frame 1 to 0, keeps avatar 3 and sends the result.
    EXPECT_EQ(Me().profilePicture, "3-0");
    EXPECT_EQ(SentPictures().back(), "3-0");
    const std::size_t sent = SentPictures().size();
    // The picture is already in order now, so a second Init sends nothing.
    Panel().Init();
    game.Wait(0.5);
    EXPECT_EQ(SentPictures().size(), sent);
}

TEST_F(PlayerProfile, EachTabShowsOnlyItsOwnLabelsHoweverOftenItIsTapped) {
    Play("tap @PlayerProfileOpenButton\nwait 0.5\ntap @Avatars\nwait 1");
    const int avatars = static_cast<int>(AvatarPictures().size());
    EXPECT_EQ(ShownLabels(), avatars);
    // Tapping the open tab again must reuse its labels. The pool's size is checked as well, since
    // extra hidden labels wouldn't change the shown count.
    Play("tap Avatars\nwait 0.5\ntap Avatars\nwait 0.5");
    EXPECT_EQ(ShownLabels(), avatars);
    EXPECT_EQ(Panel().avatarSelectionLabelPool.Objects.size(), AvatarPictures().size());
    Play("tap Frames\nwait 0.5");
    // The avatar labels must be hidden by now, or they would be counted with the two frames.
    EXPECT_EQ(ShownLabels(), 2);
    // Closing returns them; a new opening of the card replaces the pools and their labels.
    Play("tap @AvatarSelectionPanel/Close\nwait 0.5");
    EXPECT_EQ(ShownLabels(), 0);
    // A Ref turns false once its object is destroyed, which is how the check below sees that the
    // old labels are gone.
    const Ref<AvatarSelectionLabel> old = Panel().avatarSelectionLabelPool.Objects.front();
    Play("tap @PlayerProfilePanel/Close\nwait 0.5\ntap @PlayerProfileOpenButton\nwait 0.5");
    game.Wait(0.1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Panel().avatarSelectionLabelPool.Objects.empty());
}

TEST_F(PlayerProfile, AnAvatarIsBoughtOnlyWithTheGemsForItAndThenUsed) {
    Play("tap @PlayerProfileOpenButton\nwait 0.5\ntap @Avatars\nwait 1\ntap @Avatar4\nwait 0.3");
    EXPECT_TRUE(Panel().avatarSelectionActionButton->interactable);
    // Buying takes 1000 of the 1500 gems and turns the button to Use, but doesn't put the avatar
    // on. The 500 left are too few for the next one.
    Play("tap @AvatarAction\nwait 0.3\nexpect-key GemsCount 500\nexpect Use\ntap @Avatar5\nwait 0.3");
    // Short of the price, the button shows it and does nothing.
    EXPECT_FALSE(Panel().avatarSelectionActionButton->interactable);
    // The second tap on the action button uses the avatar now owned, and that is what changes and
    // sends the picture.
    Play("tap @Avatar4\nwait 0.3\ntap @AvatarAction\nwait 0.5");
    EXPECT_EQ(Me().profilePicture, "4-0");
    EXPECT_EQ(SentPictures().back(), "4-0");
    EXPECT_EQ(Panel().GetAvatarSaveString(), "4-0");
}

TEST_F(PlayerProfile, TheCardShowsTheFirstMountAndReadsAnAbsentNameAsEmpty) {
    // Index 0 is a real mount, so it must not be taken for having none.
    MountSaveLoad::Instance()->SetMounted(0);
    Me().playerName.reset();
    Me().socialId = "0123456789abcdefghij";
    Play("tap @PlayerProfileOpenButton\nwait 0.5");
    EXPECT_TRUE(Panel().mountDisplayBox->node().IsActiveSelf());
    EXPECT_EQ(Panel().playerNameText->GetText(), "");
    EXPECT_EQ(Panel().UIDText->GetText(), "0123456789ab...");
    // The card shows a shortened id, but the copy button puts the full one on the clipboard.
    Play("tap @CopyID");
    EXPECT_EQ(Slot<Clipboard>().lastCopied, "0123456789abcdefghij");
}

TEST_F(PlayerProfile, WornGearShowsInItsSlotAndARivalsCardEmptiesTheSlotsInPlace) {
    // Takes the first helmet in the config and dereferences it unchecked, so the config must have
    // one.
    const GearData& helmet = *std::ranges::find(Config().gearDatas, GearType::Helmet, &GearData::gearType);
    GearManager& gear = *GearManager::Instance();
    gear.EquipGear(gear.AddGear({Rarity::Epic, helmet.gearID}));
    Play("tap @PlayerProfileOpenButton\nwait 0.5");
    // The card's slots: weapon, armour, helmet, boots, gloves, ring.
    const auto shown = [](int slot) { return Panel().gearBoxes.at(static_cast<std::size_t>(slot))->Get<GearBox>(); };
    // A copy of the slots, taken before the rival's card opens, to compare the parents of the
    // boxes with later.
    const std::vector<Ref<Node>> places = Panel().gearSlots;
    ASSERT_EQ(places.size(), 6u);
    ASSERT_TRUE(shown(2) && shown(2)->GearDataShown());
    EXPECT_EQ(shown(2)->GearDataShown()->gearID, helmet.gearID);
    EXPECT_EQ(shown(2)->RarityShown(), Rarity::Epic);
    // A slot without gear still has a box, which knows the type that belongs there.
    EXPECT_FALSE(shown(0)->GearDataShown());
    EXPECT_EQ(shown(0)->defaultGearType, GearType::Weapon);

    Play("tap @PlayerProfilePanel/Close\nwait 0.5");
    // The rival has a name and no gear, so the helmet shown before must disappear from slot 2.
    Panel().OpenPanelForPlayer({.boardPlayer = {.playerName = "Rival"}});
    game.Wait(0.5);
    for (int slot = 0; slot < 6; ++slot) {
        ASSERT_TRUE(shown(slot)) << slot;
        EXPECT_FALSE(shown(slot)->GearDataShown()) << slot;
        // Emptying a slot must leave its box under the same node; a box hung elsewhere would fail
        // here.
        EXPECT_EQ(shown(slot)->node().Parent(), places[static_cast<std::size_t>(slot)].Get()) << slot;
    }
    EXPECT_EQ(shown(2)->defaultGearType, GearType::Helmet);
}

TEST_F(PlayerProfile, ANameOfBlanksIsRefusedAndANameIsKeptWithoutTheBlanksAroundIt) {
    Me().playerName = "Zed";
    Play("tap @PlayerProfileOpenButton\nwait 0.5\ntap @Rename\nwait 0.5");
    const auto confirm = [this](std::string_view typed) {
        Panel().nameChangeInputField->SetText(typed);
        Play("tap @Confirm\nwait 0.5");
    };
    // The last name is the current one with blanks around it. It is trimmed before the comparison
    // and so counts as unchanged.
    for (const std::string_view refused : {"   ", " \t ", "  Zed "}) {
        confirm(refused);
        Play("expect Please enter a different name.");
        EXPECT_EQ(Me().playerName, "Zed") << refused;
        // Each round expects the same message, so one still on screen from the round before could
        // satisfy the next check.
        Play("wait 2.5");
    }
    // The refusals are made on the client, without a request.
    EXPECT_TRUE(Slot<LocalBackend>().Requests("/player/save").empty());

    confirm("  Ann ");
    Play("until Name Changed Successfully!");
    EXPECT_EQ(Me().playerName, "Ann");
    // The name is trimmed before it is sent, not just for display.
    EXPECT_EQ(Json::Parse(Slot<LocalBackend>().Requests("/player/save").back().body)["player_name"].AsString(), "Ann");
    EXPECT_EQ(Panel().playerNameText->GetText(), "Ann");
}

TEST_F(PlayerProfile, AServersReasonForARefusalShowsAsItStands) {
    // The reason contains text markup. The message must show these tags as characters instead of
    // applying them.
    const std::string reason = "<color=#ff0000><size=300>HACKED</size></color>";
    // A forced reply serves one request, so this is called again before the second save.
    const auto refuse = [&] {
        Slot<LocalBackend>().Force("/player/save",
                                   {.status = 400, .body = R"({"error_code":400,"msg":")" + reason + R"("})"});
    };
    refuse();
    Play("tap @PlayerProfileOpenButton\nwait 0.5\ntap @Rename\nwait 0.5");
    Panel().nameChangeInputField->SetText("Ann");
    Play("tap @Confirm\nwait 0.5\nexpect Player data update failed. Reason:" + reason + "\nwait 2.5");
    // So does the refusal of a new avatar.
    Play("tap @Close\nwait 0.5\ntap @Avatars\nwait 1\ntap @Avatar4\nwait 0.3\ntap @AvatarAction\nwait 0.3");
    // Set only after the tap that buys the avatar, so that it meets the save sent when the avatar
    // is used.
    refuse();
    Play("tap @AvatarAction\nwait 0.5\nexpect Player data update failed. Reason:" + reason);
}

TEST_F(PlayerProfile, ANameAsLongAsTheFieldTakesStaysOnTheCard) {
    // W is among the widest letters, which makes this close to the widest name of that length.
    Me().playerName = std::string(64, 'W');
    Play("tap @PlayerProfileOpenButton\nwait 0.5");
    const Text& name = *Panel().playerNameText;
    const Rect room = name.node().LocalRect();
    // The drawn text must lie within its own node from left to right, with half a unit of
    // tolerance for rounding.
    EXPECT_GE(name.Bounds().min.x, room.min.x - 0.5f);
    EXPECT_LE(name.Bounds().max.x, room.max.x + 0.5f);
}

}  // namespace
}  // namespace qs
