/*
 * Runs the funds' page: it opens a fund, loads its save, draws its rows and tabs, and handles
 * claims and the premium pass. The page is built on first opening, and `currentFund_`, `saveData`
 * and `rows_` then describe the fund shown. OpenFund fills them in a fixed order: rows, save, cell
 * states, tabs. Badge counts for the tabs read each fund's stored record instead of `saveData`, so
 * a change must be saved before its event is raised. Race funds use the race's own storage while a
 * race is on.
 */
#include "game/shop/funds/funds_manager.h"

#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/persistence/scoped_record.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/funds/fund_tab_buttons.h"
#include "game/shop/funds/funds_panel_button.h"
#include "game/shop/shop_hooks.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/shop/tracks/track_claims.h"
#include "game/shop/tracks/track_rewards.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

constexpr const char* RewardSource = "fund_reward";
constexpr float RowWidth = 680;
constexpr int PooledRows = 15;
/// Room at each end of a tab strip, and between its tabs.
constexpr float StripMargin = 20, TabGap = 5;
constexpr float TotalsPitch = 100;

void SetX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

void SetLook(kit::TileButton& tab, bool active) { tab.SetColor(active ? Theme::Gold : Theme::Navy); }

}  // namespace

// One handler serves all four events, since each can change a badge or offer another fund. It does
// nothing until the page has been built.
void FundsManager::Init() {
    GameManager& game = *GameManager::Instance();
    game.OnFundPurchased.Add(this, &FundsManager::HandleTabButtons);
    game.OnFundRewardClaimed.Add(this, &FundsManager::HandleTabButtons);
    game.OnMineStepCompleted.Add(this, &FundsManager::HandleTabButtons);
    game.OnRaceEraCompleted.Add(this, &FundsManager::HandleTabButtons);
    isInitialized_ = true;
}

// The fund is kept as an index into AllFunds() and checked on each use, so callers get null when
// no fund is shown.
const FundData* FundsManager::CurrentFund() const {
    return currentFund_ && HasIndex(AllFunds(), *currentFund_) ? &AllFunds()[*currentFund_] : nullptr;
}

// Outside a race, a race fund falls back to the ordinary prefs, so the same key can hold two
// separate records.
bool FundsManager::IsRaceScoped(const FundData& fund) const { return fund.fundType == FundType::Race && InRaceMode(); }

int FundsManager::GetFundLevel(FundType type) const {
    switch (type) {
        // Goals count from one here: a prestige level of 0 gives fund level 1.
        case FundType::Prestige: return SaturatingAdd(GameManager::Instance()->hooks.prestigeLevel(), 1);
        case FundType::Raid: return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::RaidBadge);
        case FundType::Mine: return ShopAnswers().mineFundLevel();
        case FundType::Tower: return ShopAnswers().towerFundLevel();
        case FundType::Race: return LevelManager::Instance()->levelNo;
        // The remaining types have no counter here and stay at level 0, which opens just the rows
        // whose unlock value is 0 or less.
        default: return 0;
    }
}

// Unlike LoadData, this never writes, so counting badges creates no records for funds that were
// not opened.
FundSaveData FundsManager::GetSaveData(const FundData& fund) const {
    const std::string key = fund.GetFundSaveKey();
    if (IsRaceScoped(fund)) {
        const auto scope = GameplaySaveScope::RaceEvent;
        if (!GameplaySaveScopeStorage::HasKey(key, scope)) return NewFundSave(fund.RowCount());
        return SettleFundSave(fund, GameplaySaveScopeStorage::GetString(key, "", scope));
    }
    if (!Prefs::HasKey(key)) return NewFundSave(fund.RowCount());
    return SettleFundSave(fund, Prefs::GetString(key));
}

int FundsManager::GetClaimableRewardCountInAFund(const FundData& fund, bool includeNonPurchasedRewards) const {
    return ClaimableRewardCountInAFund(fund, GetSaveData(fund), GetFundLevel(fund.fundType),
                                       includeNonPurchasedRewards);
}

int FundsManager::GetClaimableRewardCountOfAFundType(FundType type, bool includeNonPurchasedRewards) const {
    int count = 0;
    for (const FundData& fund : AllFunds()) {
        if (fund.fundType == type) count += GetClaimableRewardCountInAFund(fund, includeNonPurchasedRewards);
    }
    return count;
}

