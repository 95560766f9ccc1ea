/*
 * Runs the growth events inside a launched game, mixing played scripts of taps, waits and expected
 * texts with direct calls to the managers. Spending signals add to a saved entry keyed by event
 * and cycle; the panels read that entry, and claims change its mission mask, round and progress.
 * The fixtures store the player's progress before launch, so that the events and the shop are open
 * when a test starts. The later tests turn shop offers into grants, then buy some and compare the
 * ticket balance and the stored records.
 */
#include <map>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_loader.h"
#include "engine/storage/record.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/events/growth/growth_content_panel_manager.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_go_panel_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/growth/growth_shop.h"
#include "game/events/growth/growth_shop_grants.h"
#include "game/events/growth/growth_shop_manager.h"
#include "game/events/growth/growth_timed_panel_manager.h"
#include "game/ui/spawning/loading_during_checker.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "support/game_test.h"
#include "support/shop_offers.h"

namespace qs {
namespace {

/// 2026-03-12, with the Mine open: the scroll event (2101) runs in its cycle 5, and the horseshoe one too.
class GrowthEvents : public GameTest {
protected:
    // The event's id fills the upper 32 bits and the cycle the lower: 2101 is 0x835, followed by
    // cycle 5. An entry of another cycle has another key, so its progress stays apart.
    static constexpr std::uint64_t ScrollKey = 0x0000083500000005;

    GrowthEvents() {
        Play(
            "clock 172800\nset IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\n"
            "set CurrentChapterIndex int 7\nset PreviousWorldCompleteLevel int 80\nset LevelNo int 82\n"
            "set OnboardingCompleteData string {\"list\":[{\"featureType\":5,\"isCompleted\":true}]}\nlaunch");
    }
    // Gives -1 when there is no entry, which keeps "nothing saved" apart from a saved progress of
    // 0.
    static int ScrollProgress() {
        const auto entry = GrowthContentSaveManager::TryGet(ScrollKey);
        return entry ? entry->Progress : -1;
    }
    // Refreshes the scheduler first, so that the windows match the clock of the moment, then looks
    // for the event by its mission type. Null means that no scroll event is running.
    static const GrowthEventConfig* ScrollEvent() {
        const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
        scheduler->RefreshNow();
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            if (window.Config->missionType == GrowthEventMissionType::SpendHeroScrolls) return window.Config.Get();
        }
        return nullptr;
    }
    /// The events' list opened, then the scroll event's tasks from it.
    GrowthContentPanelManager& OpenTheScrollEventsTasks() {
        // The list has to be opened and given time to load before the tasks panel is fetched. The
        // 5 passed below is the cycle in ScrollKey, so the panel shows the entry that the tests
        // read.
        GrowthPanelUIManager::Instance()->OpenPanel();
        Play("wait 0.5");
        GrowthContentPanelManager& tasks = *GrowthContentPanelManager::Instance();
        tasks.OpenPanel(ScrollEvent(), 5);
        return tasks;
    }
};

TEST_F(GrowthEvents, SpendingBetweenRunsFillsTheRunningEventOfItsKindOnly) {
    GameManager& game = *GameManager::Instance();
    int updates = 0;
    game.OnGrowthProgressUpdated.Add(game, [&] { ++updates; });

    game.OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 12);
    EXPECT_EQ(ScrollProgress(), 12);
    EXPECT_EQ(updates, 1);
    game.OnCurrencyCountSpent.Invoke(CurrencyType::Gems, 50);
    EXPECT_EQ(ScrollProgress(), 12);

    // What is spent during a run does not count.
    GameManager::SetGameState(GameState::Playing);
    game.OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 30);
    // Back to StandBy before the next sums, which would otherwise be ignored like the 30 above.
    GameManager::SetGameState(GameState::StandBy);
    EXPECT_EQ(ScrollProgress(), 12);
    // Still the one update from the first 12 scrolls: neither the gems nor the scrolls spent
    // during the run announced any progress.
    EXPECT_EQ(updates, 1);

    // Sums stop at the largest count instead of wrapping.
    game.OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 2'147'483'000);
    // The first large sum still fits, as 12 + 2,147,483,000 is 2,147,483,012. This second one
    // would pass the largest int, so it is cut to 2,147,483,647.
    game.OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 2'147'483'000);
    EXPECT_EQ(ScrollProgress(), 2'147'483'647);
}

