#include "playtest/bot/chores.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/events/growth/growth_content_panel_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/timed/timed_events_panel.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/collection/unlock_rules.h"
#include "game/mine/mine_content.h"
#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_offers_manager.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/quest_label.h"
#include "game/shop/tracks/rewards_row.h"
#include "playtest/bot/blessing_chores.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/equipment_chores.h"
#include "playtest/bot/gacha_chores.h"
#include "playtest/bot/pacing.h"
#include "playtest/bot/pet_chores.h"
#include "playtest/bot/race_chores.h"
#include "playtest/bot/raid_chores.h"
#include "playtest/bot/timed_shop_chores.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

void CollectPatrol(Driver& driver) {
    constexpr double HoursWorthALook = 1;
    if (PatrolManager::GetOfflineDuration().TotalHours() < HoursWorthALook || !Sight::TapPointOfNode("Patrol")) return;
    TapAndLook(driver, "Patrol");
    if (Sight::TapPointOfNode("Claim")) TapAndLook(driver, "Claim");
    ClearTheWay(driver);
}

/// Unlocked, or on loan for this era.
bool IsUsable(const HeroData& hero) {
    return GetHeroCardRecord(hero.ID).isUnlocked ||
           (hero.isUseEraIndex && hero.EraIndex == ChapterManager::Instance()->CurrentChapterIndex());
}

/// A usable hero whose next step the scrolls and hero tokens pay for: the equipped one first, then in the roster's
/// order.
const HeroData* HeroToTrain() {
    const HeroesPanel& heroes = *HeroesPanel::Instance();
    const auto trainable = [&heroes](const HeroData* hero) {
        return hero && IsUsable(*hero) && heroes.CanUpgrade(*hero);
    };
    if (const HeroData* equipped = heroes.GetEquippedHeroData(); trainable(equipped)) return equipped;
    for (int id = 0; GetRosterHero(id); ++id) {
        if (trainable(GetRosterHero(id))) return GetRosterHero(id);
    }
    return nullptr;
}

/// The hero whose turn it is to be unlocked, once the era that lends it is over, if its cards, or gems for the cards
/// that are missing, pay for it.
const HeroData* HeroToUnlock() {
    const HeroData* hero = GetRosterHero(HeroesPanel::Instance()->Order().GetFirstUnlockingID());
    if (!hero) return nullptr;
    const UnlockPrice price = PriceToUnlock(*hero, Balance(CurrencyType::HeroUnlockCard));
    return price.gems <= Balance(CurrencyType::Gems) ? hero : nullptr;
}

/// Shows the hero on the page, and tells whether it could.
bool SelectHero(Driver& driver, const HeroData& hero) {
    const std::string card = fmt::format("HeroCard{}", hero.ID);
    if (!Sight::TapPointOfNode(card)) return false;
    TapAndLook(driver, card);
    return true;
}

bool IsFreePickaxeClaimDue() {
    const auto offers = MineOffersManager::Instance();
    return offers && offers->CanClaimFreePickaxe();
}

bool MineIsWorthAVisit() {
    const auto mine = MineGridManager::Instance();
    const auto tools = MineToolDragController::Instance();
    return mine && tools && Sight::TapPointOfNode("RaidsTab") && mine->runtime.IsInitialized() &&
           (IsFreePickaxeClaimDue() ||
            CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Pickaxe) >= tools->pickaxeMax);
}

