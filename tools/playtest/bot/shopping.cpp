/*
 * Spends currency through the game's own buttons, one tap at a time, and checks after a tap that
 * something was bought. GoShopping runs the two upgrade panels and then the cards, and adds up
 * their counts. Prices, levels and money are read from the managers again before the next choice,
 * so nothing is planned ahead. A purchase that should work but changes nothing ends the playtest
 * with a PlaytestFailure.
 */
#include "playtest/bot/shopping.h"

#include "engine/base/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/incremental/incremental_button.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/progression/upgrades/special_upgrades_panel_button.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

/// Taps in a row that may buy nothing, as on an anvil in mid-swing.
constexpr int MostIdleTaps = 20;

using Upgrade = Ref<SpecialUpgradesPanelButton>;

/// One of the pre-run screen's cards.
struct Card {
    std::string name;
    int price;
};

// The craft card is in the list whatever else is maxed, so it is never empty; std::ranges::min and
// max, which the callers use, need at least one element.
std::vector<Card> Cards() {
    std::vector<Card> cards{{"CraftCard", AnvilButton::Instance()->GetPrice()}};
    for (const auto& button : IncrementalManager::Instance()->IncrementalButtons) {
        if (!button->IsMaxed()) cards.push_back({button->IncrementalName + "Card", button->GetPrice()});
    }
    return cards;
}

int BuyCards(Driver& driver) {
    constexpr double SecondsBetweenTaps = 0.2;
    int bought = 0;
    for (int idleTaps = 0; idleTaps < MostIdleTaps;) {
        // Listed again on each turn, because a purchase can raise a price or max out a card.
        const Card card = std::ranges::min(Cards(), {}, &Card::price);
        const auto point = Sight::TapPointOfNode(card.name);
        const int before = Money();
        if (!point || card.price > before) return bought;
        driver.Tap(*point);
        driver.Wait(SecondsBetweenTaps);
        // Less money than before the tap is what counts as a purchase: from 100 to 70 adds one and
        // resets idleTaps, while 100 again adds one idle tap. The twentieth idle tap in a row
        // leads to the throw below.
        bought += Money() < before;
        idleTaps = Money() < before ? 0 : idleTaps + 1;
    }
    throw PlaytestFailure("a card that the bot can afford sells nothing");
}

/// The upgrades of a manager's list that have a level left.
template <class Manager>
std::vector<Upgrade> UpgradesOf() {
    std::vector<Upgrade> upgrades;
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        const Upgrade upgrade = Manager::Instance()->GetButtonByType(type);
        if (upgrade && !upgrade->IsMaxed()) upgrades.push_back(upgrade);
    }
    return upgrades;
}

// Empty when nothing is upgradable, which ends the loops in BuyUpgrades. Of equal prices the
// earlier stays: 50, 30, 30 gives the first 30.
template <class Manager>
Upgrade CheapestUpgrade() {
    Upgrade cheapest;
    for (const Upgrade& upgrade : UpgradesOf<Manager>()) {
        if (upgrade->IsUpgradable() && (!cheapest || upgrade->GetPrice() < cheapest->GetPrice())) cheapest = upgrade;
    }
    return cheapest;
}

void BuyLevel(Driver& driver, const Upgrade& upgrade) {
    const int level = upgrade->upgradeLevel;
    ScrollToAndTap(driver, upgrade->GetButton()->node());
    TapAndLook(driver, "BuyUpgrade");
    if (upgrade->upgradeLevel == level) throw PlaytestFailure("could not buy " + upgrade->upgradeData.upgradeName);
    // A new market tier closes everything by itself.
    if (Sight::TapPointOfNode("UpgradePopup/Close")) TapAndLook(driver, "UpgradePopup/Close");
}

// The inner loop buys while the panel stays open. If a purchase closes it, the outer loop opens it
// again for what is still affordable.
template <class Manager>
int BuyUpgrades(Driver& driver, std::string_view openButton) {
    int bought = 0;
    while (CheapestUpgrade<Manager>() && Sight::TapPointOfNode(openButton)) {
        TapAndLook(driver, openButton);
        if (!Manager::Instance()->IsPanelOpen()) break;
        for (; Manager::Instance()->IsPanelOpen() && CheapestUpgrade<Manager>(); ++bought) {
            BuyLevel(driver, CheapestUpgrade<Manager>());
        }
        ClearTheWay(driver);
    }
    return bought;
}

}  // namespace

int GoShopping(Driver& driver) {
    // In this order, because an era upgrade may lower the cards' prices.
    int bought = BuyUpgrades<PrestigeManager>(driver, "PrestigeButton");
    bought += BuyUpgrades<ChapterUpgradesManager>(driver, "EraUpgradesButton");
    return bought + BuyCards(driver);
}

int Money() { return CurrencyManager::Instance()->GetCurrencyCount(IncrementalManager::GetActiveCurrencyType()); }

int CheapestCardPrice() { return std::ranges::min(Cards(), {}, &Card::price).price; }

// Maxed upgrades are left out, but those too dear for now count. With cards at 40 and 90 and an
// upgrade at 120 it gives 120, comparing bare numbers across currencies.
int DearestPrice() {
    int dearest = std::ranges::max(Cards(), {}, &Card::price).price;
    for (const auto& upgrades : {UpgradesOf<PrestigeManager>(), UpgradesOf<ChapterUpgradesManager>()}) {
        for (const Upgrade& upgrade : upgrades) dearest = std::max(dearest, upgrade->GetPrice());
    }
    return dearest;
}

}  // namespace qs::bot