TEST_F(GrowthEvents, EveryClaimIsSavedAndPutsTheBadgesRightAtOnce) {
    GameManager& game = *GameManager::Instance();
    int claims = 0;
    game.OnGrowthRewardClaimed.Add(game, [&] {
        // Runs inside the claim, so it pins the order: save first, signal after. Bit 0 of the mask
        // for round 0 belongs to mission 0.
        ++claims;
        // The claim is stored by then, so the badge question already sees it.
        EXPECT_EQ(GrowthContentSaveManager::TryGet(ScrollKey)->GetMissionMask(0) & 1, 1u);
    });
    // 20 scrolls are enough for the first mission and no other, which is why nothing is left to
    // claim once it is taken.
    game.OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 20);
    GrowthPanelUIManager& root = *GrowthPanelUIManager::Instance();
    EXPECT_TRUE(root.HasClaimableInAnyActiveEvent());

    GrowthContentPanelManager& tasks = OpenTheScrollEventsTasks();
    ASSERT_TRUE(tasks.IsOpen());
    tasks.TryClaimMission(0);
    // The repeated claim must do nothing, as a double tap would ask for it: the signal is counted
    // once.
    tasks.TryClaimMission(0);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(tasks.HasClaimableMission());
    EXPECT_FALSE(root.HasClaimableInAnyActiveEvent());
    root.ClosePanel();
}

TEST_F(GrowthEvents, AClaimedMissionsRewardsPopAndAreTickedAtTheTopOfThePop) {
    GameManager::Instance()->OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 20);
    GrowthContentPanelManager& tasks = OpenTheScrollEventsTasks();
    // Lets the rows finish their intro, so that the scales measured below come from the claim
    // alone.
    Play("wait 1");
    const Ref<Node> row = Scene::Root().FindDescendant("Mission");
    ASSERT_TRUE(row);
    const std::vector<Ref<InventoryItemBox>> boxes = row->GetAllInChildren<InventoryItemBox>();
    ASSERT_FALSE(boxes.empty());
    tasks.TryClaimMission(0);
    Play("wait 0.2");
    // Caught 0.2 seconds into the pop: the box has already grown past 1.05 while its check mark is
    // still off. The tick therefore follows the animation and not the claim itself, and a second
    // later every box is back at scale 1 and ticked.
    EXPECT_GT(boxes[0]->node().Scale().x, 1.05f);
    EXPECT_FALSE(boxes[0]->checkMarkGo->IsActiveSelf());
    Play("wait 1");
    for (const Ref<InventoryItemBox>& box : boxes) {
        EXPECT_FLOAT_EQ(box->node().Scale().x, 1);
        EXPECT_TRUE(box->checkMarkGo->IsActiveSelf());
    }
}

TEST_F(GrowthEvents, AnEventWithoutARunningWindowLeavesTheListShowing) {
    GrowthPanelUIManager::Instance()->OpenPanel();
    Play("wait 0.5");
    const auto& events = AllGrowthEvents();
    const auto idle = std::ranges::find(events, GrowthEventMissionType::SpendPickaxes, &GrowthEventConfig::missionType);
    // The pickaxe event is in the table but has no window at the fixture's starting time, so
    // OpenPanel has to refuse it.
    GrowthContentPanelManager::Instance()->OpenPanel(&*idle, 0);
    EXPECT_FALSE(GrowthContentPanelManager::Instance()->IsOpen());
    EXPECT_TRUE(GrowthTimedPanelManager::Instance()->IsOpen());
    // The refused opening must not leave an empty entry behind in the save either.
    EXPECT_EQ(GrowthContentSaveManager::TryGet(GrowthInstanceKey(idle->StableId(), 0)), std::nullopt);
}

