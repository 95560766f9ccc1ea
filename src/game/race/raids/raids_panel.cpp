/*
 * Keeps one saved record of each raid's difficulty and tickets, answers what a raid pays, asks for
 * and has left, and drives the page of the raids tab. Init has to run first: it settles the daily
 * quota, loads the record and fills its gaps, then tops up tickets on a new day. Later changes
 * find their entry in raidSaveData through FindEntry and are written out by SaveRaidData. The page
 * is built by the first OpenPanel and from then on only shown and hidden. The badge queries
 * combine the era reached with the tickets left.
 */
#include "game/race/raids/raids_panel.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_config.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/raids/raid_label.h"
#include "game/race/raids/raids_page.h"
#include "game/shop/cards/monthly_card_button.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/funds/fund_type.h"
#include "game/shop/funds/funds_manager.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// A Raid card leaves this as it is; it raises only dailyTicketQuota_.
constexpr int TowerTicketQuota = 3;
constexpr int ChallengesPage = 1;

/// The first entry of that raid, or null.
auto* FindEntry(auto& entries, RaidType raidType) {
    // The pointer leads into the list itself and is const when the list is. Adding an entry can
    // leave it dangling, so look the entry up again after a push_back.
    const auto found = std::ranges::find_if(entries, [raidType](auto& entry) { return entry.raidType == raidType; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

bool IsRaidUnlocked(const RaidData& raid) {
    return ChapterManager::Instance()->CurrentChapterIndex() >= raid.unlockedEraIndex;
}

void RaidsPanel::Init() {
    // The increase comes before LoadRaidData and the top-up because both hand out tickets by
    // GetDailyTicketQuota. The quota is not part of the record, so each start adds the increase
    // anew while the card is active.
    if (PrivelageCardsManager::IsCardActive(PreviligeCardType::Raid)) {
        dailyTicketQuota_ += Config().basicRaidCardData.raidTicketCountIncrease;
    }
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Add(this, &RaidsPanel::HandleOnPriviligeCardPurchased);
    LoadRaidData();
    CheckAndUpdateDailyTickets();
    HandleExclamation();
}

// The record

void RaidsPanel::LoadRaidData() {
    raidSaveData = LoadRecord<RaidSaveData>(RAID_DATA_KEY);
    for (const RaidType type : EnumValues<RaidType>()) {
        // These names bind by position to the fields of RaidSaveData, so a field added or moved
        // there must be matched here.
        auto& [difficulties, tickets, date] = raidSaveData;
        // A raid that the record lacks, as in a new record or after a raid type is added, starts
        // at level 0 with a full day's tickets.
        if (!FindEntry(difficulties, type)) difficulties.push_back({type, 0});
        if (!FindEntry(tickets, type)) tickets.push_back({type, GetDailyTicketQuota(type)});
    }
}

void RaidsPanel::SaveRaidData() const { SaveRecord(RAID_DATA_KEY, raidSaveData); }

/// A new record has no date, so this is also what first stores it.
void RaidsPanel::CheckAndUpdateDailyTickets() {
    const std::string today = ServerToday();
    if (!MoveOnToLaterDay(raidSaveData.lastTicketResetDate, today)) return;
    // Tops up and never takes away: with a quota of 2, a count of 0 becomes 2 and a count of 5
    // stays 5.
    for (auto& [type, count] : raidSaveData.raidTickets) count = std::max(count, GetDailyTicketQuota(type));
    SaveRaidData();
}

// Difficulties

int RaidsPanel::GetRaidDifficultyLevel(RaidType raidType) const {
    const auto* entry = FindEntry(raidSaveData.raidDifficulties, raidType);
    return entry ? entry->difficultyLevel : 0;
}

void RaidsPanel::IncrementRaidDifficultyLevel(RaidType raidType) {
    auto* entry = FindEntry(raidSaveData.raidDifficulties, raidType);
    if (!entry) return;
    entry->difficultyLevel = SaturatingAdd(entry->difficultyLevel, 1);
    // Listeners are called after the level has risen but before it is saved, so
    // GetRaidDifficultyLevel already gives them the new level.
    TheEvents<QuestEvents>().OnRaidParticipated.Invoke();
    SaveRaidData();
}

RaidRewards RaidsPanel::GetRaidRewards(RaidType raidType, int difficulty) const {
    const bool hasPetsCard = PrivelageCardsManager::IsCardActive(PreviligeCardType::Pets);
    // With level 4 reached, difficulty 4 passes true here and difficulty 3 passes false. Without
    // an active Pets card the multiplier is 1.
    return RewardsOfRaid(raidType, difficulty, difficulty == GetRaidDifficultyLevel(raidType),
                         hasPetsCard ? Config().petCardData.towerRewardsMultiplier : 1);
}

int RaidsPanel::GetRecommendedBattlePower(RaidType raidType) const {
    return RecommendedBattlePower(raidType, GetRaidDifficultyLevel(raidType));
}

// Tickets

int RaidsPanel::GetRaidTickets(RaidType raidType) const {
    const auto* entry = FindEntry(raidSaveData.raidTickets, raidType);
    return entry ? entry->ticketCount : 0;
}

void RaidsPanel::UseRaidTicket(RaidType raidType) {
    // Spending is adding -1, which also saves. The test belongs here because AddRaidTickets has no
    // floor at zero; other callers with a negative count need their own.
    if (GetRaidTickets(raidType) > 0) AddRaidTickets(raidType, -1);
}

void RaidsPanel::AddRaidTickets(RaidType raidType, int count) {
    auto* entry = FindEntry(raidSaveData.raidTickets, raidType);
    if (!entry) return;
    entry->ticketCount = SaturatingAdd(entry->ticketCount, count);
    SaveRaidData();
}

int RaidsPanel::GetDailyTicketQuota(RaidType raidType) const {
    return raidType == RaidType::Tower ? TowerTicketQuota : dailyTicketQuota_;
}

void RaidsPanel::HandleOnPriviligeCardPurchased(PreviligeCardType cardType, PreviligeCardRarity rarity) {
    // Init covers a card that is already active at the start; this covers one bought during play.
    if (cardType != PreviligeCardType::Raid || rarity != PreviligeCardRarity::Basic) return;
    dailyTicketQuota_ += Config().basicRaidCardData.raidTicketCountIncrease;
    // The tower gets this ticket too, although its quota does not rise.
    for (const RaidType type : EnumValues<RaidType>()) AddRaidTickets(type, 1);
}

// Badges

bool RaidsPanel::IsAvailable(const RaidData& raid) const {
    return IsRaidUnlocked(raid) && GetRaidTickets(raid.raidType) > 0;
}

bool RaidsPanel::AreAnyRaidsAvailable() const {
    return std::ranges::any_of(Config().raidDatas,
                               [this](const RaidData& raid) { return !IsChallenge(raid) && IsAvailable(raid); });
}

bool RaidsPanel::AreAnyChallengesAvailable() const {
    // The currency count is read only once Mining is unlocked, and the raids are scanned only when
    // there is nothing to mine.
    const bool canMine = Extentions::IsFeatureUnlocked(FeatureType::Mining) &&
                         CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Pickaxe) > 0;
    return canMine || std::ranges::any_of(Config().raidDatas, [this](const RaidData& raid) {
               return IsChallenge(raid) && IsAvailable(raid);
           });
}

void RaidsPanel::HandleExclamation() const {
    if (const auto tab = EventsPanelOpenButton::Instance()) tab->HandleExclamation();
}

// The page

void RaidsPanel::OpenPanel(int pageIndex) {
    if (!page_) {
        page_ = Instantiate(BuildRaidsPage, *UIManager::Instance()->panelsPanel);
        page_->fundButton->onClickBound.Add(this, &RaidsPanel::OnClickFundPanelButton);
        page_->cardShortcut->closeScreen = {this, &RaidsPanel::ClosePanel};
        const bool isUnlocked = Extentions::IsFeatureUnlocked(FeatureType::Gear);
        page_->lockedSection->SetActive(!isUnlocked);
        page_->unlockedSection->SetActive(isUnlocked);
        // Listeners run before InitLabels below, so labels they add to raidLabels are initialised
        // within the same opening.
        OnPageBuilt.Invoke(*page_);
    }
    page_->panel.Show();
    isPanelOpen = true;
    // Labels are initialised on each opening, not just the first, as the page outlives a close.
    InitLabels();
    OpenPage(pageIndex);
}

void RaidsPanel::OpenPage(int pageIndex) {
    if (page_) page_->ShowSection(pageIndex == ChallengesPage);
}

void RaidsPanel::ClosePanel() {
    // A second close does nothing. OpenPanel sets the flag only after the page exists, so the flag
    // also stands in for a null test of page_; code that sets it elsewhere must keep to that.
    if (std::exchange(isPanelOpen, false)) page_->panel.Hide();
}

void RaidsPanel::InitLabels() {
    if (!page_) return;
    for (const auto& label : page_->raidLabels) label->Init();
}

void RaidsPanel::OnClickFundPanelButton() {
    FundsManager::Instance()->OpenPanel();
    FundsManager::Instance()->OpenFund(FundType::Raid, 0);
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"RaidSaveData", RaidsPanel::RAID_DATA_KEY, ""})};

}  // namespace

}  // namespace qs