/// The day's free pickaxes, from the mine's shop. Its packs cost more gems than a player who pays nothing spares.
void ClaimFreePickaxes(Driver& driver) {
    if (!IsFreePickaxeClaimDue() || !Sight::TapPointOfNode("Shop")) return;
    TapAndLook(driver, "Shop");
    if (Sight::TapPointOfNode("ClaimFree")) {
        TapAndLook(driver, "ClaimFree");
        Note(Use::Mine);
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    }
    const auto offers = MineOffersManager::Instance();
    if (offers->IsPanelOpen() && Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
}

/// Where to tap a treasure that the dug area reaches and that has not been opened.
std::optional<Vec2> UnopenedTreasure() {
    const auto view = MineGridManager::Instance()->View();
    if (!view) return std::nullopt;
    for (const TapTarget& target : TapTargets()) {
        for (const Ref<MineTreasureCluster>& treasure : view->Treasures()) {
            if (treasure && &treasure->node() == target.node.Get() && !treasure->IsCollected()) return target.point;
        }
    }
    return std::nullopt;
}

/// A cell of rock beside the dug area that can be tapped, as "CellROW_COL".
std::optional<std::string> RockBesideTheDugArea() {
    for (const CellPos at : MineGridManager::Instance()->reachability.GetDestroyableNeighbors()) {
        std::string name = fmt::format("Cell{}_{}", at.row, at.col);
        if (Sight::TapPointOfNode(name)) return name;
    }
    return std::nullopt;
}

/// Where on the grid in view the tool would strike, which for these two need not be beside the dug area.
std::optional<Vec2> WhereAToolActs(ToolKind tool) {
    MineGridManager& mine = *MineGridManager::Instance();
    const ToolPattern& pattern = LoadMineContent().PatternOf(tool);
    for (const TapTarget& target : TapTargets()) {
        CellPos at{};
        if (std::sscanf(target.node->name.c_str(), "Cell%d_%d", &at.row, &at.col) != 2) continue;
        if (PlanToolUse(tool, pattern, at.row, at.col, mine.runtime, &mine.reachability).outcome == ToolOutcome::Act)
            return target.point;
    }
    return std::nullopt;
}

/// A stick of dynamite and a drill, if there are any, each dragged from its button onto rock where it acts.
void DropTools(Driver& driver) {
    constexpr double DragSeconds = 0.4;
    constexpr double BlastSeconds = 1.6;
    for (const auto& [tool, kind, currency] : {std::tuple{"Dynamite/Tool", ToolKind::Dynamite, CurrencyType::Dynamite},
                                               std::tuple{"Drill/Tool", ToolKind::Drill, CurrencyType::Drill}}) {
        const auto to = WhereAToolActs(kind);
        const auto from = Sight::TapPointOfNode(tool);
        if (CurrencyManager::Instance()->GetCurrencyCount(currency) <= 0 || !to || !from) continue;
        driver.Drag(*from, *to, DragSeconds);
        Note(Use::Mine);
        driver.Wait(BlastSeconds);
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    }
}

}  // namespace

/// As a player who has scrolls and gems: unlocks the hero whose turn it is, with its cards or with gems for the cards
/// that are missing, and trains every hero that it can use, the equipped one first.
void TrainHero(Driver& driver) {
    if ((!HeroToTrain() && !HeroToUnlock()) || !Sight::TapPointOfNode("CrewTab")) return;
    TapAndLook(driver, "CrewTab");
    if (const HeroData* hero = HeroToUnlock(); hero && SelectHero(driver, *hero)) {
        for (const std::string_view unlock : {"UnlockHero", "BuyHero"}) {
            if (!CanTap(unlock)) continue;
            TapAndLook(driver, unlock);
            Note(Use::Hero);
            // What it unlocks is shown off, over the page.
            ClearTheWay(driver);
            if (!Sight::TapPointOfNode("CrewTab")) return;
            TapAndLook(driver, "CrewTab");
            break;
        }
    }
    constexpr int MostStepsInAVisit = 20;
    for (int step = 0; step < MostStepsInAVisit;) {
        const HeroData* hero = HeroToTrain();
        if (!hero || !SelectHero(driver, *hero)) break;
        const int progress = GetHeroProgress(*hero);
        for (; step < MostStepsInAVisit && HeroToTrain() == hero && CanTap("UpgradeHero"); ++step) {
            TapAndLook(driver, "UpgradeHero");
            Note(Use::Hero);
        }
        if (GetHeroProgress(*hero) == progress) break;
    }
    ClearTheWay(driver);
}

