/*
 * Holds the pass's saved record and the operations that change its experience, owned tracks and
 * claimed rewards. Init settles the record against the server's date before it hooks the handlers
 * that read it. A change then edits saveData, redraws and stores it, and fires its event on the
 * game manager last, so listeners find the new state in place. The rules for levels, seasons and
 * claims sit in free functions that take the record and the pass's table. The page may not exist
 * yet when any of this runs, since it is built on the first opening.
 */
#include "game/shop/pass/battle_pass_panel.h"

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "game/core/asset_kinds.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/pass/pass_buttons.h"
#include "game/shop/pass/pass_rules.h"
#include "game/shop/pass/quest_notifications.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/shop/shop_hooks.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/shop/tracks/track_reward_items.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<PassContent>(PassContentPath)};

namespace {

constexpr const char* RewardSource = "battle_pass_reward";
constexpr const char* UnlockSource = "battle_pass_unlock_next_row";

// A feature without an unlock entry counts as open from era 0, so the era comparisons in Init pass
// for it. ArePassButtonsShown reads the same kind of entry but hides the buttons when it is
// missing.
int UnlockEra(FeatureType feature) {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(feature);
    return unlock ? unlock->unlockedEraIndex : 0;
}

}  // namespace

const PassContent& BattlePassPanel::Content() { return LoadAsset<PassContent>(PassContentPath); }

void BattlePassPanel::Init() {
    heroesUnlockEra = UnlockEra(FeatureType::Heroes);
    const int era = CurrentEraIndex();
    isExclusiveRewardsEnabled = era >= UnlockEra(FeatureType::Mounts);
    LoadData();

    GameManager& game = *GameManager::Instance();
    if (era >= heroesUnlockEra && game.UsesNormalMetaSystems()) {
        ListenForQuestEvents();
        TrackedQuestsPanel::Instance()->Init();
    }
    // Exactly one played level in the unlocking era: with none or two the tutorial does not start,
    // whatever the saved flag says.
    if (era == heroesUnlockEra && LevelManager::Instance()->GetWorldPlayedLevelCount() == 1) {
        if (!game.UsesNormalMetaSystems()) {
            // Only the normal game teaches the pass.
        } else if (Prefs::GetInt(OnboardingSaveKey) == 1) {
            Log::Info("Battle Pass already onboarded.");
        } else {
            StartRoutine(OnboardBattlePass());
        }
    }

    game.OnCurrencyCountChanged.Add(this, &BattlePassPanel::HandleAffordability);
    for (Event<>* event : {&game.OnQuestRewardClaimed, &game.OnBattlePassXPAdded, &game.OnBattlePassRewardClaimed,
                           &game.OnBattlePassPurchased, &game.OnExclusivePassPurchased})
        event->Add(this, &BattlePassPanel::HandleTabExclaimations);
    game.OnQuestCompleted.Add(this, [this](const QuestData&, int) { HandleTabExclaimations(); });
}

// SettleSeason receives the optional itself, since there may be no saved record. The dereference
// after it relies on a record being there by then, whether loaded or begun afresh.
void BattlePassPanel::LoadData() {
    std::optional<BattlePassSaveData> record = TryLoadRecord<BattlePassSaveData>(SaveKey);
    const SeasonChange change = SettleSeason(record, Content(), TimeManager::GetCurrentServerDateTime());
    saveData = std::move(*record);
    if (change == SeasonChange::NewSeason) {
        TrackedQuestsPanel::ClearSavedTrackedQuests();
        Prefs::SetInt(NewSeasonShownKey, 0);
    }
    SaveData();
}

// Only the settling at the start of a scene moves the date, so that a scene begun before midnight and saved after it
// still draws the next day's quests.
void BattlePassPanel::SaveData() const { SaveRecord(SaveKey, saveData); }

int BattlePassPanel::Level() const { return LevelOf(Content().thresholds, saveData.xpAmount).level; }

// The sum stops at the largest int instead of wrapping round to a negative total. The event goes
// last so that the marks it refreshes are counted from the new total. ClaimQuestReward also relies
// on the save here to store its claim.
void BattlePassPanel::AddXP(int amount) {
    saveData.xpAmount = SaturatingAdd(saveData.xpAmount, amount);
    SetLevel();
    SaveData();
    GameManager::Instance()->OnBattlePassXPAdded.Invoke();
}

// The price in gems is the experience still missing, so the same number is spent and then added.
// Lacking 30 points costs 30 gems and adds 30 points; exactly 30 gems are enough, while 29 spend
// nothing and queue the top-up offer.
void BattlePassPanel::HandleOnUnlockNextRowButtonClick() {
    const int price = LevelOf(Content().thresholds, saveData.xpAmount).NextLevelPrice();
    if (price <= 0) return;
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (currencies.GetCurrencyCount(CurrencyType::Gems) < price) {
        PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::GemTopUpOffers);
        return;
    }
    currencies.SpendCurrency(CurrencyType::Gems, price, UnlockSource);
    AddXP(price);
}

void BattlePassPanel::ClaimAllClaimable() {
    // The free function marks the cells as claimed in saveData and hands back what they hold. The
    // qs:: is needed because the member of the same name would be found first.
    const std::vector<RewardData> claimed = qs::ClaimAllClaimable(saveData, Content(), isExclusiveRewardsEnabled);
    std::vector<GrantedItem> shown;
    for (const RewardData& reward : claimed) {
        // A reward that maps to no item is left out of the display, yet still goes to GiveReward,
        // which reports it without granting anything.
        if (const std::optional<GrantedItem> item = TrackRewardItem(reward)) shown.push_back(*item);
        GiveReward(reward.rewardType, reward.quantity);
    }
    SaveData();
    SetLevel();
    if (claimed.empty()) return;
    if (const auto rewards = RewardsPanel::Instance()) rewards->DisplayRewards(shown);
    GameManager::Instance()->OnBattlePassRewardClaimed.Invoke();
}

