#include "playtest/bot/hero_chores.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/core/currency/currency_manager.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/collection/unlock_rules.h"
#include "game/progression/eras/chapter_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

/// Unlocked, or on loan for this era.
bool IsUsable(const HeroData& hero) {
    return GetHeroCardRecord(hero.ID).isUnlocked ||
           (hero.isUseEraIndex && hero.EraIndex == ChapterManager::Instance()->CurrentChapterIndex());
}

/// A usable hero whose next step the scrolls and hero tokens pay for: the equipped one first, then in the roster's
/// order.
const HeroData* HeroToTrain() {
    const HeroesPanel& heroes = *HeroesPanel::Instance();
    const auto trainable = [&heroes](const HeroData* hero) {
        return hero && IsUsable(*hero) && heroes.CanUpgrade(*hero);
    };
    if (const HeroData* equipped = heroes.GetEquippedHeroData(); trainable(equipped)) return equipped;
    for (int id = 0; GetRosterHero(id); ++id) {
        if (trainable(GetRosterHero(id))) return GetRosterHero(id);
    }
    return nullptr;
}

/// The hero whose turn it is to be unlocked, once the era that lends it is over, if its cards, or gems for the cards
/// that are missing, pay for it.
const HeroData* HeroToUnlock() {
    const HeroData* hero = GetRosterHero(HeroesPanel::Instance()->Order().GetFirstUnlockingID());
    if (!hero) return nullptr;
    const UnlockPrice price = PriceToUnlock(*hero, Balance(CurrencyType::HeroUnlockCard));
    return price.gems <= Balance(CurrencyType::Gems) ? hero : nullptr;
}

/// Shows the hero on the page, and tells whether it could.
bool SelectHero(Driver& driver, const HeroData& hero) {
    const std::string card = fmt::format("HeroCard{}", hero.ID);
    if (!Sight::TapPointOfNode(card)) return false;
    TapAndLook(driver, card);
    return true;
}

}  // namespace

/// As a player who has scrolls and gems: unlocks the hero whose turn it is, with its cards or with gems for the cards
/// that are missing, and trains every hero that it can use, the equipped one first.
void TrainHero(Driver& driver) {
    if ((!HeroToTrain() && !HeroToUnlock()) || !Sight::TapPointOfNode("CrewTab")) return;
    TapAndLook(driver, "CrewTab");
    if (const HeroData* hero = HeroToUnlock(); hero && SelectHero(driver, *hero)) {
        for (const std::string_view unlock : {"UnlockHero", "BuyHero"}) {
            if (!CanTap(unlock)) continue;
            TapAndLook(driver, unlock);
            Note(Use::Hero);
            // What it unlocks is shown off, over the page.
            ClearTheWay(driver);
            if (!Sight::TapPointOfNode("CrewTab")) return;
            TapAndLook(driver, "CrewTab");
            break;
        }
    }
    constexpr int MostStepsInAVisit = 20;
    for (int step = 0; step < MostStepsInAVisit;) {
        const HeroData* hero = HeroToTrain();
        if (!hero || !SelectHero(driver, *hero)) break;
        const int progress = GetHeroProgress(*hero);
        for (; step < MostStepsInAVisit && HeroToTrain() == hero && CanTap("UpgradeHero"); ++step) {
            TapAndLook(driver, "UpgradeHero");
            Note(Use::Hero);
        }
        if (GetHeroProgress(*hero) == progress) break;
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