int FundsManager::GetAllClaimableRewardsCount() const {
    const int era = CurrentEraIndex();
    int count = 0;
    for (const FundData& fund : AllFunds()) {
        // Each fund is judged by its own era, while the type tabs go by the first fund of a type.
        // Whether the fund before it is completed is not asked.
        if (fund.fundUnlockEraIndex <= era) count += GetClaimableRewardCountInAFund(fund, false);
    }
    return count;
}

// Counts cells on the page and not saved flags, so it covers the shown fund alone and is right
// once SetLevel has run. Paid cells count one by one although a row's cells share a flag; after
// ClosePanel the result is 0.
int FundsManager::GetClaimableRewardCount() const {
    int count = 0;
    for (const auto& row : rows_) {
        if (row->freeRewardLabel->rewardState == RewardState::Claimable) ++count;
        for (const auto& cell : row->paidRewardLabels) {
            if (cell->node().IsActiveSelf() && cell->rewardState == RewardState::Claimable) ++count;
        }
    }
    return count;
}

bool FundsManager::HasPreviousFundCompleted(const FundData* fund) const {
    // The `qs::` is needed because the member of the same name hides the free function. A null
    // fund gets level 0, and the rule answers true for it.
    return qs::HasPreviousFundCompleted(AllFunds(), fund, fund ? GetFundLevel(fund->fundType) : 0);
}

void FundsManager::BuildPanel() {
    view_ = BuildFundsView(*UIManager::Instance()->panelsPanel);
    closeButton = view_->page.close;
    view_->page.close->onClickBound.Add(this, &FundsManager::ClosePanel);
    view_->premiumPassButton->onClickBound.Add(this, &FundsManager::ActivateFund);

    const auto& funds = AllFunds();
    std::vector<FundType> types;
    int largestNumber = 0;
    for (const FundData& fund : funds) {
        if (!(std::ranges::find(types, fund.fundType) != types.end())) types.push_back(fund.fundType);
        largestNumber = std::max(largestNumber, fund.fundNumber);
    }
    rewardsRowPool = {
        [](Node& parent) -> RewardsRow& { return BuildRewardsRow(parent, RewardLabelType::Fund, RowWidth); },
        *view_->rows->content, PooledRows};
    fundTypeTabButtonsPool = {BuildFundTypeTabButton, *view_->typeTabs->content, Count(types)};
    // Numbers start at zero, so a largest number of 4 needs five tabs.
    fundNumberTabButtonsPool = {BuildFundNumberTabButton, *view_->numberTabs->content, largestNumber + 1};
}

void FundsManager::OpenPanel() {
    if (!view_) BuildPanel();
    // Over whichever screen opened it, even one built after it.
    view_->page.root->SetAsLastSibling();
    view_->page.Show();
    isPanelOpen = true;

    UICollectable& bar = *UICollectable::Instance();
    // Must come before OpenFund, which changes the bar. The test keeps the first state if the
    // panel is opened again without closing, so that closing does not restore the funds' own
    // labels.
    if (!previousCurrencyTypes) previousCurrencyTypes = bar.GetState();
    arrangeNumberTabs = true;
    OpenFund(InRaceMode() ? FundType::Race : FundType::Prestige, 0);
    bar.SetCurrencyLabels({}, LayoutAxisType::Vertical);
    if (!InRaceMode()) {
        if (const auto tabs = NavigationBar::Instance()) tabs->HideNavigationBar();
    }
    ArrangeTypeTabs();
}