/// Once its pickaxes have all come back, as they tell, or the day's free ones are there to claim: claims those, drops a
/// stick of dynamite and a drill if it has them, opens what treasure it reaches and digs the rock beside the dug area
/// until a few pickaxes are left.
void DigInTheMine(Driver& driver) {
    if (!MineIsWorthAVisit()) return;
    TapAndLook(driver, "RaidsTab");
    if (Sight::TapPointOfNode("ChallengesSubTab")) TapAndLook(driver, "ChallengesSubTab");
    if (!Sight::TapPointOfNode("MineLabel")) return ClearTheWay(driver);
    TapAndLook(driver, "MineLabel");
    MineGridManager& mine = *MineGridManager::Instance();
    constexpr int PickaxesLeft = 10;
    constexpr int MostSwings = 60;
    constexpr double SwingSeconds = 0.4;
    ClaimFreePickaxes(driver);
    DropTools(driver);
    for (int swing = 0; swing < MostSwings && mine.IsPanelOpen(); ++swing) {
        if (const auto treasure = UnopenedTreasure()) {
            driver.Tap(*treasure);
            Note(Use::Mine);
            driver.Wait(SwingSeconds);
            if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
            continue;
        }
        if (CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Pickaxe) <= PickaxesLeft) break;
        const auto rock = RockBesideTheDugArea();
        if (!rock) break;
        driver.TapNode(*rock);
        Note(Use::Mine);
        driver.Wait(SwingSeconds);
    }
    if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
    if (Sight::TapPointOfNode("BattleTab")) TapAndLook(driver, "BattleTab");
    ClearTheWay(driver);
}

namespace {

constexpr std::string_view MountShop = "mounts";

bool StableHasWork() {
    if (!Extentions::IsFeatureUnlocked(FeatureType::Mounts)) return false;
    const auto content = MountContentPanelController::Instance();
    const auto mounts = MountTransformationPanelController::Instance();
    return (content && content->CanQuickLevelUp()) || (mounts && mounts->AnyActionableExists()) ||
           IsDueToday(MountShop);
}

}  // namespace

/// Takes the shop's free and spare-gem items once a day, buys whole stars of the mount content level, opens the chest
/// keys, unlocks or upgrades what it can and rides the first mount that it owns, as a player who has horseshoes and
/// keys would.
void TendTheStable(Driver& driver) {
    if (!StableHasWork() || !OpenPage(driver, "CrewTab", "MountsSubTab")) return;
    if (IsDueToday(MountShop) && Sight::TapPointOfNode("MountShopTab")) {
        TapAndLook(driver, "MountShopTab");
        TakeTimedItems(driver, MountShop, Use::Mount);
        if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
    }
    constexpr int MostStars = 15;
    const MountContentPanelController& content = *MountContentPanelController::Instance();
    for (int star = 0; star < MostStars && content.CanQuickLevelUp() && Sight::TapPointOfNode("QuickLevelUp"); ++star) {
        TapAndLook(driver, "QuickLevelUp");
        Note(Use::Mount);
    }

    if (Sight::TapPointOfNode("MountsTab")) TapAndLook(driver, "MountsTab");
    if (CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::MountChestKey) > 0 &&
        Sight::TapPointOfNode("OpenChest")) {
        TapAndLook(driver, "OpenChest");
        Note(Use::Mount);
        // The first tap shows all of the reveal, the next closes it.
        for (int tap = 0; tap < 2 && Sight::TapPointOfNode("MountChestReveal/TapToClose"); ++tap)
            TapAndLook(driver, "MountChestReveal/TapToClose");
    }
    MountTransformationPanelController& mounts = *MountTransformationPanelController::Instance();
    int index = -1;
    bool unlock = false, upgrade = false;
    constexpr int MostActions = 12;
    for (int action = 0; action < MostActions && mounts.TryFindFirstActionable(index, unlock, upgrade) && index >= 0;
         ++action) {
        const std::string cell = fmt::format("Mount{}", index);
        if (!Sight::TapPointOfNode(cell)) break;
        TapAndLook(driver, cell);
        const char* button = unlock ? "Unlock" : "Upgrade";
        if (!Sight::TapPointOfNode(button)) break;
        TapAndLook(driver, button);
        Note(Use::Mount);
    }
    if (MountSaveLoad::GetMountedIndex() < 0 && Sight::TapPointOfNode("Ride")) {
        const MountSaveLoad& stable = *MountSaveLoad::Instance();
        for (int i = 0; i < Count(stable.data.mountSaves); ++i) {
            if (!IsOwned(stable.data.mountSaves[i].mountCardStatusType)) continue;
            if (Sight::TapPointOfNode(fmt::format("Mount{}", i))) TapAndLook(driver, fmt::format("Mount{}", i));
            if (Sight::TapPointOfNode("Ride")) {
                TapAndLook(driver, "Ride");
                Note(Use::Mount);
            }
            break;
        }
    }
    ClearTheWay(driver);
}

