/*
 * Opens gear chests, wears and improves gear, and tends the artifacts, as a player would between
 * levels. Each chore first asks the game's managers whether there is anything to do and returns
 * without a tap if not; otherwise it opens its page, works in a loop of limited length and ends
 * with ClearTheWay. The managers are asked again in each round, because every tap changes what is
 * owned. Chests come first, so that a piece from them can be worn, merged or levelled in the same
 * visit. Note counts each use for the pacing tables.
 */
#include "playtest/bot/equipment_chores.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/equipment/artifacts/artifact_chest_reveal.h"
#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_page.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_sets_manager.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/chests/chest_opening_panel.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_inspection_panel.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_page.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/equipment/gear/gear_rules.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/bot/timed_shop_chores.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

// Bounds the loops below, so that a button which changes nothing cannot hold the bot forever.
constexpr int MostTapsInAVisit = 12;

/// Drags the list under the middle of the screen one way and then the other until the node can be tapped, and taps
/// it. Tells whether it could.
bool ScrollToAndTapIfThere(Driver& driver, Node& node) {
    // The node is looked for before each drag, so one that is already within reach is tapped
    // without moving the list.
    constexpr int DragsEachWay = 8;
    constexpr double Seconds = 0.3;
    // Every drag starts at 0.7 of the height and goes to 0.5 in the first pass and to 0.9 in the
    // second, so a node on either side of the starting position can be found.
    for (const float towards : {-0.2f, 0.2f}) {
        for (int drag = 0; drag <= DragsEachWay; ++drag) {
            if (const auto point = TapPointOf(node)) {
                driver.Tap(*point);
                driver.Wait(Seconds);
                return true;
            }
            // From inside the gear page's list of sets, which begins below the worn gear.
            const Vec2 from = Sight::FromFractions({0.5f, 0.7f});
            driver.Drag(from, Sight::FromFractions({0.5f, 0.7f + towards}), Seconds);
            // Twice the drag's own time, so that the list can come to rest before the node's place
            // is read again.
            driver.Wait(2 * Seconds);
        }
    }
    return false;
}

// A chest without a config has no price to judge, so it is not bought.
bool CanSpareGemsFor(const ChestManager& chests, ChestType chest) {
    const ChestConfig* config = chests.GetChestConfig(chest);
    return config && CanSpareGems(config->gemCost);
}

/// The button of the next chest to open, the free one first, then those that keys open, and a rare one for spare gems
/// if `withGems`; none when nothing pays for one.
const char* NextGearChest(const ChestManager& chests, bool withGems) {
    // The names returned are those of the buttons in the scene, by which OpenGearChests finds
    // them.
    if (!chests.chestSaveData.freeClaimed) return "FreeChest";
    if (Balance(CurrencyType::EpicChestKey) > 0) return "EpicChest";
    if (Balance(CurrencyType::RareChestKey) > 0 || (withGems && CanSpareGemsFor(chests, ChestType::Rare)))
        return "RareChest";
    return nullptr;
}

// The panel is fetched anew in each round, and the loop ends as soon as no opening is active or
// nothing can be tapped. A rewards panel may follow, and it is dismissed here so that the next
// chest can be reached.
void TapThroughGearReveal(Driver& driver) {
    for (int tap = 0; tap < MostTapsInAVisit; ++tap) {
        const auto reveal = ChestOpeningPanel::Instance();
        if (!reveal || !reveal->IsOpeningActive() || !Sight::TapPointOfNode("TapCatcher")) break;
        TapAndLook(driver, "TapCatcher");
    }
    if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
}

}  // namespace

void OpenGearChests(Driver& driver) {
    const auto chests = ChestManager::Instance();
    if (!chests || !Extentions::IsFeatureUnlocked(FeatureType::Gear)) return;
    // One chest in a visit is bought with gems, so that the pets have their share.
    bool withGems = true;
    // Asked before the shop is opened, so a visit with nothing to open costs no taps.
    if (!NextGearChest(*chests, withGems) || !Sight::TapPointOfNode("ShopTab")) return;
    TapAndLook(driver, "ShopTab");
    for (int tap = 0; tap < MostTapsInAVisit; ++tap) {
        // Read before the tap, since opening the chest uses up the key or the free claim that this
        // round is judged by.
        const bool hasKey = Balance(CurrencyType::RareChestKey) > 0 || Balance(CurrencyType::EpicChestKey) > 0;
        const char* name = NextGearChest(*chests, withGems);
        // Gems stay allowed while the free chest or a key pays, and are ruled out by the first
        // round that has neither. With the free chest waiting, no keys and gems to spare, round
        // one opens the free chest, round two buys a rare one, and round three finds nothing and
        // stops.
        withGems = withGems && (hasKey || !chests->chestSaveData.freeClaimed);
        // No name means that nothing pays for a chest; the null button then ends the loop.
        const Ref<Node> button = name ? Scene::FindNamed(name) : nullptr;
        if (!button || !button->IsActive()) break;
        if (!ScrollToAndTapIfThere(driver, *button)) break;
        Note(Use::Chest);
        TapThroughGearReveal(driver);
    }
    ClearTheWay(driver);
}