void FundsManager::OpenFund(FundType fundType, int fundNumber) {
    if (!view_) return;
    view_->rows->ScrollToTop();
    const auto& funds = AllFunds();
    const FundData* fund = FindFund(funds, fundType, fundNumber);
    // FindFund returns an element of this same vector, so the pointer difference is its index. If
    // the fund is not found the index is cleared, and claiming, saving and unlocking do nothing
    // until another fund is opened.
    currentFund_ = fund ? std::optional(static_cast<int>(fund - funds.data())) : std::nullopt;
    if (!fund) return;

    // The order matters: the first call closes the tabs along with the rows and loads the save,
    // the second hands the tabs out again, and the third measures the strip by the tabs now
    // active.
    ActivateFundPage();
    HandleTabButtons();
    ArrangeTypeTabs();

    UICollectable::Instance()->SetCurrencyLabels(fund->displayedCurrencies, LayoutAxisType::Vertical);
    view_->thumbnail->sprite = fund->fundThumbnail;
    view_->page.title->SetText(fund->fundName);
    view_->descriptionText->SetText(fund->fundDescription);
    view_->fundsRewardsFundIcon->sprite = fund->fundIcon;

    Node& pass = view_->premiumPassButton->node();
    pass.SetActive(!saveData.isFundPurchased);
    if (!saveData.isFundPurchased) {
        // Switching funds quickly could leave an earlier scale tween running against the new one,
        // so it is stopped before the button starts again from zero.
        Tween::KillAll(pass);
        pass.SetScale(0);
        Tween::Scale(pass, 1, 0.4f).SetDelay(0.2f).SetEase(Ease::OutBack);
    }
    ShowTotalPaidRewards();
    // Comes after HandleTabButtons, which may move the track's resting place when it shows or
    // hides a strip.
    MoveTrackSectionsIn(*view_->topSection, view_->topRest, *view_->rewardsSection, view_->rewardsRest);
}

// Needs a current fund, as the pointer is used unchecked. The rows are made before LoadData
// because that ends in SetLevel, which writes the states into `rows_`.
void FundsManager::ActivateFundPage() {
    const FundData& fund = *CurrentFund();
    saveData = NewFundSave(fund.RowCount());
    PopulateRewardsRow();
    LoadData();
}

void FundsManager::ShowTotalPaidRewards() {
    const auto totals = TotalPaidRewards(*CurrentFund());
    const auto& boxes = view_->totalPaidRewardsBoxes;
    if (boxes.empty()) return;
    // As far apart as their strip lets them stand: many close up, rather than run under the unlock button beside it.
    const float room = boxes[0]->node().Parent()->LocalRect().Size().x - boxes[0]->node().LocalRect().Size().x;
    // With boxes 64 wide in a strip of 324 the room is 260: three types stand 100 apart, four
    // about 87. A single type skips the division, which would be by zero.
    const float pitch =
        Count(totals) > 1 ? std::min(TotalsPitch, room / static_cast<float>(Count(totals) - 1)) : TotalsPitch;
    for (int i = 0; i < Count(boxes); ++i) {
        InventoryItemBox& box = *boxes[i];
        box.node().SetActive(i < Count(totals));
        if (i >= Count(totals)) continue;
        box.Setup(ClaimableRewardLabel::GetInventoryItemByRewardType(totals[i].first),
                  static_cast<float>(totals[i].second));
        // Centres the group on the strip: at a pitch of 100, two boxes stand at -50 and 50, three
        // at -100, 0 and 100.
        SetX(box.node(), (static_cast<float>(i) - static_cast<float>(Count(totals) - 1) / 2) * pitch);
    }
}

// Closes the tab pools too, so HandleTabButtons has to follow before the tabs can be seen again.
// `rows_` is emptied because the pool may hand the same rows out for another fund.
void FundsManager::PopulateRewardsRow() {
    rewardsRowPool.CloseAll();
    fundTypeTabButtonsPool.CloseAll();
    fundNumberTabButtonsPool.CloseAll();
    rows_.clear();
    const FundData* fund = CurrentFund();
    if (!fund) return;
    const auto& track = fund->fundRewardsData.rowRewardsDatas;
    for (int i = 0; i < Count(track); ++i) {
        RewardsRow& row = rewardsRowPool.GetInstance();
        row.node().SetAsLastSibling();
        row.SetRewardsData(track[i], fund->fundType);
        // Rows are placed by their centres, half a height down for the first and one and a half
        // for the second.
        row.node().SetAnchoredPosition({0, -(static_cast<float>(i) + 0.5f) * RewardsRow::Height});
        rows_.push_back(row);
    }
    Node& content = *view_->rows->content;
    // One row more than the track holds, so ten rows get eleven heights and the last can scroll
    // clear of the page's end.
    content.SetSizeDelta({content.SizeDelta().x, RewardsRow::Height * static_cast<float>(Count(track) + 1)});
}

