/*
 * Keeps the blessings' saved record and turns it into bonuses on weapons, troops and income.
 * `Init` works out the card perks before it loads, because both filling in missing entries and the
 * daily reset take the free flag from them. It then reapplies the bonuses still running and
 * listens for card purchases. Later changes come from activations, purchases and the tutorial, and
 * each path saves the record once it has changed it. The panel exists only after its first
 * opening, so code that may run earlier checks `panel_`.
 */
#include "game/progression/blessings/blessing_manager.h"

#include "engine/async/wait.h"
#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/scoped_record.h"
#include "game/progression/blessings/blessing_label.h"
#include "game/progression/blessings/blessing_panel_button.h"
#include "game/progression/blessings/blessings_panel.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr int IntroductionDialogue = 13, StartDialogue = 14, EndDialogue = 15;

// Merges one active card into the perks, both at start and on a purchase. Values are assigned, not
// added, so merging the same card twice changes nothing. A premium Blessing card matches neither
// branch and leaves the perks as they are.
void AddCard(BlessingCardPerks& perks, PreviligeCardType card, PreviligeCardRarity rarity) {
    const GameConfig& config = Config();
    if (card == PreviligeCardType::Blessing && rarity == PreviligeCardRarity::Basic) {
        perks.isFreeAvailable = true;
        perks.experiencePerActivation = 1 + config.basicBlessingCardData.blessingXPFillRateIncrement;
        perks.blessingCardDiscountPercent = config.basicBlessingCardData.blessingGemCostReductionPercent;
    } else if (card == PreviligeCardType::Skarvens) {
        perks.hasSkarvensCard = true;
        // Premium sticks once it has been seen, and the data is picked after this line. Merging
        // Basic after Premium therefore keeps the premium discount, whatever the order of the
        // calls.
        perks.isSkarvensPremium |= rarity == PreviligeCardRarity::Premium;
        const auto& data = perks.isSkarvensPremium ? config.premiumSkarvensCardData : config.basicSkarvensCardData;
        perks.skarvensCardDiscountPercent = data.blessingGemCostReductionPercent;
    }
}

BlessingCardPerks ActiveCardPerks() {
    BlessingCardPerks perks;
    for (const auto card : {PreviligeCardType::Blessing, PreviligeCardType::Skarvens}) {
        for (const auto rarity : {PreviligeCardRarity::Basic, PreviligeCardRarity::Premium}) {
            if (PrivelageCardsManager::IsCardActive(card, rarity)) AddCard(perks, card, rarity);
        }
    }
    return perks;
}

// True at one exact point: the unlocking era with exactly `LevelsBeforeUnlock` levels played, so 2
// passes but 1 and 3 do not. The panel button asks the wider question of whether that point has
// been reached.
bool IsUnlockLevel() {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Blessings);
    return unlock && unlock->unlockedEraIndex == ChapterManager::Instance()->CurrentChapterIndex() &&
           LevelManager::Instance()->GetWorldPlayedLevelCount() == BlessingManager::LevelsBeforeUnlock;
}

}  // namespace

void BlessingManager::Init() {
    if (UsesNormalMetaSystems(CurrentGameMode())) perks_ = ActiveCardPerks();
    LoadBlessingsData();
    for (const BlessingData& data : AllBlessings()) {
        // Runs in every game mode, so a blessing still inside its window works even where the
        // cards and the tutorial are left out. Expired ones are skipped and leave their
        // multipliers untouched.
        if (GetRemainingLevelsForBlessing(data.blessingType) > 0) GiveBlessingBonus(data);
    }
    if (!UsesNormalMetaSystems(CurrentGameMode())) return;
    if (IsUnlockLevel()) OnboardBlessingsMechanic();
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Add(this,
                                                             &BlessingManager::HandleOnPreviligeCardOfferActivated);
}

// A first run starts from an empty record dated today, which `AppendMissing` then fills with one
// entry per type. Only a daily reset is written back here; entries that were merely appended stay
// in memory until the next save.
void BlessingManager::LoadBlessingsData() {
    const std::string today = ServerToday();
    blessingsSaveData = TryLoadScopedRecord<BlessingsSaveData>(BLESSINGS_SAVE_DATA_KEY)
                            .value_or(BlessingsSaveData{.lastResetDate = today});
    blessingsSaveData.AppendMissing(perks_.isFreeAvailable);
    if (blessingsSaveData.ResetIfNewDay(today, perks_.isFreeAvailable)) SaveBlessingsData();
}

void BlessingManager::SaveBlessingsData() const { SaveScopedRecord(BLESSINGS_SAVE_DATA_KEY, blessingsSaveData); }

// The search result is dereferenced without a check, which holds only because the line before
// guarantees an entry for each type. Once all are present nothing more is appended, so the
// returned reference stays valid through later calls.
BlessingSaveData& BlessingManager::GetBlessingSaveData(BlessingType type) {
    blessingsSaveData.AppendMissing(perks_.isFreeAvailable);  // it may be asked before `Init`
    return *std::ranges::find(blessingsSaveData.blessings, type, &BlessingSaveData::blessingType);
}

int BlessingManager::GetRemainingLevelsForBlessing(BlessingType type) {
    return GetBlessingSaveData(type).RemainingLevels(LevelManager::Instance()->levelNo);
}

int BlessingManager::GetBlessingLevel(const BlessingData& data) {
    return data.LevelOf(GetBlessingSaveData(data.blessingType).blessingProgression);
}