namespace {

/// A slot that nothing is worn in, and a piece that could be.
const GearRartiyTypePair* PieceForAnEmptySlot(const GearCollection& gear) {
    for (const GearRartiyTypePair& piece : gear.Pieces()) {
        const GearData* data = gear.GetGearData(&piece);
        // A piece without data has no known slot, so it is passed over.
        if (data && !gear.GetEquippedGear(data->gearType)) return &piece;
    }
    return nullptr;
}

// Compares by gearID alone and gives null when no box on the page shows that piece, which ends the
// callers' loops.
Ref<GearBox> BoxShowing(const GearPage& page, int gearID) {
    for (const GearSetLabel& label : page.gearSetLabels) {
        for (const Ref<GearBox>& box : label.gearBoxes) {
            if (const GearData* data = box->GearDataShown(); data && data->gearID == gearID) return box;
        }
    }
    return nullptr;
}

// Fills empty slots only; a worn piece is never exchanged for another here.
void WearGear(Driver& driver) {
    const auto gear = GearManager::Instance();
    const auto panel = GearPanel::Instance();
    if (!gear || !panel || !Extentions::IsFeatureUnlocked(FeatureType::Gear) || !PieceForAnEmptySlot(gear->Gear()))
        return;
    if (!Sight::TapPointOfNode("GearTab")) return;
    TapAndLook(driver, "GearTab");
    for (int tap = 0; tap < MostTapsInAVisit; ++tap) {
        // Searched again each time, because the piece just put on has filled its slot. With two
        // slots empty and a piece for each, the third search finds nothing and the loop ends.
        const GearRartiyTypePair* piece = PieceForAnEmptySlot(gear->Gear());
        const Ref<GearBox> box = piece ? BoxShowing(panel->Page(), piece->gearID) : nullptr;
        if (!box || !ScrollToAndTapIfThere(driver, box->node())) break;
        // The tap on the box must have opened the inspection panel with its button in reach, or
        // there is nothing to equip with.
        if (!panel->InspectionPanel().IsOpen() || !Sight::TapPointOfNode("Equip")) break;
        TapAndLook(driver, "Equip");
        Note(Use::Gear);
    }
    ClearTheWay(driver);
}

// One key for both the question whether the shop is due today and the visit to it; the two have to
// agree.
constexpr std::string_view ArtifactShop = "artifacts";

/// A slot whose worn piece the gear stones would level up.
std::optional<GearType> SlotToLevelUp(const GearCollection& gear) {
    // Gives the first such slot in the order of the enum, not the cheapest. A price equal to the
    // balance will do: 40 stones pay for a price of 40.
    for (const GearType type : EnumValues<GearType>()) {
        if (gear.GetEquippedGear(type) &&
            GetUpgradePrice(gear.GetGearLeveOfType(type)) <= Balance(CurrencyType::GearStone))
            return type;
    }
    return std::nullopt;
}

/// Merges what it can, all at once, and levels up the worn pieces as far as the gear stones go.
void ImproveGear(Driver& driver) {
    const auto panel = GearPanel::Instance();
    if (!panel || !GearManager::Instance() || !Extentions::IsFeatureUnlocked(FeatureType::Gear)) return;
    const GearCollection& gear = GearManager::Instance()->Gear();
    // Either reason is enough for a visit, so the merge is checked once more after the page has
    // opened.
    if ((!gear.CheckMergable() && !SlotToLevelUp(gear)) || !Sight::TapPointOfNode("GearTab")) return;
    TapAndLook(driver, "GearTab");
    // Merging goes before levelling, so the slots below are judged by what is worn afterwards.
    if (gear.CheckMergable() && CanTap("Merge")) {
        TapAndLook(driver, "Merge");
        if (CanTap("MergeAll")) {
            TapAndLook(driver, "MergeAll");
            Note(Use::Gear);
            if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
        }
        // The merge view has to be gone before the boxes of the page can be tapped.
        if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
    }
    for (int tap = 0; tap < MostTapsInAVisit; ++tap) {
        const auto slot = SlotToLevelUp(gear);
        const GearRartiyTypePair* worn = slot ? gear.GetEquippedGear(*slot) : nullptr;
        const Ref<GearBox> box = worn ? BoxShowing(panel->Page(), worn->gearID) : nullptr;
        if (!box || !ScrollToAndTapIfThere(driver, box->node())) break;
        // The level is compared before and after, since the tap may be impossible or have no
        // effect. SlotToLevelUp would then name the same slot again, so an unchanged level ends
        // the loop.
        const int level = gear.GetGearLeveOfType(*slot);
        if (CanTap("LevelUp")) TapAndLook(driver, "LevelUp");
        // Closed even if nothing was levelled, so that the next round finds the page's boxes
        // uncovered.
        if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
        if (gear.GetGearLeveOfType(*slot) == level) break;
        Note(Use::Gear);
    }
    ClearTheWay(driver);
}

// The daily shop is a reason of its own, so the page is visited when it is due even if no artifact
// can be improved.
bool ArtifactsWantAVisit() {
    const auto artifacts = ArtifactPanelManager::Instance();
    return artifacts && ArtifactPanelManager::AreArtifactsOpen() &&
           (artifacts->AreAnyActionsAvailable() || IsDueToday(ArtifactShop));
}

// Goes through the chest kinds in the order of the artifact data and opens each owned kind once in
// a visit.
void OpenArtifactChests(Driver& driver) {
    const auto chests = ArtifactChestSaveManager::Instance();
    if (!chests->CheckForAnyOpenableChest() || !Sight::TapPointOfNode("ArtifactChests")) return;
    TapAndLook(driver, "ArtifactChests");
    for (const ArtifactChestDataSO& chest : Artifacts().chests) {
        if (chests->GetChestCount(chest.chestId) <= 0) continue;
        // The button's name is made from the chest's id, so id 2 is looked for as Chest2.
        TapAndLook(driver, fmt::format("Chest{}", chest.chestId));
        TapAndLook(driver, "OpenChest");
        Note(Use::Artifact);
        // One tap skips the reveal and the next closes it.
        for (int tap = 0; tap < 3 && ArtifactPanelManager::Instance()->Reveal().IsOpen(); ++tap) {
            TapAndLook(driver, "TapToClose");
        }
    }
    if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
}

/// Every cell whose badge is lit: its unlock, or as many stars as there is enough for.
void RaiseArtifacts(Driver& driver) {
    const ArtifactPage& page = ArtifactPanelManager::Instance()->Page();
    for (const Ref<ArtifactItemSetController>& row : page.sets) {
        for (const Ref<ArtifactSetItemController>& cell : row->artifactSetItemControllers) {
            // The badge spares the bot from opening cells that have nothing to offer.
            if (!cell->exclamationMark->IsOn()) continue;
            if (!ScrollToAndTapIfThere(driver, cell->button->node())) continue;
            for (int tap = 0; tap < MostTapsInAVisit; ++tap) {
                // Chosen anew in each round, because an artifact that has just been unlocked may
                // be ready for its first star.
                const char* action = Sight::TapPointOfNode("Unlock") ? "Unlock" : "StarUp";
                const auto button = Scene::FindNamed(action);
                // Being in view is not enough: a disabled button means that no more can be paid
                // for, and ends the taps on this cell.
                if (!Sight::TapPointOfNode(action) || !button || !button->Get<Button>()->interactable) break;
                TapAndLook(driver, action);
                Note(Use::Artifact);
            }
            // Closes the cell's view before the next cell is searched for in the list.
            if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
        }
    }
}

}  // namespace

// The page is opened only when there is a reason to. If it cannot be reached, OpenPage has already
// gone back to the pre-run screen, so returning at once leaves nothing open. The shop, the chests
// and the stars all work from that one page, and new pieces from the first two can be used by the
// last.
void TendArtifacts(Driver& driver) {
    if (!ArtifactsWantAVisit() || !OpenPage(driver, "GearTab", "ArtifactsSubTab")) return;
    VisitTimedShop(driver, "ArtifactShop", ArtifactShop, Use::Artifact);
    OpenArtifactChests(driver);
    RaiseArtifacts(driver);
    ClearTheWay(driver);
}

// Wearing comes before improving, so that a piece just put on an empty slot can be levelled up
// too.
void TendEquipment(Driver& driver) {
    OpenGearChests(driver);
    WearGear(driver);
    ImproveGear(driver);
    TendArtifacts(driver);
}

}  // namespace qs::bot
