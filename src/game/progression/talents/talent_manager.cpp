/*
 * Runs talent research from start to reward: it keeps the saved record, fills the queues, finishes
 * what is due and passes the effects on. A started talent sits in a queue until the check on the
 * seconds tick finds it due, moves its id to that queue's completed slot, saves, reapplies the
 * effects and refreshes the views. While the page is open, the completed slots are emptied one at
 * a time into the completed panel. Init has to run first, because lookups count on a record
 * aligned with the talent table.
 */
#include "game/progression/talents/talent_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/talents/talent_effects.h"
#include "game/progression/talents/talent_research_completed_panel.h"
#include "game/progression/talents/talent_research_confirmation_panel.h"
#include "game/progression/talents/talent_tutorial.h"
#include "game/progression/talents/talents_page.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// Whole seconds in UTC, so a change of time zone does not move a finish time.
std::int64_t Now() { return Clock::UtcNow().UnixSeconds(); }

Node& PanelLayer() { return *UIManager::Instance()->panelsPanel; }

}  // namespace

void TalentManager::Init() {
    // Has to be known before the first completion check below, which passes over a locked second
    // queue and would leave its research unfinished.
    isSecondQueueUnlocked = PrivelageCardsManager::IsCardActive(PreviligeCardType::Mine);
    if (isSecondQueueUnlocked) Log::Info("Second Queue Unlocked by Previlige Card");

    const auto stored = TryLoadRecord<TalentsSaveData>(TalentsSaveKey);
    talentsSaveData = stored.value_or(TalentsSaveData{});
    // Done for a loaded record and a new one alike, before any lookup: GetTalentSaveData throws
    // for a talent without an entry.
    talentsSaveData.AlignWith(AllTalents());
    if (!stored) SaveTalentsSaveData();
    CheckForCompletedResearches();

    GameManager& game = *GameManager::Instance();
    game.OnSecondsTick.Add(this, &TalentManager::CheckForCompletedResearches);
    game.OnPriviligeCardPurchased.Add(this, &TalentManager::HandleOnPriveligeCardPurchase);
    // Needed even after the check above, which applies the effects only when a research has
    // completed.
    ApplyTalentEffects();
}

void TalentManager::OnboardMechanic() { StartRoutine(RunTalentTutorial(this)); }

void TalentManager::SaveTalentsSaveData() const { SaveRecord(TalentsSaveKey, talentsSaveData); }

void TalentManager::OpenPanel() {
    if (!GameManager::Instance()->UsesNormalMetaSystems()) return;
    // Set before the last call here, which returns at once while this is false. RefreshViews uses
    // page_ without a null check when this is true, so the page must be built along with it.
    isPanelOpen = true;
    Page().Open();
    UICollectable::Instance()->SetCurrencyLabels({}, LayoutAxisType::Vertical);
    ShowCompletedTalentIfAny();
}

void TalentManager::ClosePanel() {
    // Clears the flag and reads its old value in one step, so a second close, or one before the
    // page exists, does nothing.
    if (!std::exchange(isPanelOpen, false)) return;
    page_->Close();
}

bool TalentManager::AreAnyActionsAvailable() {
    if (!Extentions::IsFeatureUnlocked(FeatureType::Talents)) return false;
    // A completion that is still waiting to be shown counts as an action too, as does a talent
    // that could be started right now.
    return talentsSaveData.Completed(0) != NoTalent || talentsSaveData.Completed(1) != NoTalent ||
           std::ranges::any_of(AllTalents(), [this](const TalentData& talent) { return CanResearchTalent(talent); });
}

TalentsPage& TalentManager::Page() {
    if (!page_) page_ = Instantiate(BuildTalentsPage, PanelLayer());
    return *page_;
}

TalentResearchConfirmationPanel& TalentManager::ConfirmationPanel() {
    // The panel hangs from the page's node, so asking for it builds the page as well if need be.
    if (!confirmationPanel_) confirmationPanel_ = Instantiate(BuildTalentResearchConfirmationPanel, Page().node());
    return *confirmationPanel_;
}

TalentResearchCompletedPanel& TalentManager::CompletedPanel() {
    if (!completedPanel_) {
        completedPanel_ = Instantiate(BuildTalentResearchCompletedPanel, Page().node());
        // Added once, when the panel is built. Closing the panel thus brings up the completion of
        // the other queue, if one waits.
        completedPanel_->OnPanelClosed.Add(this, &TalentManager::ShowCompletedTalentIfAny);
    }
    return *completedPanel_;
}

const std::vector<TalentData>& TalentManager::AllTalents() { return Config().talentDatas.Rows(); }

const TalentSaveData& TalentManager::GetTalentSaveData(const TalentData& talent) {
    if (const TalentSaveData* save = talentsSaveData.Find(talent.talentId)) return *save;
    throw std::out_of_range("no record of the talent " + talent.talentName);
}

int TalentManager::GetRemainingSeconds(const TalentData& talent) {
    return GetTalentSaveData(talent).RemainingSeconds(Now());
}

const TalentData* TalentManager::GetQueuedTalent(int queue) {
    return IsQueueUsable(queue) ? GetTalentData(talentsSaveData.Researching(queue)) : nullptr;
}

int TalentManager::GetAvailableQueueIndexForResearch() {
    // Takes the lowest free queue, so the second is used only while the first is busy.
    for (int queue = 0; queue < TalentQueueCount; ++queue) {
        if (IsQueueUsable(queue) && talentsSaveData.Researching(queue) == NoTalent) return queue;
    }
    return -1;
}

