/*
 * Turns game events into quest progress and keeps the quest labels in step with it. A table pairs
 * quest types with the events that advance them; ListenForQuestEvents hooks those events, and
 * ApplyProgressForQuestType applies their amounts to the saved record. Ordinary progress is just
 * flagged, to be stored in LateUpdate or OnDestroy, while a completed quest is saved at once.
 * Labels are tied to slots when they are built, so progress, claims and rerolls need a redraw and
 * a new order on screen, not new labels.
 */
#include "game/shop/pass/battle_pass_panel.h"

#include <utility>

#include "engine/base/enum_names.h"
#include "engine/storage/record.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/shop/pass/battle_pass_spacing.h"
#include "game/shop/pass/quest_label.h"
#include "game/shop/pass/quest_notifications.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/ui/kit/kit.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// What advances each kind of quest: an event without an amount, or one with it.
struct QuestEvent {
    QuestType type;
    // Pointers to members rather than to events, so the table can be a constant and be applied to
    // whichever game manager is alive. A row sets one of the two; ListenForQuestEvents takes a
    // null plain to mean that counted is set.
    Event<> GameEvents::* plain = nullptr;
    Event<int> GameEvents::* counted = nullptr;
};

constexpr QuestEvent QuestTriggers[] = {
    {QuestType::CraftWeapons, &GameEvents::OnWeaponCrafted},
    {QuestType::BreakLevelEndBlocks, &GameEvents::OnBreakaleObstacleBroken},
    {QuestType::CompleteLevels, &GameEvents::OnLevelFinished},
    {QuestType::CollectDiamondInLevel, nullptr, &GameEvents::OnDiamondCollected},
    {QuestType::OpenRareChests, nullptr, &GameEvents::OnRareChestOpened},
    {QuestType::OpenEpicChests, nullptr, &GameEvents::OnEpicChestOpened},
    {QuestType::UpgradeEvolve, &GameEvents::OnEvolveUpgraded},
    {QuestType::UpgradeIncome, &GameEvents::OnIncomeUpgraded},
    {QuestType::UpgradeAnvilLevel, &GameEvents::OnAnvilLevelUpgraded},
    {QuestType::MergeItems, nullptr, &GameEvents::OnItemMerged},
    {QuestType::MakeEraUpgrades, &GameEvents::OnChapterUpgradeMade},
    {QuestType::MakePrestiges, &GameEvents::OnPrestigeMade},
    {QuestType::MakePrestigeUpgrades, &GameEvents::OnPrestigeUpgradeMade},
    {QuestType::CompleteEras, &GameEvents::OnEraCompleted},
    {QuestType::LevelUpHeroes, &GameEvents::OnHeroLeveledUp},
    {QuestType::CraftWeaponsInLevelWithHero, &GameEvents::OnGateWeaponCrafted},
    {QuestType::ActivateBlessings, &GameEvents::OnBlessingActivated},
    {QuestType::WinRaids, &GameEvents::OnRaidParticipated},
};

const QuestEvent* FindQuestEvent(QuestType type) {
    const auto found = std::ranges::find(QuestTriggers, type, &QuestEvent::type);
    return found == std::end(QuestTriggers) ? nullptr : &*found;
}

std::vector<int> EquippedHeroes() {
    std::vector<int> heroes;
    const auto panel = HeroesPanel::Instance();
    if (!panel) return heroes;
    for (const HeroData* hero : {panel->GetEquippedHeroData(), panel->GetSecondEquippedHeroData()}) {
        if (hero) heroes.push_back(hero->ID);
    }
    return heroes;
}

}  // namespace

void BattlePassPanel::ListenForQuestEvents() {
    GameManager& game = *GameManager::Instance();
    for (const QuestEvent& entry : QuestTriggers) {
        const QuestType type = entry.type;
        // A plain event counts as one step, through the default amount; a counted one passes its
        // own, so a merge event carrying 3 applies 3.
        if (entry.plain) {
            (game.*entry.plain).Add(this, [this, type] { ApplyProgressForQuestType(type); });
        } else {
            (game.*entry.counted).Add(this, [this, type](int amount) { ApplyProgressForQuestType(type, amount); });
        }
    }
    QuestNotificationManager::Instance()->Init();
}

