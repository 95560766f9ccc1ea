/*
 * Connects the era upgrades popup with the save, the currency and the running game. Init loads the
 * stored levels into the list, locks what the current era does not allow yet and applies the
 * effects; after that level-ups and currency changes keep the badge current, and level-ups apply
 * the effects again. While the game runs the list holds the levels, and the provider gets them
 * back only in SaveData. The list also answers the queries about values and available upgrades.
 */
#include "game/progression/upgrades/chapter_upgrades_manager.h"

#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/scoped_record.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/era_picture.h"
#include "game/progression/upgrades/chapter_upgrades_panel_button.h"
#include "game/progression/upgrades/upgrade_list.h"
#include "game/run/troops/troop_manager.h"
#include "game/shop/cards/monthly_card_button.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void ChapterUpgradesManager::Init() {
    provider_ = LoadScopedRecord<ChapterUpgradesDataProvider>(SaveKey);
    // The levels have to be in the list first, because the affordability and the effects below are
    // worked out from its buttons.
    view_.list->Load(Config().chapterUpgradeDatas.Rows(), provider_.upgradeLevelFlags);
    const int era = ChapterManager::Instance()->CurrentChapterIndex();
    // The era is captured as a number at this moment. An upgrade that requires 3 is locked in eras
    // 0 to 2 and open from 3 on.
    view_.list->LockWhere([era](const UpgradeData& upgrade) { return era < upgrade.minimumRequiredEraLevel; });
    HandleAffordability();
    ApplyAllUpgradeEffects();

    TheEvents<ProgressionEvents>().OnSpecialUpgradeLeveledUp.Add(this, &ChapterUpgradesManager::HandleAffordability);
    // What can be paid changes with the balance and not just with levels, so the badge listens to
    // both.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &ChapterUpgradesManager::HandleAffordability);
    TheEvents<ProgressionEvents>().OnSpecialUpgradeLeveledUp.Add(this, &ChapterUpgradesManager::ApplyAllUpgradeEffects);
}

void ChapterUpgradesManager::OpenPanel() {
    const ChapterData* era = ChapterManager::Instance()->GetCurrentChapterData();
    // The empty thumbnail marks the first opening. Later ones keep the title and banner, so no
    // second banner is stacked on the first; without era data both wait for the next opening.
    if (era && view_.chapterThumbnail->ChildCount() == 0) {
        view_.chapeterUpgradesText->SetText(era->chapterName + " Upgrades");
        BuildEraBanner(*view_.chapterThumbnail, *era, At::Fill());
    }
    view_.list->Open();
}

void ChapterUpgradesManager::ClosePanel() { view_.list->Close(); }

bool ChapterUpgradesManager::IsPanelOpen() const { return view_.list->IsOpen(); }

Ref<SpecialUpgradesPanelButton> ChapterUpgradesManager::GetButtonByType(UpgradeType type) const {
    return view_.list->GetButtonByType(type);
}

float ChapterUpgradesManager::GetUpgradeValue(UpgradeType type) const { return view_.list->GetUpgradeValue(type); }

int ChapterUpgradesManager::GetAvailableUpgradeCount() const { return view_.list->GetAvailableUpgradeCount(); }

void ChapterUpgradesManager::HandleAffordability() {
    view_.list->HandleAffordability();
    view_.openButton->HandleExclamation(GetAvailableUpgradeCount());
}

void ChapterUpgradesManager::SaveData() {
    // The provider still holds the levels as they were loaded or last saved, so the list's current
    // ones are copied in before it is written.
    view_.list->StoreLevels(provider_.upgradeLevelFlags);
    SaveScopedRecord(SaveKey, provider_);
}

void ChapterUpgradesManager::ApplyAllUpgradeEffects() {
    // In modes that do not use the main chapter progression the upgrades leave troops and income
    // alone.
    if (!UsesMainChapterProgression(CurrentGameMode())) return;
    // Goes through all upgrades after a single level-up. That does not stack, because the effects
    // are set from the level and not added to what was there.
    for (const auto& button : view_.list->Buttons()) ApplyUpgradeEffects(button->upgradeData, button->upgradeLevel);
}

void ChapterUpgradesManager::ApplyUpgradeEffects(const UpgradeData& upgradeData, int level) {
    ProgressionEvents& events = TheEvents<ProgressionEvents>();
    events.OnSpecialUpgradeEffectApplied.Invoke(upgradeData.upgradeType);

    TroopManager& troops = *TroopManager::Instance();
    const int value = upgradeData.ValueAt(level);
    // The value is a percentage for some types and a plain number for others: 25 becomes a
    // multiplier of 1.25 for rate, range and income and a chance of 0.25, whereas the counts take
    // it as it is.
    const float share = value / 100.f;
    switch (upgradeData.upgradeType) {
        case UpgradeType::FireRate:
            troops.fireRateMultiplier = share + 1;
            // The multiplier is stored first and then the rate is set, so that the call can work
            // with the new one; range and income follow the same order.
            troops.SetFireRate();
            break;
        case UpgradeType::Range:
            troops.rangeMultiplier = share + 1;
            troops.SetRange();
            break;
        case UpgradeType::Income:
            CurrencyManager::Instance()->SetEraIncomeMultiplier(share + 1);
            CurrencyManager::Instance()->HandleBaseIncome();
            break;
        case UpgradeType::MultishotChance: troops.shooterProperties.multiShotChance = share; break;
        case UpgradeType::MultiShotCount: troops.shooterProperties.multiShotCount = value; break;
        case UpgradeType::TroopCount: troops.eraUpgradeTroopCount = value; break;
        // The discount and the double money chance are not stored here. Their events carry no
        // value, so a listener has to fetch it, for instance through GetUpgradeValue.
        case UpgradeType::UpgradeDiscount: events.OnUpgradeDiscountSet.Invoke(); break;
        case UpgradeType::DoubleMoneyChance: events.OnDoubleMoneyChanceSet.Invoke(); break;
        default: break;
    }
}

void BuildChapterUpgrades(Node& root) {
    const UIManager& ui = *UIManager::Instance();
    const kit::PanelView panel = kit::Popup(ui.panelsPanel, "Era Upgrades", Theme::Blue, {660, 1020});
    kit::Note(panel.body, "These upgrades last until the era is completed.", Theme::SmallSize, At::BottomStrip(30, -4));
    // The bottom inset of 126 leaves a strip free for the monthly card button, which is 80 high
    // and sits 36 above the edge.
    UpgradeList& list = AddUpgradeList(panel, CurrencyType::Diamonds, At::Fill(0, 0, 144, 126));
    auto& manager = root.AddChild("ChapterUpgradesManager")
                        .Add<ChapterUpgradesManager>(ChapterUpgradesView{
                            .list = list,
                            .chapeterUpgradesText = panel.title,
                            .chapterThumbnail = kit::Area(panel.body, "Era", At::TopStrip(130)),
                            .openButton = BuildChapterUpgradesPanelButton(*ui.rightPreGameStack),
                        });
    BuildMonthlyCardButton(*panel.body, PreviligeCardType::Diamond, At::Bottom(300, 80, 0, 36),
                           {manager, &ChapterUpgradesManager::ClosePanel});
    // Gives the list a second layout whose bottom inset is 40 in place of 126, so that it can take
    // over the card button's strip; IsOffered decides between the two.
    list.ShareRoomWith(&MonthlyCardButton::IsOffered, At::Fill(0, 0, 144, 40));
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"ChapterUpgradesData", ChapterUpgradesManager::SaveKey, " "})};

}  // namespace

}  // namespace qs