TEST_F(GrowthEvents, TheRoundRewardCarriesTheSurplusIntoTheNextRound) {
    GameManager::Instance()->OnCurrencyCountSpent.Invoke(CurrencyType::Scroll, 150);
    GrowthContentPanelManager& tasks = OpenTheScrollEventsTasks();
    // The progress would already pay for the round, but no mission has been claimed, so this call
    // must change nothing.
    tasks.TryClaimCurrentRoundReward();
    EXPECT_EQ(GrowthContentSaveManager::TryGet(ScrollKey)->RoundIndex, 0) << "missions first";
    for (int mission = 0; mission < 4; ++mission) tasks.TryClaimMission(mission);
    EXPECT_TRUE(tasks.HasClaimableRoundReward());
    tasks.TryClaimCurrentRoundReward();
    const auto entry = GrowthContentSaveManager::TryGet(ScrollKey);
    EXPECT_EQ(entry->RoundIndex, 1);
    // The round's cost is taken off instead of the progress being set to 0: of 150 scrolls the
    // first round uses 140, and 10 count towards the next.
    EXPECT_EQ(entry->Progress, 10);
    // Masks are kept per round, so the four claims of round 0 do not mark the missions of round 1
    // as taken.
    EXPECT_EQ(entry->GetMissionMask(1), 0u);
}

TEST_F(GrowthEvents, MissionRowsComeBackFromTheirPoolAndTheirIntroEndsInPlace) {
    GrowthPanelUIManager::Instance()->OpenPanel();
    Play("wait 0.5");
    GrowthContentPanelManager& tasks = *GrowthContentPanelManager::Instance();
    // Collects the rows in child order, through the parent of the first one found. Comparing two
    // such lists compares the nodes themselves, so rows built anew would fail even if they looked
    // the same.
    const auto rows = [] {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& row : Scene::Root().FindDescendant("Mission")->Parent()->Children())
            if (row->name == "Mission") found.push_back(row);
        return found;
    };
    tasks.OpenPanel(ScrollEvent(), 5);
    Play("wait 0.05");
    const std::vector<Ref<Node>> first = rows();
    ASSERT_EQ(first.size(), 4U);
    const Ref<CanvasGroup> fading = first[0]->Get<CanvasGroup>();
    ASSERT_TRUE(fading);
    // 0.05 seconds after opening, the first row is still fading in. This shows that an intro is
    // running, without which the later checks of its end would prove little.
    EXPECT_LT(fading->alpha, 1);
    Play("wait 0.6");
    // The places are measured once the intro is over and serve as the reference after the
    // interrupted one. A row that took its half-way place as its resting place would be off from
    // these values.
    const std::vector<float> rest = [&] {
        std::vector<float> ys;
        for (const Ref<Node>& row : first) ys.push_back(row->AnchoredPosition().y);
        return ys;
    }();
    EXPECT_EQ(fading->alpha, 1);

    // Closed half way through its intro, then opened again: the same rows, each back in its place.
    tasks.ClosePanel();
    tasks.OpenPanel(ScrollEvent(), 5);
    Play("wait 0.1");
    tasks.ClosePanel();
    tasks.OpenPanel(ScrollEvent(), 5);
    Play("wait 0.6");
    EXPECT_EQ(rows(), first);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(first[i]->AnchoredPosition().y, rest[i]);
    EXPECT_EQ(fading->alpha, 1);
}

TEST_F(GrowthEvents, AGoButtonClosesThePageAndLeavesTheTabBarShowing) {
    GrowthPanelUIManager::Instance()->OpenPanel();
    // The tab bar is hidden while the page is open, so "Battle" is absent here and its return
    // below shows that the page has closed.
    Play("wait 0.6\nexpect-no Battle");
    GameManager::Instance()->OnGrowthGoQuestRequested.Invoke(GrowthGoTarget::MainScreen, 0);
    Play("wait 0.6\nexpect Battle\nexpect-no Growth Events");

    // The shop's tab has no sub tabs: the switched-off buttons left from the crew's tab are none.
    Play("tap @CrewTab\nwait 0.6");
    EXPECT_FALSE(GrowthGoPanelManager::TryOpenViaNavigation(0, 0));
    EXPECT_TRUE(GrowthGoPanelManager::TryOpenViaNavigation(1, 0));
}

