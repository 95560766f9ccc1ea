/*
 * Runs prestige: it counts levels played since the last one, trades prestige points for tokens,
 * and turns bought upgrades into a market tier and gameplay effects. Init loads the saved record,
 * gives it to the list, then refreshes texts, tier and effects before subscribing to game events.
 * A bought upgrade comes back as an event that recomputes the tier and its locks and reapplies the
 * effects. Pressing the prestige button leads through the confirmation popup to MakePrestige,
 * which saves, pays out, clears the run and reloads the scene. BuildPrestige creates the view and
 * the manager and joins their buttons.
 */
#include "game/progression/prestige/prestige_manager.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/util/arithmetic.h"
#include "game/energy/energy_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/scoped_record.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/run_keys.h"
#include "game/progression/prestige/market_tier_section.h"
#include "game/progression/prestige/prestige_layout.h"
#include "game/progression/prestige/prestige_panel_button.h"
#include "game/progression/prestige/prestige_tier_unlocks_panel.h"
#include "game/progression/prestige/prestige_tutorial.h"
#include "game/progression/prestige/prestige_unlocks_panel.h"
#include "game/progression/upgrades/special_upgrades_prompt_panel.h"
#include "game/progression/upgrades/upgrade_list.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/wall/level_end.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/shop/cards/monthly_card_button.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

/// Time to watch the wall being rebuilt.
constexpr float ReloadDelay = 5;

int PrestigePoints() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::PrestigePoint); }
int EraIndex() { return ChapterManager::Instance()->CurrentChapterIndex(); }
bool HasCard(PreviligeCardType type) { return PrivelageCardsManager::IsCardActive(type); }

/// The card's share of the points is shown apart.
std::string ConfirmationRewardText(int points) {
    const std::string token = SpriteTag(TextSprite::PrestigeToken);
    if (!HasCard(PreviligeCardType::Prestige)) return fmt::format("{} {}", points, token);
    const auto [own, bonus] =
        Extentions::GetOriginalsFromFinal(points, Config().basicPrestigeCardData.prestigeRewardsBonusPercent);
    return fmt::format("{} <color=green>+ {}</color> {}", own, bonus, token);
}

/// The scene still holds the old balances and levels: a purchase or a run now would save them over the reset.
void WithdrawInterface() {
    const UIManager& ui = *UIManager::Instance();
    // The clear box catches input at once, while the fade takes 0.3 seconds.
    kit::Named("PrestigeBlocker", kit::Box(ui.overlayPanel, Color::Clear)).raycastTarget = true;
    Tween::Fade(ui.uiCanvasGroup, 0, 0.3f);
}

}  // namespace

PrestigeManager::PrestigeManager(const PrestigeView& view, PrestigePanelButton& openButton)
    : view_(std::make_unique<PrestigeView>(view)), prestigePanelOpenButton(openButton) {}

// Defined where PrestigeView is complete, because view_ is a unique_ptr and deleting through it
// needs the full type.
PrestigeManager::~PrestigeManager() = default;

void PrestigeManager::Init() {
    neededLevelsPerPrestige = Config().neededLevelsPerPrestige;
    provider_ = LoadScopedRecord<PrestigeUpgradesDataProvider>(SaveKey);
    prestigeLevel = GameplaySaveScopeStorage::GetInt(PrestigeLevelKey);
    lastPrestigeLevel = GameplaySaveScopeStorage::GetInt(LastPrestigeLevelKey);
    // The list takes its levels from the record, so loading the record comes first; the effects
    // applied below read those levels from the list's buttons.
    view_->list->Load(Config().prestigeUpgradeDatas.Rows(), provider_.upgradeLevelFlags);

    SetTexts();
    UpdatePrestigeTokensToBeEarnedText();
    // Passing true sets the tier without announcing it, since restoring a saved tier is no
    // promotion.
    RefreshMarketTier(true);
    ApplyAllUpgradeEffects();
    if (auto* tutorial = node().Require<PrestigeTutorial>()) tutorial->Init();
    // Subscribed last, so no game event reaches a handler before the levels and the tier are in
    // place.
    Subscribe();
}

void PrestigeManager::Subscribe() {
    GameManager& game = *GameManager::Instance();
    game.OnCurrencyCountChanged.Add(this, &PrestigeManager::HandleAffordability);
    game.OnLevelStarted.Add(this, &PrestigeManager::HandleOnLevelStarted);
    game.OnSpecialUpgradeLeveledUp.Add(this, &PrestigeManager::HandleOnSpecialUpgradeLeveledUp);
    game.OnPriviligeCardPurchased.Add(this, &PrestigeManager::HandleOnPreviligeCardActivated);
    game.OnUpgradePromtPanelClosed.Add(view_->tierSection, &MarketTierSection::ReturnHome);
    game.OnUpgradePromtPanelOpened.Add(this, [this](const UpgradeData& upgrade) {
        if (upgrade.currencyType != CurrencyType::PrestigeToken) return;
        view_->tierSection->VisitPrompt(SpecialUpgradesPromptPanel::Instance()->node());
    });
}