namespace {

/// The rewards popup goes with a tap.
void DismissRewards(Driver& driver) {
    constexpr double CloseSeconds = 0.5;
    if (Sight::TapPointOfText("Tap to close")) driver.TapText("Tap to close");
    driver.Wait(CloseSeconds);
}

/// The first cell that a claim would take, in the order of the track.
Ref<ClaimableRewardLabel> FirstReachedCell(const std::vector<Ref<RewardsRow>>& rows) {
    for (const Ref<RewardsRow>& row : rows) {
        if (row->freeRewardLabel->rewardState == RewardState::Claimable) return row->freeRewardLabel;
        for (const auto* cells : {&row->paidRewardLabels, &row->exclusiveRewardLabels}) {
            for (const Ref<ClaimableRewardLabel>& cell : *cells) {
                if (cell->node().IsActive() && cell->rewardState == RewardState::Claimable) return cell;
            }
        }
    }
    return nullptr;
}

}  // namespace

/// One tap on a reached cell claims the whole track.
void ClaimTimedEventFund(Driver& driver) {
    const Ref<TimedEventsPanel> fund = TimedEventsPanel::Instance();
    if (!fund || fund->GetClaimableRewardCount() == 0 || !Sight::TapPointOfNode("TimedEvent")) return;
    TapAndLook(driver, "TimedEvent");
    if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(fund->Rows())) {
        ScrollToAndTap(driver, cell->node());
        Note(Use::Event);
    }
    ClearTheWay(driver);
}

/// Each fund with something to claim, by its kind's tab and its number's, and one tap on a reached cell.
void ClaimFunds(Driver& driver) {
    const Ref<FundsManager> funds = FundsManager::Instance();
    if (!funds || funds->GetAllClaimableRewardsCount() == 0 || !Sight::TapPointOfNode("FundsButton")) return;
    TapAndLook(driver, "FundsButton");
    for (const FundData& fund : AllFunds()) {
        if (funds->GetClaimableRewardCountInAFund(fund, false) == 0) continue;
        for (const std::string& tab :
             {fmt::format("{}FundTab", EnumName(fund.fundType)), fmt::format("FundNumberTab{}", fund.fundNumber + 1)}) {
            if (Sight::TapPointOfNode(tab)) TapAndLook(driver, tab);
        }
        const FundData* shown = funds->CurrentFund();
        if (shown != &fund) continue;
        if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(funds->Rows())) {
            ScrollToAndTap(driver, cell->node());
            Note(Use::Pass);
            DismissRewards(driver);
        }
    }
    ClearTheWay(driver);
}

namespace {

Ref<QuestLabel> FirstClaimableQuest(const BattlePassPanel& pass) {
    for (const auto* labels : {&pass.DailyQuestLabels(), &pass.SeasonalQuestLabels()}) {
        for (const Ref<QuestLabel>& label : *labels) {
            if (label->ActionButton()->node().IsActive() && label->State() == QuestState::Completed) return label;
        }
    }
    return nullptr;
}

}  // namespace

/// As its button's badge asks: claims the quests done, and then the rewards that their experience reached.
void ClaimSeasonPass(Driver& driver) {
    const Ref<BattlePassPanel> pass = BattlePassPanel::Instance();
    if (!pass || !Sight::TapPointOfNode("SeasonPassButton")) return;
    if (pass->GetClaimableQuestCount() == 0 && pass->GetClaimableRewardCount() == 0) return;
    TapAndLook(driver, "SeasonPassButton");
    if (pass->GetClaimableQuestCount() > 0) {
        TapAndLook(driver, "QuestsTab");
        constexpr int MostClaims = 20;
        for (int claim = 0; claim < MostClaims; ++claim) {
            const Ref<QuestLabel> label = FirstClaimableQuest(*pass);
            if (!label) break;
            ScrollToAndTap(driver, label->ActionButton()->node());
            Note(Use::Pass);
        }
        TapAndLook(driver, "RewardsTab");
    }
    if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(pass->Rows())) {
        ScrollToAndTap(driver, cell->node());
        Note(Use::Pass);
    }
    ClearTheWay(driver);
}