void FundsManager::LoadData() {
    const FundData& fund = *CurrentFund();
    const std::string key = fund.GetFundSaveKey();
    const bool isRace = IsRaceScoped(fund);
    const auto scope = GameplaySaveScope::RaceEvent;
    const auto stored = isRace ? TryLoadScopedRecord<FundSaveData>(key, scope) : TryLoadRecord<FundSaveData>(key);
    // Without a usable record a fresh one is written at once. An existing one is settled in
    // memory, and flags that had to start afresh are stored with the next SaveData.
    if (!stored) {
        saveData = NewFundSave(fund.RowCount());
        SaveData();
    } else {
        // The record goes back to text so that the length check in SettleFundSave covers both
        // kinds of storage.
        saveData = SettleFundSave(fund, ToJsonText(*stored));
    }
    SetLevel();
}

// Redraws all cells from `saveData` and the level read at this moment, and changes neither. Call
// it after any change to the flags or the purchase.
void FundsManager::SetLevel() {
    const FundData* fund = CurrentFund();
    if (!fund) return;
    const auto& track = fund->fundRewardsData.rowRewardsDatas;
    const int level = GetFundLevel(fund->fundType);
    Log::Info("Reward rows count: {} | Current fund level: {}", Count(track), level);
    // Bounded by both lists, because `rows_` is empty once the panel has closed while the current
    // fund stays set.
    for (int i = 0; i < Count(track) && i < Count(rows_); ++i) {
        RewardsRow& row = *rows_[i];
        const RowRewardsData& data = track[i];
        row.SetState(level >= data.rowUnlockValue);
        row.freeRewardLabel->rewardLabelType = RewardLabelType::Fund;
        row.freeRewardLabel->SetState(FreeCellState(saveData.freeFlags, data, i, level));
        // Worked out once per row, as the paid cells of a row share one flag and so are claimed
        // together.
        const RewardState paid = PaidCellState(saveData.paidFlags, data, i, level, saveData.isFundPurchased);
        for (int j = 0; j < Count(row.paidRewardLabels) && j < Count(data.paidRewards); ++j) {
            row.paidRewardLabels[j]->rewardLabelType = RewardLabelType::Fund;
            row.paidRewardLabels[j]->SetState(paid);
        }
    }
}

void FundsManager::ClaimAllClaimable() {
    const FundData* fund = CurrentFund();
    if (!fund) return;
    const std::vector<RewardData> claimed =
        ClaimTrack(fund->fundRewardsData, GetFundLevel(fund->fundType),
                   {saveData.freeFlags, saveData.paidFlags, saveData.isFundPurchased});
    PayTrackRewards(claimed, FundPaysReward, RewardSource, "fund_reward_claimed");
    SaveData();
    SetLevel();
    // Raised after SaveData, since the handler recounts the badges from storage and would
    // otherwise still find the claimed cells. With nothing claimed there is no event.
    if (!claimed.empty()) GameManager::Instance()->OnFundRewardClaimed.Invoke();
}

void FundsManager::SaveData() {
    const FundData* fund = CurrentFund();
    if (!fund) return;
    const std::string key = fund->GetFundSaveKey();
    if (IsRaceScoped(*fund)) return SaveScopedRecord(key, saveData, GameplaySaveScope::RaceEvent);
    // Ordinary keys are built from fund data, so each is registered before its record is saved;
    // race records take the scoped path above.
    DynamicPrefsRegistry::TrackString(key);
    SaveRecord(key, saveData);
}

void FundsManager::ActivateFund() {
    // A second press ends here, so the purchase is saved and announced once.
    if (!CurrentFund() || saveData.isFundPurchased) return;
    saveData.isFundPurchased = true;
    if (view_) view_->premiumPassButton->node().SetActive(false);
    SetLevel();
    SaveData();
    GameManager::Instance()->OnFundPurchased.Invoke();
}

void FundsManager::ClosePanel() {
    // Clears the open flag and tests its old value in one step, so closing twice neither shows the
    // navigation bar again nor restores the currency bar again.
    if (!std::exchange(isPanelOpen, false)) return;
    view_->page.Hide();
    if (!InRaceMode()) {
        if (const auto tabs = NavigationBar::Instance()) tabs->ShowNavigationBar();
    }
    rewardsRowPool.CloseAll();
    rows_.clear();
    // Emptied as it is restored, so the next opening remembers the bar afresh.
    if (const auto previous = std::exchange(previousCurrencyTypes, std::nullopt))
        UICollectable::Instance()->Restore(*previous);
}