void PrestigeManager::SaveData() {
    view_->list->StoreLevels(provider_.upgradeLevelFlags);
    // The next Init starts the count-up from this amount, so it has to be the balance at the time
    // of saving.
    provider_.previousPrestigeTokensAmount = PrestigePoints();
    GameplaySaveScopeStorage::SetInt(PrestigeLevelKey, prestigeLevel);
    SaveScopedRecord(SaveKey, provider_);
    GameplaySaveScopeStorage::SetInt(LastPrestigeLevelKey, lastPrestigeLevel);
}

void PrestigeManager::HandleOnLevelStarted() {
    SaveData();
    SetTexts();
}

void PrestigeManager::HandleOnPreviligeCardActivated(PreviligeCardType type, PreviligeCardRarity) {
    if (type != PreviligeCardType::Prestige) return;
    neededLevelsPerPrestige -= Config().basicPrestigeCardData.neededLevelsPerPrestigeReduction;
    SetTexts();
    OpenButton().HandleProgressSlider();
}

// The prestige

int PrestigeManager::GetLevelsSincePrestige() const {
    // Subtracting in double keeps extreme level numbers from overflowing int before they are
    // clamped. With level 57 and a last prestige at 40 the result is 17.
    return SaturateToInt(static_cast<double>(LevelManager::Instance()->levelNo) - lastPrestigeLevel);
}

int PrestigeManager::GetRemainingLevelsCountForPrestige() const {
    // Goes below zero once more levels than needed are played: 20 needed and 23 played give -3.
    // Callers therefore test for <= 0 or > 0, not for equality.
    return SaturateToInt(static_cast<double>(neededLevelsPerPrestige) - GetLevelsSincePrestige());
}

bool PrestigeManager::IsPrestigeAvailable() const {
    // Outside race mode this stays false in the first era, index 0, whatever the level count.
    return (InRaceMode() || EraIndex() > 0) && GetRemainingLevelsCountForPrestige() <= 0;
}

void PrestigeManager::HandleMakePrestigeButton() {
    const int remaining = GetRemainingLevelsCountForPrestige();
    if (remaining > 0) return Toast(fmt::format("You need to play {} more levels to make a prestige!", remaining));
    ToggleConfirmationPanel(true);
}

void PrestigeManager::MakePrestige() {
    // exchange returns the old flag and sets it in one step, so a second press during the reload
    // delay pays nothing more.
    if (std::exchange(hasPrestiged_, true)) return;
    // Sent before anything changes, so the event carries the level and points held going into this
    // prestige.
    Analytics::Event("prestige_made", AnalyticsLevel(),
                     {{"prestige_level", prestigeLevel},
                      {"era_index", EraIndex() + 1},
                      {"gained_prestige_tokens", PrestigePoints()}});
    ToggleConfirmationPanel(false);
    ClosePanel();
    WithdrawInterface();
    LevelEnd::Instance()->ResetLevelEnd();

    // Both values move before OnPrestigeMade and SaveData, so listeners and the saved record see
    // the new level and a count restarting from the current level.
    prestigeLevel = SaturatingAdd(prestigeLevel, 1);
    lastPrestigeLevel = LevelManager::Instance()->levelNo;
    GameManager::Instance()->OnPrestigeMade.Invoke();
    SaveData();
    PayOut();

    // The stored balances are reset after PayOut, which still reads the prestige points it
    // converts.
    GameplaySaveScopeStorage::SetInt("MoneyCount", GetStartMoneyAmount());
    Prefs::SetInt("PrestigeOnboardingCompleted", 1);
    GameplaySaveScopeStorage::DeleteKey("PrestigePointCount");
    DeleteRunKeys(GameplaySaveScope::ActiveGameplay);
    // The upload follows the writes and deletions above, so the cloud copy holds the state after
    // the reset.
    Slot<CloudStorage>().Save();
    SceneController::Instance()->RetryScene(ReloadDelay);
    OpenButton().SetPrestigeAvailableIndicators(IsPrestigeAvailable());
}

