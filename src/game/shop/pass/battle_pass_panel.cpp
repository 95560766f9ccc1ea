#include "game/shop/pass/battle_pass_panel.h"

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/record.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/core/util/ui_tools.h"
#include "game/energy/energy_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/shop/pass/pass_buttons.h"
#include "game/shop/pass/quest_label.h"
#include "game/shop/pass/quest_notifications.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr const char* RewardSource = "battle_pass_reward";
constexpr const char* UnlockSource = "battle_pass_unlock_next_row";
constexpr int StartDialogue = 8, PremiumDialogue = 9;
constexpr float UnlockSectionHeight = 110, ListEndRoom = 40;

/// What advances each kind of quest: an event without an amount, or one with it.
struct QuestEvent {
    QuestType type;
    Event<> GameEvents::* plain = nullptr;
    Event<int> GameEvents::* counted = nullptr;
};

constexpr QuestEvent QuestEvents[] = {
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
    const auto found = std::ranges::find(QuestEvents, type, &QuestEvent::type);
    return found == std::end(QuestEvents) ? nullptr : &*found;
}

int UnlockEra(FeatureType feature) {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(feature);
    return unlock ? unlock->unlockedEraIndex : 0;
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

void ToggleCount(ExclamationMark& mark, int count) { mark.ToggleExlamation(count > 0, count); }

}  // namespace

const PassContent& BattlePassPanel::Content() { return LoadAsset<PassContent>(PassContentPath); }

void BattlePassPanel::Init() {
    heroesUnlockEra = UnlockEra(FeatureType::Heroes);
    const int era = ChapterManager::Instance()->CurrentChapterIndex();
    isExclusiveRewardsEnabled = era >= UnlockEra(FeatureType::Mounts);
    LoadData();

    GameManager& game = *GameManager::Instance();
    if (era >= heroesUnlockEra && game.UsesNormalMetaSystems()) {
        ListenForQuestEvents();
        TrackedQuestsPanel::Instance()->Init();
    }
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
    game.OnQuestCompleted.Add(this, [this](const QuestData&) { HandleTabExclaimations(); });
}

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

void BattlePassPanel::AddXP(int amount) {
    saveData.xpAmount = SaturatingAdd(saveData.xpAmount, amount);
    SetLevel();
    SaveData();
    GameManager::Instance()->OnBattlePassXPAdded.Invoke();
}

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
    const std::vector<RewardData> claimed = qs::ClaimAllClaimable(saveData, Content(), isExclusiveRewardsEnabled);
    std::vector<std::pair<const InventoryItem*, int>> shown;
    for (const RewardData& reward : claimed) {
        if (const InventoryItem* item = ClaimableRewardLabel::GetInventoryItemByRewardType(reward.rewardType))
            shown.emplace_back(item, reward.quantity);
        GiveReward(reward.rewardType, reward.quantity);
    }
    SaveData();
    SetLevel();
    if (claimed.empty()) return;
    if (const auto rewards = RewardsPanel::Instance()) rewards->DisplayRewards(shown);
    GameManager::Instance()->OnBattlePassRewardClaimed.Invoke();
}