Event<>* BattlePassPanel::GetEventForQuestType(QuestType questType) const {
    const QuestEvent* entry = FindQuestEvent(questType);
    GameEvents* events = GameManager::Instance().Get();
    return entry && entry->plain && events ? &(events->*entry->plain) : nullptr;
}

Event<int>* BattlePassPanel::GetIntEventForQuestType(QuestType questType) const {
    const QuestEvent* entry = FindQuestEvent(questType);
    GameEvents* events = GameManager::Instance().Get();
    return entry && entry->counted && events ? &(events->*entry->counted) : nullptr;
}

void BattlePassPanel::ApplyProgressForQuestType(QuestType questType, int progressAmount) {
    if (progressAmount <= 0) return;
    const PassContent& content = Content();
    // Blocks break many times a second in a run; most kinds of quest are not among today's.
    const auto quests = ActiveQuests(saveData, content);
    if (std::ranges::none_of(quests, [questType](const auto& entry) { return entry.second->questType == questType; }))
        return;
    // Kept from before the change, because ApplyProgress alters the record and OnQuestCompleted
    // reports where the quest stood beforehand. Copied after the early return, so events that
    // match no active quest do not pay for it.
    const BattlePassSaveData before = saveData;
    const std::vector<QuestSlot> completed =
        ApplyProgress(saveData, content, questType, progressAmount, EquippedHeroes());
    // Blocks that break in a run advance a quest many times a frame; a completed one is flushed.
    if (completed.empty()) {
        // Thirty blocks broken in one frame set this flag thirty times and cost one write, in
        // LateUpdate.
        progressUnstored_ = true;
    } else {
        SaveData();
    }
    GameManager& game = *GameManager::Instance();
    for (const QuestSlot slot : completed) {
        if (const QuestData* quest = QuestAt(slot)) game.OnQuestCompleted.Invoke(*quest, QuestProgress(before, slot));
    }
    game.OnBattlePassQuestProgressChanged.Invoke();
    if (areQuestLabelsPopulated && isPanelOpen) RefreshQuestLabels();
}

void BattlePassPanel::StoreProgress() {
    if (std::exchange(progressUnstored_, false)) StoreRecord(SaveKey, saveData);
}

void BattlePassPanel::LateUpdate() { StoreProgress(); }

// Progress made after the last LateUpdate would otherwise be lost with the panel.
void BattlePassPanel::OnDestroy() { StoreProgress(); }

int BattlePassPanel::GetSeasonalQuestIndex(const QuestData& quest) const {
    const auto& seasonal = Content().seasonalQuests;
    for (int i = 0; i < Count(seasonal); ++i) {
        if (&seasonal[i] == &quest) return i;
    }
    return -1;
}

// A seasonal position indexes the table directly; a daily one goes through the saved draw first.
// With dailyQuestIndexes {4, 7, 2}, position 1 gives 7 and so dailyQuests[7]. The second range
// check covers a saved index that lies outside the table. The pointer leads into the pass's table,
// so the caller does not own it.
const QuestData* BattlePassPanel::QuestAt(QuestSlot slot) const {
    const PassContent& content = Content();
    if (slot.frequency == QuestFrequency::Seosonal)
        return HasIndex(content.seasonalQuests, slot.position) ? &content.seasonalQuests[slot.position] : nullptr;
    if (!HasIndex(saveData.dailyQuestIndexes, slot.position)) return nullptr;
    const int index = saveData.dailyQuestIndexes[slot.position];
    return HasIndex(content.dailyQuests, index) ? &content.dailyQuests[index] : nullptr;
}