void BlessingManager::OpenPanel() {
    if (!panel_) panel_ = Instantiate(BuildBlessingsPanel, *UIManager::Instance()->panelsPanel);
    panel_->Open();
}

void BlessingManager::ClosePanel() {
    if (panel_) panel_->Close();
}

bool BlessingManager::IsPanelOpen() const { return panel_ && panel_->IsOpen(); }

// The record must change before the bonus is given, as the bonus is worked out from the level that
// the new experience reaches. The event goes out last, so the lights on the panel button read the
// finished state.
void BlessingManager::ActivateBlessing(const BlessingData& data) {
    BlessingSaveData& save = GetBlessingSaveData(data.blessingType);
    Activate(data, save, LevelManager::Instance()->levelNo, perks_.experiencePerActivation);
    SaveBlessingsData();
    GiveBlessingBonus(data);
    if (panel_) panel_->LabelOf(data.blessingType).UpdateLabel();

    Analytics::Event("blessing_activated", AnalyticsLevel(),
                     {{"blessing_type", std::string(EnumName(data.blessingType))},
                      {"total_progression", save.blessingProgression},
                      {"blessing_level", GetBlessingLevel(data)},
                      {"daily_activation_count", save.dailyActivatedCount},
                      {"era_index", ChapterManager::Instance()->CurrentChapterIndex()}});
    TheEvents<ProgressionEvents>().OnBlessingActivated.Invoke();
}

// The stored percentage becomes a factor: a value of 20 gives 20 / 100 + 1 = 1.2. Troops use the
// plain value as a count instead. Each field is overwritten rather than multiplied, so giving the
// same bonus again does not stack, and it is set before the call that follows it.
void BlessingManager::GiveBlessingBonus(const BlessingData& data) {
    const int value = data.ValueAt(GetBlessingLevel(data));
    const float factor = static_cast<float>(value) / 100 + 1;
    TroopManager& troops = *TroopManager::Instance();
    switch (data.blessingType) {
        case BlessingType::AddDamage:
            WeaponStack::Instance()->blessingDamageMultiplier = factor;
            return troops.SetDamage(true);
        case BlessingType::AddTroop: troops.blessingTroopCount = value; return troops.InitializeInitialTroops();
        case BlessingType::AddIncome:
            CurrencyManager::Instance()->blessingIncomeMultiplier = factor;
            CurrencyManager::Instance()->HandleBaseIncome();
            return IncrementalManager::Instance()->HandleValueTexts(IncrementalManager::IncomeIndex);
    }
}

void BlessingManager::HandleOnPreviligeCardOfferActivated(PreviligeCardType cardType, PreviligeCardRarity rarity) {
    AddCard(perks_, cardType, rarity);
    if (cardType == PreviligeCardType::Blessing && rarity == PreviligeCardRarity::Basic) {
        // Entries already in the record keep their old free flag until the next daily reset, so
        // the card's benefit is written into them now to count today.
        GrantFreeActivations();
        SaveBlessingsData();
    }
    if (panel_) panel_->ShowPrices();
}

// The flag matters only while a blessing's daily count is 0; after that `OfferFor` no longer looks
// at it.
void BlessingManager::GrantFreeActivations() {
    for (BlessingSaveData& save : blessingsSaveData.blessings) save.isFreeAvailable = true;
}

void BlessingManager::IntroduceMechanic() {
    if (UsesNormalMetaSystems(CurrentGameMode())) DialogueManager::Instance()->StartDialogue(IntroductionDialogue);
}

void BlessingManager::OnboardBlessingsMechanic() {
    if (!UsesNormalMetaSystems(CurrentGameMode()) || GameplaySaveScopeStorage::GetInt(OnboardingSaveKey) == 1) return;
    StartRoutine(Onboard());
}

Task BlessingManager::Onboard() {
    // Comes before the panel is opened, so that inactive blessings not yet used today are offered
    // free during the tutorial.
    GrantFreeActivations();
    co_await DialogueManager::Instance()->Play(StartDialogue);
    // Waiting for the panel to be open also guarantees that `panel_` is set for the steps below.
    co_await GuideTo(BlessingPanelButton::Instance()->button, [this] { return IsPanelOpen(); });
    co_await Seconds(0.3f);

    for (const Ref<BlessingLabel> label : panel_->Labels()) {
        if (label->CanUseActivateButton()) co_await GuideTo(label->ActivateButton());
        // Stored from the first label onwards, not at the end, so a tutorial broken off after that
        // does not start again.
        GameplaySaveScopeStorage::SetInt(OnboardingSaveKey, 1);
    }
    // The gifts do not count towards the day.
    for (BlessingSaveData& save : blessingsSaveData.blessings) save.dailyActivatedCount = 0;
    // With the count back at 0 and the free flag still set, a blessing is offered free again once
    // its levels run out, until a daily reset sets the flag from the perks.
    SaveBlessingsData();

    co_await GuideTo(panel_->CloseButton());
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    DialogueManager::Instance()->StartDialogue(EndDialogue);
}

void BuildBlessings(Node& root) {
    root.AddChild("BlessingManager").Add<BlessingManager>();
    BuildBlessingPanelButton(*UIManager::Instance()->rightPreGameStack);
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::DeviceOnly(BlessingManager::BLESSINGS_SAVE_DATA_KEY),
    SavedKey::DeviceOnly(BlessingManager::OnboardingSaveKey),
};

}  // namespace

}  // namespace qs
