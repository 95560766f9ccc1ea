/*
 * Keeps two era lists, one for normal play and one for the race, with a saved index into each.
 * Init builds both lists from the config and must run before the eras are read; loopPrefixes must
 * be filled before that to have an effect. Completing an era advances the index, resets what was
 * saved for the run, tells listeners and pushes the save to the cloud. Normal progress lives in
 * plain Prefs, while race progress goes through the race's own save scope, so neither overwrites
 * the other.
 */
#include "game/progression/eras/chapter_manager.h"

#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/energy/energy_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/chapter_list.h"
#include "game/progression/eras/run_keys.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

constexpr const char* IsChapterNewKey = "IsChapterNew";
constexpr const char* DiamondsKey = "DiamondsCount";
constexpr int RaceEraStartCoins = 100;

// The inner max keeps the range valid for an empty list, where the result is 0.
int ClampIndex(int index, int count) { return std::clamp(index, 0, std::max(count - 1, 0)); }

// The pointer leads into the vector, so it must not be kept across a call that appends eras.
const ChapterData* FindChapter(const std::vector<ChapterData>& chapters, int eraIndex) {
    return chapters.empty() ? nullptr : &ClampedAt(chapters, eraIndex);
}

int LoadRaceIndex() {
    return GameplaySaveScopeStorage::GetInt(ChapterManager::RaceChapterKey, 0, GameplaySaveScope::RaceEvent);
}

// Call this before the index moves on, since it reports the era that was completed.
void ReportFinished(std::string_view event, int eraIndex) {
    Analytics::Event(
        event, AnalyticsLevel(),
        {{"age_index", eraIndex}, {"levels_player_in_chapter", LevelManager::Instance()->GetWorldPlayedLevelCount()}});
}

/// Writes the save as the next era should find it. The balances in memory stay, for the finish panel to show.
void ResetEraRunState() {
    const int levelNo = LevelManager::Instance()->levelNo;
    Prefs::SetInt(IsChapterNewKey, 1);
    Prefs::SetInt(PrestigeManager::LastPrestigeLevelKey, levelNo);
    Prefs::SetInt("MoneyCount", PrestigeManager::GetStartMoneyAmount());
    DeleteRunKeys(GameplaySaveScope::NormalProfile);
    Prefs::DeleteKey(ChapterUpgradesManager::SaveKey);
    Prefs::DeleteKey(DiamondsKey);
    Prefs::SetInt("PreviousWorldCompleteLevel", levelNo);
    Prefs::SetInt("PreviousWorldPrestigeLevel", PrestigeManager::Instance()->prestigeLevel);
    Prefs::SetFloat(TroopManager::PreviousWorldDpsKey, TroopManager::Instance()->DPSMultiplier);

    if (PrivelageCardsManager::IsCardActive(PreviligeCardType::Diamond)) {
        // Granted after the diamond key is deleted, so that the deletion cannot take the starting
        // count away again.
        CurrencyManager::Instance()->SetCurrencyCount(CurrencyType::Diamonds,
                                                      Config().basicDiamondCardData.eraStartDiamondCount);
    }
}

// Memory and save are both set here, unlike in the normal reset. The save is written directly as
// well, so the reset also holds when there is no CurrencyManager.
void ResetRaceEraRunState() {
    constexpr GameplaySaveScope Race = GameplaySaveScope::RaceEvent;
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    if (currencies) {
        currencies->SetCurrencyCountInternal(CurrencyType::RaceCoin, RaceEraStartCoins, Race, true);
        currencies->SetCurrencyCountInternal(CurrencyType::Diamonds, 0, Race, true);
    }
    GameplaySaveScopeStorage::SetInt("RaceCoinCount", RaceEraStartCoins, Race);
    GameplaySaveScopeStorage::SetInt(DiamondsKey, 0, Race);
    DeleteRunKeys(Race);
    GameplaySaveScopeStorage::DeleteKey(ChapterUpgradesManager::SaveKey, Race);

    // These run after the run keys are deleted, so anything they read from the race's scope
    // already belongs to the new era.
    if (currencies) currencies->HandleBaseIncome();
    if (const auto incrementals = IncrementalManager::Instance()) incrementals->ResetForRaceEra();
    if (const auto evolve = EvolveManager::Instance()) evolve->ResetForRaceEra();
}