// Two running events share the height of their list, with no empty band under them; each names its rounds.
TEST_F(GrowthEvents, AFewEventsGrowTheirRoundsAndStandUnderTheTabs) {
    // The clock moves on from where the fixture left it, by two more days, which brings the
    // pickaxe event in beside the scroll event.
    Play("clock 172800\ntap @Growth\nwait 1\nexpect Deep Dig\nexpect Scroll Surge\nexpect Round 1\nexpect Round 5");
    const Ref<Node> row = Scene::FindNamed("GrowthEvent");
    ASSERT_TRUE(row);
    Node& content = *row->Parent();
    std::vector<Rect> rows;
    for (int i = 0; i < content.ChildCount(); ++i) {
        // Inactive children are skipped because pooled rows may stay under the list while switched
        // off, and they would spoil both the count and the sizes.
        if (content.Child(i).IsActiveSelf()) rows.push_back(Screen::RectOf(content.Child(i)));
    }
    ASSERT_EQ(rows.size(), 2u);
    const Rect list = Screen::RectOf(*content.Parent());
    // The rows start at the list's top, as a list's do, and have grown from their least of 300.
    EXPECT_LT(list.max.y - rows.front().max.y, 30);
    EXPECT_GT(rows.front().Size().y, 330);
    // What they gained went into the rounds: each marker and its name fill their band but for a little room.
    const GrowthEventRowView& view = row->Get<GrowthRow<GrowthEventRowView>>()->view;
    const Rect band = Screen::RectOf(*view.roundTrack->Parent());
    const Rect marker = Screen::RectOf(view.roundImages[0]->node());
    const Rect name = Screen::RectOf(view.roundNames[0]->node());
    EXPECT_GT(marker.Size().y, 40);
    // From top to bottom the order is marker, then name, both inside the band. The last check
    // limits the unused height to less than half a marker: with a marker of 60, less than 30 may
    // stay empty.
    EXPECT_GE(marker.min.y, name.max.y);
    EXPECT_GE(name.min.y, band.min.y);
    EXPECT_LE(marker.max.y, band.max.y);
    EXPECT_LT(band.Size().y - (marker.max.y - name.min.y), 0.5f * marker.Size().y);
}

TEST_F(GrowthEvents, TheOpenListFollowsWindowsThatStartAndEnd) {
    // The page stays open through both clock changes, with no tap between them, so the list has to
    // notice new and ended windows by itself.
    Play("tap @Growth\nwait 1\nexpect Scroll Surge\nexpect-no Deep Dig");
    // Two days on, the pickaxe event has begun; three more, and the scroll event's window has closed.
    Play("clock 172800\nwait 1.5\nexpect Deep Dig\nexpect Scroll Surge");
    Play("clock 259200\nwait 1.5\nexpect Deep Dig\nexpect-no Scroll Surge");
}

TEST_F(GrowthEvents, AnEventThatEndsWhileItsPacksShowGivesWayToTheList) {
    // The packs cover the list when the clock jumps five days, a step that starts the pickaxe
    // event and ends the scroll event at once. Going the same way again afterwards must reach the
    // packs of the event that is left.
    Play("tap @Growth\nwait 1\ntap @GrowthEvent/Go\nwait 0.5\ntap @PackTab\nwait 0.5\nexpect Free Gift");
    // The scroll event's window closes at the end of 2026-03-16; the pickaxe event still runs.
    Play(
        "clock 432000\nwait 1.5\nexpect Deep Dig\nexpect-no Free Gift\ntap @GrowthEvent/Go\nwait 0.5\n"
        "tap @PackTab\nwait 0.5\nexpect Free Gift");
}

TEST_F(GrowthEvents, EachMissionsGoButtonLandsOnItsPageWithTheTabBar) {
    // Each target is paired with a text expected on its page, which also names the failing case in
    // the trace.
    const std::pair<GrowthGoTarget, const char*> pages[] = {
        {GrowthGoTarget::ChallengePanel, "The Mine"}, {GrowthGoTarget::ArtifactPanel, "Dawn Relics"},
        {GrowthGoTarget::PetPanel, "Pets Card"},      {GrowthGoTarget::MountPanel, "Pack Mule"},
        {GrowthGoTarget::EquipmentPanel, "God Set"},  {GrowthGoTarget::HeroPanel, "Sultan Azar"},
    };
    for (const auto& [target, page] : pages) {
        SCOPED_TRACE(page);
        // Every round starts again from the battle tab and opens the events page anew, so a page
        // left over from the previous target cannot satisfy the check.
        Play("tap @BattleTab\nwait 0.6\ntap @Growth\nwait 1\nexpect Growth Events");
        GameManager::Instance()->OnGrowthGoQuestRequested.Invoke(target, 0);
        Play(fmt::format("wait 0.8\nexpect-no Growth Events\nexpect {}\nexpect Battle", page));
    }
}

