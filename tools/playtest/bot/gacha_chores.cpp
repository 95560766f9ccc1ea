/*
 * Plays one visit to the gacha by tapping, with the game's managers telling it what is worth a
 * tap. The free gift comes first, then the draws, then the milestones, so that those which these
 * draws reach can be claimed in the same visit. Once the badge has been tapped, every way out goes
 * through ClearTheWay.
 */
#include "playtest/bot/gacha_chores.h"

#include "game/core/currency/currency_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {

void DrawInTheGacha(Driver& driver) {
    const Ref<GachaUIManager> owner = GachaUIManager::Instance();
    const Ref<GachaEventManager> scheduler = GachaEventManager::Instance();
    if (!owner || !scheduler || !Extentions::IsFeatureUnlocked(FeatureType::Mounts) || !Sight::TapPointOfNode("Gacha"))
        return;
    // Comes before the count is read, so that the decision rests on a fresh schedule.
    scheduler->RefreshNow();
    if (scheduler->ActiveEventCount() == 0 || !owner->HasAnyAction()) return;
    TapAndLook(driver, "Gacha");
    const Ref<GachaPanelManager> draws = GachaPanelManager::Instance();
    if (!draws || !draws->IsPanelOpen()) return ClearTheWay(driver);
    const auto dismiss = [&driver] {
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    };
    if (Sight::TapPointOfNode("GiftPacks")) {
        TapAndLook(driver, "GiftPacks");
        if (Sight::TapPointOfNode("Free")) {
            TapAndLook(driver, "Free");
            Note(Use::Gacha);
            dismiss();
        }
        TapAndLook(driver, "Close");
    }
    // Bounds each loop separately, so that a tap that changes nothing cannot hold the bot here.
    constexpr int MostTaps = 20;
    for (int tap = 0; tap < MostTaps; ++tap) {
        // Read anew on each pass. If one draw took 1 token and ten took 10, 23 tokens would last
        // five taps: two tens, then three ones.
        const int tokens = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::GachaToken);
        if (tokens < draws->drawOneCount) break;
        TapAndLook(driver, tokens >= draws->drawTenCount ? "DrawTen" : "DrawOne");
        Note(Use::Gacha);
        if (Sight::TapPointOfNode("SkipDraw")) TapAndLook(driver, "SkipDraw");
        dismiss();
    }
    for (int tap = 0; tap < MostTaps && Sight::TapPointOfNode("Redeem"); ++tap) {
        TapAndLook(driver, "Redeem");
        Note(Use::Gacha);
        dismiss();
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