// The grant needs both a matching item and a kind that PassPaysReward accepts. The analytics event
// goes out either way, with level 0 when there is no level manager.
void BattlePassPanel::GiveReward(RewardType item, int quantity) {
    if (const std::optional<GrantedItem> granted = TrackRewardItem({item, quantity}); granted && PassPaysReward(item))
        Grants::Give(*granted, RewardSource);
    const auto levels = LevelManager::Instance();
    Analytics::Event("battle_pass_reward_claimed", levels ? levels->levelNo : 0,
                     {{"reward_type", EnumName(item)}, {"quantity", quantity}});
}

// The tracks

void BattlePassPanel::OpenBattlePassPurchasePanel() {
    PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::BattlePassPremium);
}

void BattlePassPanel::OpenExclusiveBattlePassPurchasePanel() {
    PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::SkarvensPassExclusive);
}

void BattlePassPanel::OpenBothPassesPurchasePanel() {
    PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::SkarvensPassBundle);
}

void BattlePassPanel::ActivateBattlePass() { TakeTracks(true, false); }
void BattlePassPanel::ActivateExclusiveBattlePass() { TakeTracks(false, true); }
void BattlePassPanel::ActivateBothPasses() { TakeTracks(true, true); }

// Closes the popup on show, then adds the requested tracks that are not owned yet. If both are
// requested while premium is owned, newPremium is false and newExclusive true, so just
// OnExclusivePassPurchased fires. The flags are set with |=, so a false argument cannot take away
// an owned track.
void BattlePassPanel::TakeTracks(bool premium, bool exclusive) {
    // Worked out before the flags change; afterwards a fresh purchase would look like one already
    // owned.
    const bool newPremium = premium && !saveData.isBattlePassPurchased;
    const bool newExclusive = exclusive && !saveData.isExclusivePassPurchased;
    if (const Ref<PopupOffer> shown = PopupOfferManager::Instance()->currentPopup) shown->ClosePopup();
    if (!newPremium && !newExclusive) return;
    saveData.isBattlePassPurchased |= premium;
    saveData.isExclusivePassPurchased |= exclusive;
    HandlePurchaseButtons();
    SetLevel();
    SaveData();
    GameManager& game = *GameManager::Instance();
    if (newPremium) {
        RefreshQuestLabels();
        if (const auto heroes = HeroesPanel::Instance()) {
            heroes->haveBattlePass = true;
            heroes->CheckSecondSlotHaveBattlePass();
        }
        game.OnBattlePassPurchased.Invoke();
    }
    if (newExclusive) game.OnExclusivePassPurchased.Invoke();
}

void BattlePassPanel::HandlePurchaseButtons() {
    if (!view_) return;
    const bool premium = saveData.isBattlePassPurchased, exclusive = saveData.isExclusivePassPurchased;
    // The premium button stays, for the tutorial points at it; once the track is taken it only says so.
    view_->premiumPassButton->SetText(premium ? "Owned" : "Premium");
    view_->premiumPassButton->SetColor(premium ? Theme::Green : Theme::Gold);
    view_->exclusivePurchasePanelOpenButton->node().SetActive(!exclusive && isExclusiveRewardsEnabled);
    // The bundle goes as soon as either track is owned, while the exclusive button above stays for
    // an owner of premium alone.
    view_->bothPassesPurchasePanelOpenButton->node().SetActive(!premium && !exclusive && isExclusiveRewardsEnabled);
}

void BattlePassPanel::OpenPanelAndShowNewSeasonOffer() {
    // Needed here as well as in OpenPanel: without it the page would stay shut in a race, but the
    // offer would still be queued.
    if (InRaceMode()) return;
    OpenPanel(RewardsTab);
    if (saveData.isBattlePassPurchased || saveData.isExclusivePassPurchased) return;
    if (isExclusiveRewardsEnabled) {
        OpenBothPassesPurchasePanel();
    } else {
        OpenBattlePassPurchasePanel();
    }
}

std::vector<RewardData> BattlePassPanel::GetTotalPaidRewardsCount() const {
    return TotalRewards(Content().rewards, true, false);
}

std::vector<RewardData> BattlePassPanel::GetTotalExclusivePaidRewardsCount() const {
    return TotalRewards(Content().rewards, false, true);
}

std::vector<RewardData> BattlePassPanel::GetTotalExclusiveAndPaidRewardsCount() const {
    return TotalRewards(Content().rewards, true, true);
}

int BattlePassPanel::GetClaimableRewardCount() const {
    return ClaimableRewardCount(saveData, Content(), isExclusiveRewardsEnabled);
}

int BattlePassPanel::GetClaimableQuestCount() const { return ClaimableQuestCount(saveData, Content()); }

// The buttons come last, because BuildPassButtons binds to the tracked quests' panel added here.
// The UI manager and its pre-game panel must already exist.
void BuildSeasonPass(Node& root) {
    root.AddChild("BattlePassPanel").Add<BattlePassPanel>();
    root.AddChild("TrackedQuestsPanel").Add<TrackedQuestsPanel>();
    root.AddChild("QuestNotificationManager").Add<QuestNotificationManager>();
    BuildPassButtons(*UIManager::Instance()->preGamePanel);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"BattlePassData", BattlePassPanel::SaveKey, ""}),
    SavedKey::Carried({"SkarvensPassOnboarded", BattlePassPanel::OnboardingSaveKey, 0, CloudWritePolicy::ExistingOnly}),
    SavedKey::Carried(
        {"SkarvensPassNewSeasonShown", BattlePassPanel::NewSeasonShownKey, 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