void RefreshRaceModeDependentUi() {
    if (const auto bar = NavigationBar::Instance()) bar->RefreshActiveTabCurrencyLabels();
    if (const auto bar = RaceNavigationBar::Instance()) bar->RefreshActiveTabCurrencyLabels();
    if (const auto incrementals = IncrementalManager::Instance()) incrementals->RefreshCurrencyPresentation();
}

}  // namespace

void ChapterManager::Init() {
    raceModeRequestCount_ = 0;
    ResetChapterFinishedStates();

    // Read before the list is looped, because LoopChapters derives the strength of the copies from
    // this index.
    normalChapterIndex_ = Prefs::GetInt(ChapterKey);
    chapters_ = MakeChapterList(Config().Chapters.Rows(), Config().chapterSettings);
    LoopChapters();
    // Clamped only now, when the copies count too. With 5 authored eras and 2 prefixes there are
    // 15, so a saved 12 stays; clamped before looping, it would fall back to 4.
    normalChapterIndex_ = ClampIndex(normalChapterIndex_, GetChapterCount());

    InitRaceChapters();
    CheckForNewChapter();
}

void ChapterManager::InitRaceChapters() {
    // Older saves kept the race index outside the race's scope.
    if (Prefs::HasKey(RaceChapterKey)) {
        // The old value is dropped, not carried over. The index then comes from the race's scope,
        // or is 0 if nothing is stored there.
        Prefs::DeleteKey(RaceChapterKey);
        Prefs::Flush();
    }
    raceChapterIndex_ = LoadRaceIndex();
    raceChapters_ = MakeChapterList(Config().RaceChapters.Rows(), Config().raceChapterSettings);
    LoopRaceChapters();
    ClampRaceChapterIndex(true);
}

/// The first scene of an era opens with the fly-over.
void ChapterManager::CheckForNewChapter() {
    // The fallback of 1 makes a fresh save count as a new era. In race mode the flag is left
    // untouched, so the fly-over still waits for the next normal scene.
    if (InRaceMode() || Prefs::GetInt(IsChapterNewKey, 1) != 1) return;
    Prefs::SetInt(IsChapterNewKey, 0);
    if (const auto cameras = CameraManager::Instance()) cameras->isNewChapter = true;
}

void ChapterManager::LoopChapters() {
    LoopChapterList(chapters_, loopPrefixes, Config().chapterSettings, normalChapterIndex_);
}

void ChapterManager::LoopRaceChapters() {
    LoopChapterList(raceChapters_, loopPrefixes, Config().raceChapterSettings, raceChapterIndex_);
}

bool ChapterManager::IsRaceGameplayMode() const { return InRaceMode() && HasRaceChapters(); }

// Two panels opened and one closed leave the count at 1, so the race presentation stays. Without
// race eras an opening is not counted but its closing still arrives here, and the floor of 0
// absorbs it.
void ChapterManager::SetRaceMode(bool isRaceMode) {
    if (isRaceMode && !HasRaceChapters()) return;
    raceModeRequestCount_ = std::max(0, raceModeRequestCount_ + (isRaceMode ? 1 : -1));
    RefreshRaceModeDependentUi();
}

const ChapterData* ChapterManager::GetChapterData(int eraIndex) const {
    return FindChapter(IsRaceGameplayMode() ? raceChapters_ : chapters_, eraIndex);
}

const ChapterData* ChapterManager::GetRaceChapterData(int eraIndex) const {
    return FindChapter(raceChapters_, eraIndex);
}