void BattlePassPanel::GiveReward(RewardType item, int quantity) {
    if (const std::optional<CurrencyType> currency = PassRewardCurrency(item)) {
        if (*currency == CurrencyType::Energy) {
            EnergyManager::Instance()->AddEnergy(quantity, RewardSource);
        } else {
            CurrencyManager::Instance()->AddCurrency(*currency, quantity, RewardSource);
        }
    }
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

void BattlePassPanel::TakeTracks(bool premium, bool exclusive) {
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
    view_->bothPassesPurchasePanelOpenButton->node().SetActive(!premium && !exclusive && isExclusiveRewardsEnabled);
}

void BattlePassPanel::OpenPanelAndShowNewSeasonOffer() {
    if (GameManager::Instance()->IsRaceGameMode()) return;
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

// Quests

void BattlePassPanel::ListenForQuestEvents() {
    GameManager& game = *GameManager::Instance();
    for (const QuestEvent& entry : QuestEvents) {
        const QuestType type = entry.type;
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
    return entry && entry->plain ? &(GameManager::Instance().Get()->*entry->plain) : nullptr;
}

Event<int>* BattlePassPanel::GetIntEventForQuestType(QuestType questType) const {
    const QuestEvent* entry = FindQuestEvent(questType);
    return entry && entry->counted ? &(GameManager::Instance().Get()->*entry->counted) : nullptr;
}

void BattlePassPanel::ApplyProgressForQuestType(QuestType questType, int progressAmount) {
    if (progressAmount <= 0) return;
    const PassContent& content = Content();
    // Blocks break many times a second in a run; most kinds of quest are not among today's.
    const auto quests = ActiveQuests(saveData, content);
    if (std::ranges::none_of(quests, [questType](const auto& entry) { return entry.second->questType == questType; }))
        return;
    const std::vector<QuestSlot> completed =
        ApplyProgress(saveData, content, questType, progressAmount, EquippedHeroes());
    SaveData();
    GameManager& game = *GameManager::Instance();
    for (const QuestSlot slot : completed) {
        if (const QuestData* quest = QuestAt(slot)) game.OnQuestCompleted.Invoke(*quest);
    }
    game.OnBattlePassQuestProgressChanged.Invoke();
    if (areQuestLabelsPopulated && isPanelOpen) RefreshQuestLabels();
}

int BattlePassPanel::GetSeasonalQuestIndex(const QuestData& quest) const {
    const auto& seasonal = Content().seasonalQuests;
    for (int i = 0; i < Count(seasonal); ++i) {
        if (&seasonal[i] == &quest) return i;
    }
    return -1;
}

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

// The page

void BattlePassPanel::EnsureBuilt() {
    if (view_) return;
    view_ = Instantiate(BuildBattlePassView, *UIManager::Instance()->panelsPanel);
    BattlePassView& view = *view_;
    view.page.close->onClickBound.Add(this, &BattlePassPanel::ClosePanel);
    view.tabs->onSelected.Add(this, [this](int tab) {
        view_->tabs->Select(activeTabIndex);
        ActivateTab(tab);
    });
    view.premiumPassButton->onClickBound.Add(this, &BattlePassPanel::OpenBattlePassPurchasePanel);
    view.exclusivePurchasePanelOpenButton->onClickBound.Add(this,
                                                            &BattlePassPanel::OpenExclusiveBattlePassPurchasePanel);
    view.bothPassesPurchasePanelOpenButton->onClickBound.Add(this, &BattlePassPanel::OpenBothPassesPurchasePanel);
    view.unlockNextRowButton->onClickBound.Add(this, &BattlePassPanel::HandleOnUnlockNextRowButtonClick);
    view.headerSections[2]->SetActive(isExclusiveRewardsEnabled);
    const float columns = isExclusiveRewardsEnabled ? 3 : 2;
    for (const Ref<Node>& section : view.headerSections) section->SetSize({PassRowWidth / columns, section->Size().y});
    PopulateRewardsRow();
    HandlePurchaseButtons();
    ShowTab(activeTabIndex);
}

void BattlePassPanel::PopulateRewardsRow() {
    const auto& track = Content().rewards.rowRewardsDatas;
    Node& content = *view_->rewardsScrollRect->content;
    for (int i = 0; i < Count(track); ++i) {
        RewardsRow& row = Instantiate(BuildRewardsRow, content, RewardLabelType::BattlePass, PassRowWidth);
        if (isExclusiveRewardsEnabled) {
            row.exclusiveSectionTransform->SetActive(true);
            row.ResizeRows(PassRowWidth);
        }
        row.SetRewardsData(track[i]);
        row.levelText->SetText(std::to_string(i + 1));
        row.node().name = fmt::format("Level{}", i + 1);
        rewardsRows.push_back(row);
    }
    SetLevel();
}

void BattlePassPanel::SetLevel() {
    const PassContent& content = Content();
    const PassLevel pass = LevelOf(content.thresholds, saveData.xpAmount);
    if (!view_) return;
    BattlePassView& view = *view_;
    view.levelText->SetText(std::to_string(pass.level));
    view.xpSlider->SetRange(0, static_cast<float>(std::max(pass.needed, 1)));
    view.xpSlider->SetValue(static_cast<float>(pass.remaining));
    view.xpSlider->label->SetText(fmt::format("{}/{}", pass.remaining, pass.needed));

    const auto& track = content.rewards.rowRewardsDatas;
    const auto cellState = [&](const std::string& flags, int row, bool owned) {
        if (IsFlagSet(flags, row)) return RewardState::Claimed;
        return row < pass.level && owned ? RewardState::Claimable : RewardState::Locked;
    };
    for (int i = 0; i < Count(rewardsRows) && i < Count(track); ++i) {
        RewardsRow& row = *rewardsRows[i];
        row.SetState(i < pass.level);
        row.freeRewardLabel->SetState(cellState(saveData.freeFlags, i, true));
        for (int j = 0; j < Count(row.paidRewardLabels) && j < Count(track[i].paidRewards); ++j)
            row.paidRewardLabels[j]->SetState(cellState(saveData.paidFlags, i, saveData.isBattlePassPurchased));
        if (!isExclusiveRewardsEnabled) continue;
        for (int j = 0; j < Count(row.exclusiveRewardLabels) && j < Count(track[i].exclusivePaidRewards); ++j)
            row.exclusiveRewardLabels[j]->SetState(
                cellState(saveData.exclusiveFlags, i, saveData.isExclusivePassPurchased));
    }
    HandleAffordability();
    HandleTabExclaimations();
}

void BattlePassPanel::HandleAffordability() {
    if (!view_) return;
    const PassLevel pass = LevelOf(Content().thresholds, saveData.xpAmount);
    const int rows = Count(rewardsRows);
    const bool isMax = pass.level >= rows || pass.NextLevelPrice() <= 0;
    // The section opens a gap under the last row reached, and the rows beyond it move down.
    const int gapAt = std::min(pass.level, rows);
    for (int i = 0; i < rows; ++i) {
        const float y = (static_cast<float>(i) + 0.5f) * RewardsRow::Height + (i >= gapAt ? UnlockSectionHeight : 0);
        rewardsRows[i]->node().SetAnchoredPosition({0, -y});
    }
    Node& section = *view_->unlockNextRowSection;
    section.SetAnchoredPosition({0, -(static_cast<float>(gapAt) * RewardsRow::Height + UnlockSectionHeight / 2)});
    view_->unlockNextRowButton->SetText(
        isMax ? "MAX" : fmt::format("{} {}", SpriteTag(TextSprite::Gems), pass.NextLevelPrice()));
    view_->unlockNextRowButton->interactable = !isMax;
    Node& content = *view_->rewardsScrollRect->content;
    content.SetSizeDelta(
        {content.SizeDelta().x, RewardsRow::Height * static_cast<float>(rows) + UnlockSectionHeight + ListEndRoom});
}

void BattlePassPanel::HandleTabExclaimations() {
    if (!view_) return;
    ToggleCount(*view_->rewardsButtonExclamationMark, GetClaimableRewardCount());
    ToggleCount(*view_->questsButtonExclamationMark, GetClaimableQuestCount());
}

void BattlePassPanel::OpenPanel(int tabIndex) {
    if (GameManager::Instance()->IsRaceGameMode()) return;
    EnsureBuilt();
    view_->page.Show();
    isPanelOpen = true;
    ActivateTab(tabIndex);
    if (activeTabIndex == QuestsTab) {
        PopulateQuestLabels();
        RefreshQuestLabels();
    }
    SetLevel();
    modal_.Enter({});
    ResetScrollRects();
    HandleTimerTexts();
    GameManager::Instance()->OnSecondsTick.Add(this, &BattlePassPanel::HandleTimerTexts);
}

void BattlePassPanel::ClosePanel() {
    if (!isPanelOpen) return;
    view_->page.Hide();
    isPanelOpen = false;
    modal_.Leave();
    GameManager::Instance()->OnSecondsTick.Remove(this, &BattlePassPanel::HandleTimerTexts);
}

void BattlePassPanel::ActivateTab(int tabIndex) {
    if (tabIndex != RewardsTab && tabIndex != QuestsTab) return;
    if (tabIndex == QuestsTab) {
        PopulateQuestLabels();
        RefreshQuestLabels();
    }
    if (tabIndex == activeTabIndex) return;
    activeTabIndex = tabIndex;
    if (view_) ShowTab(tabIndex);
}

// The tab shown fades in and its button widens; the other fades out and narrows.
void BattlePassPanel::ShowTab(int tabIndex) {
    constexpr float FadeSeconds = 0.2f, ButtonSeconds = 0.25f, ActiveWidth = 340, InactiveWidth = 230;
    view_->tabs->Select(tabIndex);
    const Ref<Node> contents[] = {view_->rewardsTab, view_->questsTab};
    for (int tab = 0; tab < Count(contents); ++tab) {
        const bool shown = tab == tabIndex;
        Node& content = *contents[tab];
        const Ref<CanvasGroup> group = content.Get<CanvasGroup>();
        Tween::KillAll(group);
        if (shown) {
            content.SetActive(true);
            Extentions::FadeCanvasIn(group, FadeSeconds);
        } else if (content.IsActiveSelf()) {
            Extentions::FadeCanvasOut(group, FadeSeconds, {content, [&content] { content.SetActive(false); }});
        }
        Node& button = view_->tabs->buttons[tab]->node();
        Tween::SizeDelta(button, {shown ? ActiveWidth : InactiveWidth, button.SizeDelta().y}, ButtonSeconds)
            .SetEase(Ease::OutBack);
    }
}

void BattlePassPanel::ResetScrollRects() {
    view_->questsScrollRect->ScrollToTop();
    ScrollView& rewards = *view_->rewardsScrollRect;
    rewards.ScrollToTop();
    // Opens at the next level's row when it lies well down the list.
    const float viewport = rewards.node().Size().y;
    const float target =
        -view_->unlockNextRowSection->AnchoredPosition().y - viewport * 0.5f + UnlockSectionHeight * 0.5f;
    if (target <= 300) return;
    const float range = std::max(rewards.content->Size().y - viewport, 1.f);
    const float seconds = std::clamp(target * 0.8f / 1000, 0.5f, 1.2f);
    Tween::Value(rewards, 1, 1 - std::min(target / range, 1.f), seconds, [&rewards](float position) {
        rewards.SetVerticalPosition(position);
    }).SetEase(Ease::OutQuad);
}

void BattlePassPanel::HandleTimerTexts() {
    if (!view_) return;
    view_->dailyRefreshText->SetText("New in " +
                                     Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));
    view_->seasonEndsInText->SetText(SpriteTag(TextSprite::Clock) + " Season ends in " +
                                     Extentions::ToStringTime(TimeManager::GetRemainingSeconsToEndOfTheMonth()));
}

void BattlePassPanel::PopulateQuestLabels() {
    if (std::exchange(areQuestLabelsPopulated, true)) return;
    EnsureBuilt();
    Node& list = *view_->questsScrollRect->content;
    for (int p = 0; p < Count(saveData.dailyQuestIndexes); ++p) {
        QuestLabel& label = Instantiate(BuildQuestLabel, list, false);
        label.node().name = fmt::format("DailyQuest{}", p);
        label.Init({QuestFrequency::Daily, p});
        dailyQuestLabels.push_back(label);
    }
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
        for (int k = 0; k < Count(placed); ++k) placed[k]->node().SetSiblingIndex(first + k);
    }
}

void BattlePassPanel::LaunchXPImages(const Node& from) {
    if (!view_) return;
    Node& layer = *view_->page.root;
    const Vec3 target = view_->xpSlider->node().Position();
    const int count = Random::Range(7, 9);
    for (int i = 0; i < count; ++i) {
        Image& xp = kit::Icon(layer, "season_pass", At::Size(44, 44));
        xp.raycastTarget = false;
        Node& image = xp.node();
        image.SetPosition(from.Position());
        const Vec3 scatter = from.Position() + Vec3(Random::Range(-50.f, 50.f), Random::Range(-50.f, 50.f), 0);
        Sequence(image)
            .Append(Tween::Move(image, scatter, Random::Range(0.3f, 0.4f)))
            .Append(Tween::Move(image, target, Random::Range(0.3f, 0.5f)).SetEase(Ease::InBack))
            .AppendCallback(image, [&image] { image.Destroy(); });
    }
}

// The tutorial

Task BattlePassPanel::OnboardBattlePass() {
    co_await EndOfFrame();
    Prefs::SetInt(NewSeasonShownKey, 1);
    co_await DialogueManager::Instance()->Play(StartDialogue);
    const auto button = BattlePassPanelOpenButton::Instance();
    if (!button || !button->node().IsActive()) co_return;
    co_await GuideTo(button->OpenButton(), [this] { return isPanelOpen; });
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    co_await DialogueManager::Instance()->Play(PremiumDialogue);
    co_await GuideTo(view_->premiumPassButton);
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    Prefs::SetInt(OnboardingSaveKey, 1);
}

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