// Rebuilds both strips from the rules and storage, so it can run at any time after the page is
// built, even while the page is closed. Without a shown fund the number list stays empty and its
// strip is hidden.
void FundsManager::HandleTabButtons() {
    if (!view_) return;
    const auto& funds = AllFunds();
    const FundData* shown = CurrentFund();

    fundTypeTabButtonsPool.CloseAll();
    const std::vector<const FundData*> types = TypeTabFunds(funds, CurrentEraIndex(), InRaceMode());
    for (int k = 0; k < Count(types); ++k) {
        const FundData& first = *types[k];
        FundTypeTabButton& tab = fundTypeTabButtonsPool.GetInstance();
        tab.InitButton(first);
        int claimable = 0;
        for (const FundData& fund : funds) {
            // Adds up the whole type, including funds that have no number tab yet.
            if (fund.fundType == first.fundType) claimable += GetClaimableRewardCountInAFund(fund, false);
        }
        tab.view.exclamationMark->ToggleExlamation(claimable > 0);
        SetLook(*tab.view.button, shown && shown->fundType == first.fundType);
        const float w = FundTypeTabWidth;
        // Counts leftwards from the right end: with tabs 196 wide, the first centre is at -118 and
        // the second at -319.
        SetX(tab.node(), -(w * 0.5f) - StripMargin - (w + TabGap) * static_cast<float>(k));
    }

    std::vector<const FundData*> numbers;
    if (shown) {
        fundNumberTabButtonsPool.CloseAll();
        numbers = NumberTabFunds(funds, *shown, GetFundLevel(shown->fundType));
        for (int k = 0; k < Count(numbers); ++k) {
            FundNumberTabButton& tab = fundNumberTabButtonsPool.GetInstance();
            tab.InitButton(*numbers[k]);
            tab.view.exclamationMark->ToggleExlamation(GetClaimableRewardCountInAFund(*numbers[k], false) > 0);
            SetLook(*tab.view.button, numbers[k]->fundNumber == shown->fundNumber);
            const float w = FundNumberTabWidth;
            // Counts rightwards from the left end: with tabs 176 wide, the centres are at 108, 289
            // and so on.
            SetX(tab.node(), w * 0.5f + StripMargin + (w + TabGap) * static_cast<float>(k));
        }
        SetFundNumberTabsContainer(Count(numbers));
        activeTabIndex = shown->fundNumber;
    }
    // A strip of one tab, as the race's, offers no choice: that tab is the fund shown.
    PlaceFundTabStrips(*view_, Count(types) > 1, Count(numbers) > 1);
    if (const auto button = FundsPanelButton::Instance()) button->HandleExclamation();
}

void FundsManager::SetFundNumberTabsContainer(int activeButtonCount) {
    // The flag is used up here, so the strip is resized and scrolled back after the panel opens or
    // a type tab is pressed, while a redraw after a claim leaves the player's scroll position
    // alone. Three tabs give a width of 3 * 181 + 40 = 583.
    if (!view_ || !std::exchange(arrangeNumberTabs, false)) return;
    Node& content = *view_->numberTabs->content;
    content.SetSize(
        {(FundNumberTabWidth + TabGap) * static_cast<float>(activeButtonCount) + 2 * StripMargin, content.Size().y});
    view_->numberTabs->SetHorizontalPosition(0);
    view_->numberTabs->velocity = {-1000, 0};
}

// Counts active tabs because the pool also keeps closed ones, so it must run after
// HandleTabButtons has handed them out.
void FundsManager::ArrangeTypeTabs() {
    if (!view_) return;
    int active = 0;
    for (const auto& tab : fundTypeTabButtonsPool.Objects) {
        if (tab && tab->node().IsActiveSelf()) ++active;
    }
    // Its tabs hang from the right end, so a strip narrower than the page would put them at the left.
    Node& content = *view_->typeTabs->content;
    // Five tabs need 5 * 201 + 40 = 1045; the strip's own width is the least allowed.
    const float width = (FundTypeTabWidth + TabGap) * static_cast<float>(active) + 2 * StripMargin;
    content.SetSize({std::max(width, view_->typeTabs->node().Size().x), content.Size().y});
    // Position 1 is the right end, where the first type tab hangs.
    view_->typeTabs->SetHorizontalPosition(1);
}

}  // namespace qs