TEST_F(GrowthEvents, AFailedLoadLeavesTheScreenFreeAndThePageOpensOnTheNextTap) {
    TemplateLoader& templates = Slot<TemplateLoader>();
    // The panel's template is loaded on the tap and not at launch, so a failure set up here still
    // takes effect.
    templates.SetDelivery("Growth/Panel", {.fails = true});
    Play("tap @Growth\nwait 0.6\nexpect-no Growth Events");
    // While a load runs, this cover can block input. If a failed load left it blocking, no later
    // tap would get through.
    EXPECT_FALSE(LoadingDuringChecker::Instance()->node().Get<CanvasGroup>()->blocksRaycasts);
    Play("expect Battle");

    templates.SetDelivery("Growth/Panel", {});
    // The failure must not be remembered: with normal delivery back, the same tap loads the page
    // and opens it.
    Play("tap @Growth\nwait 1\nexpect Growth Events\nexpect Scroll Surge");
}

TEST(GrowthShopRules, UnlockTextsNameTheTimelineAndTheEra) {
    // The first number counts eras from 0 across timelines, the second is the eras in a timeline:
    // 7 gives timeline 7 / 5 + 1 = 2 and era 7 % 5 + 1 = 3. An era of 0 needs no unlocking, so its
    // text is empty.
    EXPECT_EQ(GrowthShop::UnlockText(7, 5), "Unlocks at\nTimeline 2,\nEra 3");
    EXPECT_EQ(GrowthShop::UnlockText(5, 5), "Unlocks at\nTimeline 2,\nEra 1");
    EXPECT_EQ(GrowthShop::UnlockText(0, 5), "");
}

TEST(GrowthShopRules, EveryKindOfOfferGrantsWhatItNamesToTheNormalProfile) {
    // One offer carries values for all kinds at once, and only its type is switched in the loop.
    // Reading a field of the wrong kind then shows as a wrong id or amount, as with pet 4 times 2
    // against gear 5 times 3.
    auto offer = OfferNamingEveryKind<GrowthShopItemStruct>();
    const std::map<GrowthShopItemType, std::pair<GrantedItem, const char*>> expected{
        {GrowthShopItemType::MountCard, {{.kind = GrantKind::MountCard, .id = 3, .amount = 1}, "MountOffer"}},
        {GrowthShopItemType::PetCard, {{.kind = GrantKind::PetCard, .id = 4, .amount = 2}, "PetOffer"}},
        {GrowthShopItemType::GearCard, {GrantedItem::Gear(5, Rarity::Epic, 3), nullptr}},
        {GrowthShopItemType::Gems, {GrantedItem::Of(CurrencyType::Gems, 4), nullptr}},
        {GrowthShopItemType::Energy, {GrantedItem::Of(CurrencyType::Energy, 4), nullptr}},
        {GrowthShopItemType::EpicChestKey, {GrantedItem::Of(CurrencyType::EpicChestKey, 4), nullptr}},
    };
    for (const GrowthShopItemType type : EnumValues<GrowthShopItemType>()) {
        offer.itemCurrencyType = type;
        // Stops with the type's name when an enum value has no expectation, so a newly added kind
        // has to be listed here; at() would throw instead.
        ASSERT_TRUE(expected.contains(type)) << EnumName(type);
        const auto& [granted, row] = expected.at(type);
        EXPECT_EQ(GrantedItemOf(offer), granted) << EnumName(type);
        // Only mount and pet cards have a row name. EXPECT_STREQ accepts a null pointer and
        // matches it only with another null.
        EXPECT_STREQ(CardRowName(offer), row) << EnumName(type);
    }
}