// The cards are tested separately: Prestige brings its energy and Diamond its diamonds, and with
// both active one prestige grants both.
void PrestigeManager::PayOut() {
    const GameConfig& config = Config();
    int tokenMultiplier = 1;
    if (HasCard(PreviligeCardType::Prestige)) {
        const PrestigeCardData& card = config.basicPrestigeCardData;
        tokenMultiplier = Extentions::IncreaseByPercentage(1, static_cast<double>(card.prestigeRewardsBonusPercent));
        EnergyManager::Instance()->AddEnergy(card.energyBonusPerPrestige, "prestige_card_energy_per_prestige_bonus");
    }
    const int tokens = SaturateToInt(static_cast<double>(PrestigePoints()) * tokenMultiplier);
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.AddCurrency(CurrencyType::PrestigeToken, tokens, "prestige");
    PrestigeUnlocksPanel::SavePrestigeUnlocksData(true, tokens);
    if (HasCard(PreviligeCardType::Diamond)) {
        currencies.AddCurrency(CurrencyType::Diamonds, config.basicDiamondCardData.diamondBonusPerPrestige,
                               "basic_diamonds_bonus_per_prestige");
    }
}

// The upgrades

Ref<SpecialUpgradesPanelButton> PrestigeManager::GetButtonByType(UpgradeType type) const {
    return view_->list->GetButtonByType(type);
}

float PrestigeManager::GetUpgradeValue(UpgradeType type) const { return view_->list->GetUpgradeValue(type); }

int PrestigeManager::GetAvailableUpgradeCount() const { return view_->list->GetAvailableUpgradeCount(); }

// Adds the levels of all upgrades, so {3, 0, 4} counts as 7 towards the market tier whichever
// upgrades they came from.
int PrestigeManager::GetUpgradeAmount() const {
    int amount = 0;
    for (const int level : provider_.upgradeLevelFlags) amount = SaturatingAdd(amount, level);
    return amount;
}

// Runs on currency changes and after the tier locks are set, as both can alter how many upgrades
// can be bought.
void PrestigeManager::HandleAffordability() {
    view_->list->HandleAffordability();
    OpenButton().HandleExclamation(GetAvailableUpgradeCount());
}

void PrestigeManager::HandleOnSpecialUpgradeLeveledUp() {
    RefreshMarketTier(false);
    ApplyAllUpgradeEffects();
}

void PrestigeManager::RefreshMarketTier(bool isInit) {
    const MarketTier market =
        CalculateMarketTier(GetUpgradeAmount(), Config().upgradeAmountsNeededForMarketTierUpgrade);
    // marketTier already holds the new tier when AnnounceMarketTier runs, as exchange stores it
    // first and hands back the old one for the comparison.
    if (std::exchange(marketTier, market.tier) != market.tier && !isInit) AnnounceMarketTier();
    view_->tierSection->Show(market);
    // Needs the updated marketTier: at tier 1 an upgrade requiring 2 stays locked and one
    // requiring 1 opens.
    view_->list->LockWhere([this](const UpgradeData& upgrade) { return marketTier < upgrade.minimumTierRequirement; });
    HandleAffordability();
}

void PrestigeManager::AnnounceMarketTier() {
    ClosePanel();
    GameManager::Instance()->OnPrestigeTierChanged.Invoke();
    // Tiers and eras count from 0 inside, so one is added for the event: marketTier 1 is sent as
    // 2, matching the "Tier 2" on the label.
    Analytics::Event("prestige_tier_upgraded", AnalyticsLevel(),
                     {{"era_index", EraIndex() + 1},
                      {"prestige_level", SaturatingAdd(prestigeLevel, 1)},
                      {"prestige_tier_level", marketTier + 1}});
}

void PrestigeManager::ApplyAllUpgradeEffects() {
    // Every upgrade is applied again after one purchase; the weapon and troop fields are assigned,
    // not added to, so repeating a pass leaves the same numbers there.
    for (const auto& button : view_->list->Buttons()) ApplyUpgradeEffects(button->upgradeData, button->upgradeLevel);
}

void PrestigeManager::ApplyUpgradeEffects(const UpgradeData& upgradeData, int level) {
    GameManager& game = *GameManager::Instance();
    game.OnSpecialUpgradeEffectApplied.Invoke(upgradeData.upgradeType);

    TroopManager& troops = *TroopManager::Instance();
    // Values are in percent: 25 gives a share of 0.25. Damage adds 1 for a multiplier of 1.25,
    // while critical damage uses the share as it is, so 150 gives 1.5.
    const float share = upgradeData.ValueAt(level) / 100.f;
    switch (upgradeData.upgradeType) {
        case UpgradeType::Damage:
            WeaponStack::Instance()->prestigeDamageMultiplier = share + 1;
            // The troops' damage is refreshed only once the game is initialised; before that,
            // setting the multiplier is all that happens here.
            if (game.isGameInitialized) troops.SetDamage(false);
            break;
        case UpgradeType::CriticalChance: troops.shooterProperties.critChance = share; break;
        case UpgradeType::CriticalDamage: troops.shooterProperties.critDamageMultiplier = share; break;
        case UpgradeType::DoubleDiamondsChance: game.OnDoubleDiamondsChanceSet.Invoke(); break;
        default: break;  // The road objects and the wall read theirs.
    }
}

