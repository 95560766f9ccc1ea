/*
 * Buys through the purchase manager against a store whose failure can be switched on, and counts
 * how often the buyer's callback runs.
 */
#include <gtest/gtest.h>

#include "game/shop/iap/iap_manager.h"
#include "services/store/store.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using Purchases = EngineTest;

TEST_F(Purchases, ASaleCompletesLaterOnceAndAFailedOneGrantsNothing) {
    Node& buyer = NewNode();
    int sold = 0;
    IAPManager::Purchase(IAPProduct::LastSprint, "test", {buyer, [&] { ++sold; }});
    // The same product is asked for again while the first request is pending, and the two together
    // must count as one sale.
    IAPManager::Purchase(IAPProduct::LastSprint, "test", {buyer, [&] { ++sold; }});
    // The callback never runs inside the call itself; it needs frames to pass.
    EXPECT_EQ(sold, 0);
    RunFrames(2);
    EXPECT_EQ(sold, 1);

    Slot<Store>().failing = true;
    IAPManager::Purchase(IAPProduct::LastSprint, "test", {buyer, [&] { ++sold; }});
    RunFrames(2);
    EXPECT_EQ(sold, 1);

    // A buyer that has gone is told nothing.
    Slot<Store>().failing = false;
    IAPManager::Purchase(IAPProduct::RacePackSmall, "test", {buyer, [&] { ++sold; }});
    buyer.Destroy();
    RunFrames(2);
    EXPECT_EQ(sold, 1);
}

}  // namespace
}  // namespace qs
