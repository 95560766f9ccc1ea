/*
 * Carries out what the player does with mounts: buying content experience, unlocking, upgrading,
 * riding and opening chests. An action reads the store and what the player holds and lets the
 * mount rules decide; on success the record is changed and saved, with currency spent and events
 * raised where the action calls for them. A refused action returns false or an empty list before
 * anything is spent. `Init` comes first, as it loads the record and the shop's offers.
 */
#include "game/companions/mounts/mount_stable.h"

#include "engine/base/random.h"
#include "game/companions/mounts/mount_chest_controller.h"
#include "game/companions/mounts/mount_chest_rules.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"

namespace qs {
namespace {

constexpr const char* HorseshoeSource = "spend_horseshoe";
constexpr const char* UpgradeSource = "spend_mount_upgrade_button";
constexpr const char* ChestKeySource = "spend_mount_chest_key";

// A missing currency manager reads as 0, and so does a negative balance, so the rules see nothing
// to spend.
int Owned(CurrencyType type) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies ? std::max(currencies->GetCurrencyCount(type), 0) : 0;
}

void Spend(CurrencyType type, int amount, const char* source) {
    CurrencyManager::Instance()->SpendCurrency(type, amount, source);
}

const std::vector<MountDataSO>& Definitions() { return Config().mountDataSOs.Rows(); }

/// The entry and the definition of a mount, or null for either when the list or the table lacks it.
std::pair<MountSave*, const MountDataSO*> MountAt(MountSaveLoad* store, int id) {
    MountSave* save = store ? store->data.Find(id) : nullptr;
    // The saved list may be longer than the table: with 12 entries and 10 definitions, id 11 has a
    // save but no mount. A mount is found only together with its save, so callers test the mount
    // alone.
    return {save, save && id < Count(Definitions()) ? &Definitions()[id] : nullptr};
}

}  // namespace

MountStable::MountStable() : shop_(MountShopPanel::SaveKey, {0, 1}) {}

void MountStable::Init() {
    MountSaveLoad::Instance()->Init();
    shop_.LoadTimedOffersFor(MountShopPanel::Items());
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Add(this, [this] { shop_.SaveTimedOffersData(); });
}

bool MountStable::BuyContentExp(int amount) {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    if (!store ||
        !CanBuyContentExp(MountContentPanelController::Table(), store->data, amount, Owned(CurrencyType::Horseshoe)))
        return false;
    Spend(CurrencyType::Horseshoe, amount, HorseshoeSource);
    TryAddExp(amount);
    return true;
}

bool MountStable::LevelUp() {
    const Ref<MountContentPanelController> content = MountContentPanelController::Instance();
    if (!content || !BuyContentExp(content->levelUpCostPerPress)) return false;
    TheEvents<CompanionEvents>().OnMountPanelLevelUpPressed.Invoke();
    return true;
}

bool MountStable::QuickLevelUp() {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    // Buys just what the current piece lacks: a piece of 8 holding 3 asks for 5, and with 4
    // horseshoes nothing is bought. A full piece asks for 0, which is refused.
    if (!store || !BuyContentExp(ContentProgressOf(store->data).RemainingExp(MountContentPanelController::Table())))
        return false;
    TheEvents<CompanionEvents>().OnMountPanelQuickLevelUpPressed.Invoke();
    return true;
}

void MountStable::TryAddExp(int amount) {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    if (!store || amount < 1) return;
    const std::vector<bool> filled = AddContentExp(MountContentPanelController::Table(), store->data, amount);
    // Saved before the events, so listeners find the new level stored. Two filled pieces, the
    // second opening a tier, raise star, star, tier.
    store->SaveAll();
    CompanionEvents& events = TheEvents<CompanionEvents>();
    for (const bool newTier : filled) {
        events.OnMountPanelStarFilled.Invoke();
        if (newTier) events.OnMountPanelTierLeveledUp.Invoke();
    }
}

bool MountStable::UnlockMount(int id) {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    const auto [save, mount] = MountAt(store.Get(), id);
    if (!mount || !Unlock(*mount, *save)) return false;
    store->SaveAll();
    return true;
}

bool MountStable::UpgradeMount(int id) {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    const auto [save, mount] = MountAt(store.Get(), id);
    if (!mount) return false;
    // Read before `Upgrade` raises the level, as the price depends on it: going from level 3 to 4
    // would otherwise be charged at the price from 4 to 5.
    const int horseshoes = mount->UpgradeCost(save->mountLevel).horseshoes;
    if (!Upgrade(*mount, *save, Owned(CurrencyType::Horseshoe))) return false;
    Spend(CurrencyType::Horseshoe, horseshoes, UpgradeSource);
    TheEvents<CompanionEvents>().OnMountLevelUpgraded.Invoke();
    store->SaveAll();
    return true;
}

bool MountStable::ToggleRide(int id) {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    // The qualifier reaches the free function, which this method's own name hides.
    if (!store || !qs::ToggleRide(store->data, id)) return false;
    TheEvents<CompanionEvents>().OnMountedMountChanged.Invoke();
    store->SaveAll();
    return true;
}

std::vector<int> MountStable::OpenChest() {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    if (!store) return {};
    const int keys = Owned(CurrencyType::MountChestKey);
    const int chestLevel = ContentProgressOf(store->data).RowIndex(MountContentPanelController::Table());
    std::vector<int> drawn =
        qs::OpenChest(MountChestController::Data(), Definitions(), store->data, keys, chestLevel, Random::Value);
    // A roll that yields nothing keeps the keys.
    if (drawn.empty()) return drawn;
    store->SaveAll();
    // All the keys held go at once, the same count that the draw was given.
    Spend(CurrencyType::MountChestKey, keys, ChestKeySource);
    TheEvents<CompanionEvents>().OnMountChestOpened.Invoke();
    return drawn;
}

bool MountStable::OpenChestForTutorial(int mountId) {
    const Ref<MountSaveLoad> store = MountSaveLoad::Instance();
    if (!store || !FindMountData(mountId)) return false;
    GrantChestCards(store->data, {mountId});
    store->SaveAll();
    // The grant needs no keys: the card is given either way, and whatever keys are held are used
    // up.
    if (const int keys = Owned(CurrencyType::MountChestKey); keys > 0)
        Spend(CurrencyType::MountChestKey, keys, ChestKeySource);
    return true;
}

void MountStable::ResetForTutorial() {
    MountSaveLoad& store = *MountSaveLoad::Instance();
    store.DeleteAll();
    // `DeleteAll` has already put the player on foot; this call is what tells the game so. The
    // save after it stores the fresh record again.
    store.SetMounted(-1);
    store.SaveAll();
}

}  // namespace qs