/// Late enough for pets and mounts to be open.
class GrowthShopPurchases : public GameTest {
protected:
    // The 100 tickets are the starting balance that the purchase tests subtract prices from, and
    // they have to be stored before launch.
    GrowthShopPurchases() {
        Play(
            "set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 12\n"
            "set PreviousWorldCompleteLevel int 130\nset LevelNo int 132\nset GrowthEventTicketCount int 100\n"
            "launch");
    }
};

TEST_F(GrowthShopPurchases, APetOfferGrantsItsCardsToThePetSaveAndOthersTheirCurrency) {
    GrowthPanelUIManager::Instance()->OpenPanel();
    Play("wait 0.5");
    GrowthShopManager& shop = *GrowthShopManager::Instance();
    const auto& offers = AllGrowthShopItems();
    const auto pet = std::ranges::find(offers, GrowthShopItemType::PetCard, &GrowthShopItemStruct::itemCurrencyType);
    ASSERT_NE(pet, offers.end());
    // TryBuy takes the offer's place in the table, hence the distance from the beginning.
    shop.TryBuy(static_cast<int>(pet - offers.begin()));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::GrowthEventTicket), 100 - pet->priceAmount);
    // Read from storage and not from the manager, so the test also proves that the purchase was
    // saved.
    const PetSaveSettings stored = *TryLoadRecord<PetSaveSettings>(PetCardsManager::PET_CARDS_SAVE_KEY);
    EXPECT_EQ(stored.Find(pet->petData)->petCardCount, pet->GrantedAmount());

    // The balance is read again because the pet offer has already used part of the 100 tickets.
    const int tickets = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::GrowthEventTicket);
    const auto gems = std::ranges::find(offers, GrowthShopItemType::Gems, &GrowthShopItemStruct::itemCurrencyType);
    const int before = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems);
    shop.TryBuy(static_cast<int>(gems - offers.begin()));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::GrowthEventTicket),
              tickets - gems->priceAmount);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems), before + gems->inventoryItemAmount);
}

// An offer that names a mount, pet or gear that the tables lack reads "Unknown" and cannot be bought.
TEST_F(GrowthShopPurchases, AnOfferOfWhatTheTablesLackIsUnknownAndNotForSale) {
    for (const GrowthShopItemType type :
         {GrowthShopItemType::MountCard, GrowthShopItemType::PetCard, GrowthShopItemType::GearCard}) {
        // All three ids are absent from the tables, so whichever one the type selects is missing.
        // The amounts are 1, so that a refusal comes from the id and not from an offer of nothing.
        const GrowthShopItemStruct offer{.mountData = 9999,
                                         .petData = 9999,
                                         .itemCurrencyType = type,
                                         .mountItemAmount = 1,
                                         .petItemAmount = 1,
                                         .gearData = 9999,
                                         .gearItemAmount = 1};
        EXPECT_EQ(GrowthShopManager::ItemName(offer), "Unknown") << EnumName(type);
        EXPECT_FALSE(GrowthShopManager::CanGrant(offer)) << EnumName(type);
    }
}

TEST_F(GrowthShopPurchases, AMountOfferGrantsItsCardsToTheMountStore) {
    GrowthPanelUIManager::Instance()->OpenPanel();
    Play("wait 0.5");
    GrowthShopManager& shop = *GrowthShopManager::Instance();
    const auto& offers = AllGrowthShopItems();
    const auto offer =
        std::ranges::find(offers, GrowthShopItemType::MountCard, &GrowthShopItemStruct::itemCurrencyType);
    ASSERT_NE(offer, offers.end());
    // Taken before the purchase, so the check is on the cards gained and holds even if the profile
    // already has some.
    const int cards = MountSaveLoad::Instance()->data.GetMountCardCount(offer->mountData);
    shop.TryBuy(static_cast<int>(offer - offers.begin()));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::GrowthEventTicket), 100 - offer->priceAmount);
    const MountSystemSave stored = *TryLoadRecord<MountSystemSave>(MountSaveLoad::settingsKey);
    EXPECT_EQ(stored.GetMountCardCount(offer->mountData), cards + offer->GrantedAmount());
    // Cards alone do not make the mount owned: buying them raises the count and leaves the status
    // short of owned.
    EXPECT_FALSE(IsOwned(stored.GetMountCardStatus(offer->mountData)));
}

}  // namespace
}  // namespace qs