bool BattlePassPanel::ClaimQuestReward(QuestSlot slot) {
    const QuestData* quest = QuestAt(slot);
    if (!quest) return false;
    const int xp = ClaimQuest(saveData, slot, *quest);
    if (xp == 0) return false;
    GameManager& game = *GameManager::Instance();
    game.OnBattlePassQuestProgressChanged.Invoke();
    // AddXP stores the whole record, so this one save covers both the claim that ClaimQuest marked
    // and the experience it pays.
    AddXP(xp);
    game.OnQuestRewardClaimed.Invoke();
    const HeroData* hero = quest->isHeroRelatedQuest ? GetRosterHero(quest->heroData) : nullptr;
    Analytics::Event("skarvens_pass_quest_xp_claimed", AnalyticsLevel(),
                     {{"quest_type", EnumName(quest->questType)},
                      {"quest_progression_amount", quest->neededProgressAmount},
                      {"hero_name", hero ? hero->Name : std::string("None")}});
    RefreshQuestLabels();
    return true;
}

// With three slots and three daily quests in the table, 3 > 3 is false; a fourth quest makes a
// swap possible.
bool BattlePassPanel::CanRerollDailyQuest() const {
    return Count(Content().dailyQuests) > Count(saveData.dailyQuestIndexes);
}

void BattlePassPanel::RerollDailyQuest(int position) {
    if (!qs::RerollDailyQuest(saveData, Content(), position)) return;
    SaveData();
    RefreshQuestLabels();
}

void BattlePassPanel::RefreshQuestLabels() {
    for (const auto* labels : {&dailyQuestLabels, &seasonalQuestLabels}) {
        for (const Ref<QuestLabel>& label : *labels) label->Refresh();
    }
    if (areQuestLabelsPopulated) ReorderQuestLabels();
    if (const auto tracked = TrackedQuestsPanel::Instance()) tracked->RefreshTrackedQuests();
    HandleTabExclaimations();
}

void BattlePassPanel::PopulateQuestLabels() {
    // Sets the flag before building, so a second call returns at once and adds no duplicate
    // labels.
    if (std::exchange(areQuestLabelsPopulated, true)) return;
    EnsureBuilt();
    Node& list = *view_->questsScrollRect->content;
    for (int p = 0; p < Count(saveData.dailyQuestIndexes); ++p) {
        QuestLabel& label = Instantiate(BuildQuestLabel, list, false);
        label.node().name = fmt::format("DailyQuest{}", p);
        label.Init({QuestFrequency::Daily, p});
        dailyQuestLabels.push_back(label);
    }
    // Moves the header behind the daily labels just added, so the seasonal ones that follow land
    // under it. ReorderQuestLabels counts on each header standing directly before its own labels.
    view_->seasonalQuestsHeader->SetAsLastSibling();
    for (int i = 0; i < Count(Content().seasonalQuests); ++i) {
        QuestLabel& label = Instantiate(BuildQuestLabel, list, false);
        label.node().name = fmt::format("SeasonQuest{}", i);
        label.Init({QuestFrequency::Seosonal, i});
        seasonalQuestLabels.push_back(label);
    }
    kit::Spacer(list, ListEndRoom);
    GameManager::Instance()->OnQuestsBuilt.Invoke();
}

// Sorts a copy, so the member lists stay in slot order, and moves just the nodes. If slots 0, 1
// and 2 are ongoing, claimed and completed, their weights 1, 2 and 0 give the order 2, 0, 1; under
// a header at index 0 they take places 1, 2 and 3. The stable sort keeps slot order between labels
// of the same state.
void BattlePassPanel::ReorderQuestLabels() {
    const auto weight = [](const Ref<QuestLabel>& label) {
        switch (label->State()) {
            case QuestState::Completed: return 0;
            case QuestState::OnGoing: return 1;
            case QuestState::Claimed: return 2;
        }
        return 99;
    };
    for (const auto* labels : {&dailyQuestLabels, &seasonalQuestLabels}) {
        std::vector<Ref<QuestLabel>> placed = *labels;
        std::ranges::stable_sort(placed, {}, weight);
        const Node& header = labels == &dailyQuestLabels ? *view_->dailyQuestsHeader : *view_->seasonalQuestsHeader;
        const int first = header.SiblingIndex() + 1;
        // Filling places from the front leaves those already set alone, since a label still to
        // come stands at or behind its target.
        for (int k = 0; k < Count(placed); ++k) placed[k]->node().SetSiblingIndex(first + k);
    }
}

}  // namespace qs
