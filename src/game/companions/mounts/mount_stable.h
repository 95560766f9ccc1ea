#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/timed_offer_shop.h"

namespace qs {

/// What a player does with the mounts, one operation each: it pays, changes the mount store's record, stores it and
/// tells the game. The page's taps come here; the record's rules are in mount_rules.
class MountStable : public MonoSingleton<MountStable> {
public:
    MountStable();

    /// Loads the store even before the Mounts era, so that cards granted earlier are kept, and the counters of the
    /// mount shop, which it saves whenever a timed item is taken anywhere.
    void Init();

    /// One press of the content level: a horseshoe for a point of experience. False when refused.
    bool LevelUp();
    /// The rest of the current piece at once. False when refused.
    bool QuickLevelUp();

    /// Each is false, and changes nothing, for a mount that the rules refuse.
    bool UnlockMount(int id);
    bool UpgradeMount(int id);
    /// Rides an owned mount, or gets off it.
    bool ToggleRide(int id);

    /// Spends every chest key held for one mount card each; the mounts drawn, none when no key opened.
    std::vector<int> OpenChest();
    /// Gives one card of exactly that mount, and takes whatever keys are held; false for a mount that the table lacks.
    bool OpenChestForTutorial(int mountId);

    /// A fresh stable for the tutorial: no cards, no content level, nobody ridden, all stored.
    void ResetForTutorial();

    /// Renews the mount shop's counters whose period is over, hands them to its items and stores them: as its page
    /// opens.
    void RenewShopOffers() { shop_.InitTimedOffers(); }
    /// The mount shop's counters under its key: its page shows its items by them, whose taps take them.
    TimedOfferShop& Shop() { return shop_; }

private:
    bool BuyContentExp(int amount);
    /// Tells the game of every piece that fills and every tier that opens, and stores the level.
    void TryAddExp(int amount);

    TimedOfferShop shop_;
};

}  // namespace qs