bool TalentManager::CanAffordTalent(const TalentData& talent) {
    const TalentUpgradeCosts& cost = talent.CostAt(talentsSaveData.LevelOf(talent.talentId));
    const CurrencyManager& currencies = *CurrencyManager::Instance();
    return currencies.GetCurrencyCount(CurrencyType::Coal) >= cost.coal &&
           currencies.GetCurrencyCount(CurrencyType::Ruby) >= cost.ruby;
}

bool TalentManager::CanResearchTalent(const TalentData& talent) {
    const TalentSaveData* save = talentsSaveData.Find(talent.talentId);
    // The order matters: the save is tested for null before it is read, and a talent at its last
    // level is ruled out before a price is looked up.
    return IsAnyQueueAvailable() && save && !save->isResearching && !talent.IsMaxLevel(save->level) &&
           CanAffordTalent(talent) && talentsSaveData.IsAllPrerequisitesMet(talent);
}

// Tests only for a free queue; level, price and prerequisites are the concern of
// CanResearchTalent. The record is saved before listeners hear of the start.
void TalentManager::StartTalentResearch(const TalentData& talent) {
    const int queue = GetAvailableQueueIndexForResearch();
    if (queue < 0) return Log::Warning("No available queue for talent research.");
    talentsSaveData.StartResearch(queue, talent, Now());
    SaveTalentsSaveData();
    GameManager::Instance()->OnTalentResearchStarted.Invoke();
    RefreshViews();
}

bool TalentManager::CanHasten(const TalentData& talent) {
    // Compares addresses, so the talent must be the row from AllTalents() itself; a copy gives
    // false.
    return GetQueuedTalent(0) == &talent || GetQueuedTalent(1) == &talent;
}

void TalentManager::Hasten(const TalentData& talent, int seconds) {
    if (!CanHasten(talent)) return;
    TalentSaveData& save = *talentsSaveData.Find(talent.talentId);
    const std::int64_t now = Now();
    // With 3000 seconds left, taking off 1800 leaves 1200. With 100 left the result stops at 0,
    // the finish time becomes now, and the check below can complete it at once.
    save.researchCompleteTime = now + std::max(save.RemainingSeconds(now) - seconds, 0);
    SaveTalentsSaveData();
    CheckForCompletedResearches();
}

void TalentManager::CheckForCompletedResearches() {
    // A locked second queue ends the loop, and its research waits until the queue is unlocked.
    for (int queue = 0; queue < TalentQueueCount && IsQueueUsable(queue); ++queue) {
        const TalentData* running = GetQueuedTalent(queue);
        if (running && talentsSaveData.LimitResearch(*running, Now())) SaveTalentsSaveData();
        const int completed = talentsSaveData.CompleteIfDue(queue, Now());
        if (completed == NoTalent) continue;
        // Saved in the slot until ShowCompletedTalentIfAny takes it out, so a research that ends
        // while the page is closed is still shown later, even after a restart.
        talentsSaveData.Completed(queue) = completed;
        SaveTalentsSaveData();
        ApplyTalentEffects();
        GameManager::Instance()->OnTalentResearchCompleted.Invoke();
        RefreshViews();
        ShowCompletedTalentIfAny();
    }
}

void TalentManager::ShowCompletedTalentIfAny() {
    for (int queue = 0; queue < TalentQueueCount; ++queue) {
        // Tested again for each queue: once the first pass has opened the panel, the second
        // returns here and leaves its completion in the slot until the panel closes.
        if (!isPanelOpen || (completedPanel_ && completedPanel_->IsPanelOpen())) return;
        // The slot is emptied and saved before the panel opens, so a completion is shown once. An
        // id that the table no longer has is dropped without a panel.
        const int completed = std::exchange(talentsSaveData.Completed(queue), NoTalent);
        if (completed == NoTalent) continue;
        SaveTalentsSaveData();
        RefreshViews();
        if (const TalentData* talent = GetTalentData(completed)) CompletedPanel().OpenPanel(*talent);
    }
}

void TalentManager::HandleOnPriveligeCardPurchase(PreviligeCardType cardType, PreviligeCardRarity rarity) {
    if (cardType == PreviligeCardType::Mine && rarity == PreviligeCardRarity::Basic) {
        isSecondQueueUnlocked = true;
        // Reads the field rather than ConfirmationPanel(), which would build a panel just to close
        // it.
        if (confirmationPanel_) confirmationPanel_->ClosePanel();
    }
    RefreshViews();
}

void TalentManager::RefreshViews() {
    if (isPanelOpen) page_->Refresh();
    const auto tab = GearPanelOpenButton::Instance();
    if (tab && GameManager::Instance()->isGameInitialized) tab->HandleExclamation();
}

void TalentManager::ApplyTalentEffects() {
    WriteTalentEffects([this](TalentType type) { return SumInEffect(type); });
}

int TalentManager::SumInEffect(TalentType type) const {
    // Zero for every type makes WriteTalentEffects write neutral values: multipliers of 1 and no
    // added chances or troops.
    return GameManager::Instance()->UsesNormalMetaSystems() ? talentsSaveData.SumOf(type, AllTalents()) : 0;
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"TalentsSaveData", TalentManager::TalentsSaveKey, ""})};

}  // namespace

}  // namespace qs