// The panel

void PrestigeManager::OpenPanel() {
    // Points can change between openings without a call to SetTexts, so the figures are rebuilt
    // here.
    SetTexts();
    view_->list->Open();
}

void PrestigeManager::ClosePanel() { view_->list->Close(); }

bool PrestigeManager::IsPanelOpen() const { return view_->list->IsOpen(); }

bool PrestigeManager::IsConfirmationPanelOpen() const { return view_->confirmation.IsShown(); }

PrestigePanelButton& PrestigeManager::OpenButton() const { return *prestigePanelOpenButton; }

void PrestigeManager::ToggleConfirmationPanel(bool isOpen) {
    isOpen ? view_->confirmation.Show() : view_->confirmation.Hide();
}

void PrestigeManager::SetTexts() {
    const bool hasPlayedEnough = GetRemainingLevelsCountForPrestige() <= 0;
    view_->howManyLevelsPerPrestigeInfoText->SetText(
        fmt::format("Prestige is available every {} levels.", neededLevelsPerPrestige));
    view_->prestigeTokensToBeEarnedText->SetText(
        fmt::format("+{} {}", PrestigePoints(), SpriteTag(TextSprite::PrestigeToken)));
    view_->prestigeTokensToBeEarnedOnConfirmationText->SetText(ConfirmationRewardText(PrestigePoints()));
    // prestigeLevel counts from 0, so a player who has never prestiged sees 1.
    view_->prestigeLevelText->SetText(
        fmt::format("{}{}", SaturatingAdd(prestigeLevel, 1), SpriteTag(TextSprite::PrestigePoint)));
    view_->levelProgressText->SetText(fmt::format("{}<size=20>/{}", GetLevelsSincePrestige(), neededLevelsPerPrestige));
    view_->levelProgressText->color = hasPlayedEnough ? Color::Green : Color::White;
    view_->makePrestigeButton->SetAffordable(hasPlayedEnough);
    OpenButton().SetPrestigeAvailableIndicators(IsPrestigeAvailable());
}

/// Counts up what the last level has added.
void PrestigeManager::UpdatePrestigeTokensToBeEarnedText() {
    constexpr float Delay = 0.6f, CountSeconds = 0.4f;
    const auto show = [this](float amount) {
        const std::string text = fmt::format("{} {}", SpriteTag(TextSprite::PrestigeToken), RoundToInt(amount));
        view_->prestigeTokensToBeEarnedTextOnButton->SetText(text);
        OpenButton().countText->SetText(text);
    };
    // The old amount is shown at once and left standing if nothing changed. With 12 saved and 15
    // now, the text holds 12 for 0.6 seconds, then counts to 15 over 0.4.
    show(provider_.previousPrestigeTokensAmount);
    if (provider_.previousPrestigeTokensAmount == PrestigePoints()) return;
    Tween::Value(this, provider_.previousPrestigeTokensAmount, PrestigePoints(), CountSeconds, show)
        .SetEase(Ease::Linear)
        .SetDelay(Delay);
    Tween::PunchScale(OpenButton().countText, 0.6f, CountSeconds).SetDelay(Delay);
}

void BuildPrestige(Node& root) {
    const UIManager& ui = *UIManager::Instance();
    const PrestigeView view = BuildPrestigeView(*ui.panelsPanel);
    auto& manager =
        root.AddChild("PrestigeManager").Add<PrestigeManager>(view, BuildPrestigePanelButton(*ui.leftPreGameStack));
    manager.node().Add<PrestigeTutorial>();
    view.makePrestigeButton->onClickBound.Add(manager, &PrestigeManager::HandleMakePrestigeButton);
    view.cardShortcut->closeScreen = {manager, &PrestigeManager::ClosePanel};
    view.presigeConfirmationButton->onClickBound.Add(manager, &PrestigeManager::MakePrestige);
    view.confirmation.close->onClickBound.Add(manager, [&manager] { manager.ToggleConfirmationPanel(false); });

    kit::Area(ui.popupPanel, "PrestigeUnlocksPanel").Add<PrestigeUnlocksPanel>();
    kit::Area(ui.popupPanel, "PrestigeTierUnlocksPanel").Add<PrestigeTierUnlocksPanel>();
}

namespace {

// MakePrestige writes the onboarding key as a literal, so that name and the one here have to
// change together.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PrestigeLevel", PrestigeManager::PrestigeLevelKey, 0}),
    SavedKey::Carried({"LastPrestigeLevel", PrestigeManager::LastPrestigeLevelKey, 0}),
    SavedKey::Carried({"PrestigeUpgradesData", PrestigeManager::SaveKey, " "}),
    SavedKey::Carried(
        {"PrestigeOnboardingCompleted", "PrestigeOnboardingCompleted", 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
