#include "soak/purchases.h"

#include <fmt/ranges.h>

#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"

namespace qs::soak {

Ledger Ledger::Read() {
    const auto anvil = LoadRecord<AnvilButtonSaveData>(AnvilButton::SaveKey);
    return {.era = ChapterManager::Instance()->CurrentChapterIndex(),
            .money = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Money),
            .goods = {{{anvil.totalCraftedWeaponCount, anvil.anvilLevel, anvil.rarityCraftedWeaponCount},
                       {Prefs::GetInt("EvolveLevel"), Prefs::GetInt("EvolveProgression")},
                       {Prefs::GetInt("IncomeLevel"), Prefs::GetInt("IncomeProgression")}}}};
}

void ExpectFairBargain(Driver& driver, const Ledger& afterKill) {
    constexpr int MostPurchases = 200;
    constexpr double SwingSeconds = 1;
    for (std::size_t card = 0; card < CardNames.size(); ++card) {
        for (int bought = 0; Ledger::Read().goods[card] != afterKill.goods[card]; ++bought) {
            if (bought == MostPurchases) {
                throw PlaytestFailure(
                    fmt::format("no purchases on {} lead to {}", CardNames[card], afterKill.goods[card]));
            }
            driver.TapNode(CardNames[card]);
            driver.Wait(SwingSeconds);
        }
    }
    if (const int fair = Ledger::Read().money; fair != afterKill.money) {
        throw PlaytestFailure(fmt::format("the kill left {} money, where {} is fair", afterKill.money, fair));
    }
}

}  // namespace qs::soak