// With 5 eras, index 4 leads to 0. The check on the count also avoids a modulo by zero.
int ChapterManager::GetNextChapterIndex() const {
    const int count = GetActiveChapterCount();
    return count > 0 ? (CurrentChapterIndex() + 1) % count : -1;
}

// Brings the index in memory back in line with the race's scope after that was changed from
// elsewhere. Does nothing until race eras are loaded.
void ChapterManager::RefreshRaceChapterIndexFromSaveScope() {
    if (!HasRaceChapters()) return;
    raceChapterIndex_ = LoadRaceIndex();
    ClampRaceChapterIndex(true);
}

void ChapterManager::ClampRaceChapterIndex(bool saveIfChanged) {
    // The exchange stores the clamped index and hands back the old one for comparison. With 6 race
    // eras, a stored 9 becomes 5.
    const int before = std::exchange(raceChapterIndex_, ClampIndex(raceChapterIndex_, GetRaceChapterCount()));
    // With an empty list the index in memory drops to 0, but the stored one is kept, so a missing
    // race config does not erase progress.
    if (!HasRaceChapters() || before == raceChapterIndex_) return;
    GameplaySaveScopeStorage::SetInt(RaceChapterKey, raceChapterIndex_, GameplaySaveScope::RaceEvent);
    // The scoped value is already written by now; the flag only decides whether it is also flushed
    // and sent to the cloud.
    if (!saveIfChanged) return;
    Prefs::Flush();
    Slot<CloudStorage>().Save();
}

void ChapterManager::IncrementChapter() {
    // Reported first, while the index still names the completed era.
    ReportFinished("age_finished", normalChapterIndex_);
    if (chapters_.empty()) return;

    EnergyManager::Instance()->GiveEraFinishReward();
    // Finishing the last era, looped copies included, leads back to the first.
    normalChapterIndex_ = (normalChapterIndex_ + 1) % GetChapterCount();
    Prefs::SetInt(ChapterKey, normalChapterIndex_);
    // Listeners already see the new era index, but the run's saved state is still that of the old
    // era, as the reset comes next. Moving this call changes what they can read.
    TheEvents<ProgressionEvents>().OnEraCompleted.Invoke();

    ResetEraRunState();
    // Flushed once after all the writes, and before the cloud save, so that index and reset reach
    // the disk together.
    Prefs::Flush();
    Slot<CloudStorage>().Save();
}

void ChapterManager::IncrementRaceChapter() {
    if (!HasRaceChapters()) return;
    ReportFinished("race_age_finished", raceChapterIndex_);

    raceChapterIndex_ = (raceChapterIndex_ + 1) % GetRaceChapterCount();
    GameplaySaveScopeStorage::SetInt(RaceChapterKey, raceChapterIndex_, GameplaySaveScope::RaceEvent);
    ResetRaceEraRunState();
    Prefs::Flush();

    // Unlike in IncrementChapter, listeners are called after the reset and the flush, so they find
    // the new race era's coins and cleared keys. What they write themselves comes after this
    // flush.
    TheEvents<ProgressionEvents>().OnRaceEraCompleted.Invoke();
    Slot<CloudStorage>().Save();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"CurrentChapterIndex", ChapterManager::ChapterKey, 0}),
    SavedKey::Carried({"RaceCurrentChapterIndex", ChapterManager::RaceChapterKey, 0, CloudWritePolicy::AlwaysRestore,
                       CloudHome::RaceCycle}),
    SavedKey::Carried({"IsChapterNew", IsChapterNewKey, 1, CloudWritePolicy::ExistingOnly}),
    SavedKey::Carried({"PreviousWorldCompleteLevel", "PreviousWorldCompleteLevel", 0}),
    SavedKey::Carried({"PreviousWorldPrestigeLevel", "PreviousWorldPrestigeLevel", 0}),
};

}  // namespace

}  // namespace qs
