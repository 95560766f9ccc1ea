/*
 * Checks the table of starter packs and the lookup by era, which holds an era outside the table to
 * its nearest end.
 */
#include "game/shop/popups/starter_pack.h"
#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "game/run/levels/chapter_data.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using StarterPack = EngineTest;

TEST_F(StarterPack, EachOfTheFirstFiveErasHasOneAndOthersTakeTheNearest) {
    const auto& packs = AllStarterPacks();
    ASSERT_EQ(Count(packs), 5);
    for (const StarterPackEraAttributes& pack : packs) {
        EXPECT_GT(pack.moneyAmount, 0);
        EXPECT_GT(pack.diamondAmount, 0);
        EXPECT_FALSE(pack.heroSprite.name.empty());
    }
    // Addresses are compared, so the lookup must return the table's own entry and not an equal
    // copy. Era -1 gives index 0 and era 7 gives index 4.
    EXPECT_EQ(StarterPackOfEra(-1), &packs.front());
    EXPECT_EQ(StarterPackOfEra(2), &packs[2]);
    EXPECT_EQ(StarterPackOfEra(7), &packs.back());
}

}  // namespace
}  // namespace qs
