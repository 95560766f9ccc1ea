/*
 * Runs the bot's gacha chore once on a prepared save, then checks the token balance and two stored
 * records: one with the draws and the milestone claims, one with the free gift.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "playtest/bot/gacha_chores.h"
#include "support/game_test.h"

namespace qs {
namespace {

using GachaChores = GameTest;

TEST_F(GachaChores, TheBotTakesTheFreeGiftDrawsItAllAndClaimsTheMilestone) {
    Play(kGachaEraSave);
    Play(R"(
        set GachaTokenCount int 25
        clock 172800
        launch
    )");
    bot::DrawInTheGacha(game);
    EXPECT_EQ(Balance(CurrencyType::GachaToken), 0);
    // The records are searched as text, so the checks depend on the order of the JSON fields and
    // on there being no spaces between them.
    const std::string record = Prefs::GetString("Velmora.Gacha.PanelDataV1");
    EXPECT_NE(record.find(R"("drawCount":28)"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("redeemEntries":[{"index":0,"claimedCount":1}])"), std::string::npos) << record;
    EXPECT_NE(Prefs::GetString("gacha_gift_pack_claim_7101_0_10").find(R"("freeClaimCounts":[1)"), std::string::npos);
}

}  // namespace
}  // namespace qs