namespace {

const TalentData* NextTalentToResearch() {
    const auto talents = TalentManager::Instance();
    if (!talents || !Extentions::IsFeatureUnlocked(FeatureType::Talents)) return nullptr;
    for (const TalentData& talent : TalentManager::AllTalents()) {
        if (talents->CanResearchTalent(talent)) return &talent;
    }
    return nullptr;
}

/// The tappable nodes of that name whose parent has the other name, topmost last.
std::vector<TapTarget> TargetsWithin(std::string_view parent, std::string_view name) {
    std::vector<TapTarget> found;
    for (const TapTarget& target : TapTargets()) {
        const Node* above = target.node->Parent();
        if (target.node->name == name && above && above->name == parent) found.push_back(target);
    }
    return found;
}

/// On an event's tasks: each mission done, and then the round.
void ClaimGrowthTasks(Driver& driver) {
    const GrowthContentPanelManager& tasks = *GrowthContentPanelManager::Instance();
    constexpr int MostClaims = 20;
    for (int claim = 0; claim < MostClaims && tasks.IsOpen(); ++claim) {
        if (tasks.HasClaimableMission()) {
            const std::vector<TapTarget> claims = TargetsWithin("Mission", "Claim");
            if (claims.empty()) break;
            driver.Tap(claims.front().point);
        } else if (tasks.HasClaimableRoundReward() && Sight::TapPointOfNode("ClaimRound")) {
            driver.TapNode("ClaimRound");
        } else {
            break;
        }
        Note(Use::Event);
        driver.Wait(LookSeconds);
        DismissRewards(driver);
    }
}

}  // namespace

/// Starts researching the first talent that it can, in every free queue, once the completed ones are shown.
void ResearchTalents(Driver& driver) {
    if (!NextTalentToResearch() || !OpenPage(driver, "GearTab", "TalentsSubTab")) return;
    constexpr int MostQueues = 2;
    for (int queue = 0; queue < MostQueues; ++queue) {
        if (Sight::TapPointOfNode("Continue")) TapAndLook(driver, "Continue");
        const TalentData* talent = NextTalentToResearch();
        const Ref<Node> label = talent ? Scene::FindNamed(fmt::format("Talent{}", talent->talentId)) : nullptr;
        if (!label) break;
        ScrollToAndTap(driver, *label);
        if (!Sight::TapPointOfNode("StartResearch")) break;
        TapAndLook(driver, "StartResearch");
        Note(Use::Talent);
    }
    ClearTheWay(driver);
}

/// Each running event with a mission or a round to claim, from the list that the Growth button opens.
void ClaimGrowthEvents(Driver& driver) {
    const auto events = GrowthPanelUIManager::Instance();
    if (!events || !events->HasClaimableInAnyActiveEvent() || !Sight::TapPointOfNode("Growth")) return;
    TapAndLook(driver, "Growth");
    const std::size_t rows = TargetsWithin("GrowthEvent", "Go").size();
    for (std::size_t row = 0; row < rows; ++row) {
        const std::vector<TapTarget> goes = TargetsWithin("GrowthEvent", "Go");
        if (row >= goes.size()) break;
        driver.Tap(goes[row].point);
        constexpr double OpeningSeconds = 0.5;
        driver.Wait(OpeningSeconds);
        ClaimGrowthTasks(driver);
        if (GrowthContentPanelManager::Instance()->IsOpen() && Sight::TapPointOfNode("Close")) {
            TapAndLook(driver, "Close");
        }
    }
    ClearTheWay(driver);
}

void DoChores(Driver& driver) {
    CollectPatrol(driver);
    TrainHero(driver);
    TendPets(driver);
    TendTheStable(driver);
    DigInTheMine(driver);
    PlayRaids(driver);
    ResearchTalents(driver);
    TakeBlessings(driver);
    ClaimTimedEventFund(driver);
    ClaimGrowthEvents(driver);
    ClaimFunds(driver);
    ClaimSeasonPass(driver);
    TendEquipment(driver);
    DrawInTheGacha(driver);
    EnterTheRace(driver);
}

}  // namespace qs::bot
