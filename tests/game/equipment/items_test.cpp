/*
 * Checks the inventory from the authored item table to the box on screen. The first tests work on
 * a bare InventoryManager and judge it by the text it saves and the slots it loads. The last one
 * launches the game through a script and finds the box by its visible texts.
 */
#include <set>

#include "engine/storage/prefs.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/equipment/items/inventory_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

class InventoryTest : public EngineTest {
protected:
    GameConfig& config = NewNode().Add<GameManager>().gameConfig;
    InventoryManager& inventory = NewNode().Add<InventoryManager>();
};

TEST_F(InventoryTest, EveryCurrencyHasOneStackableItemWithItsOwnNameAndIcon) {
    // With as many items as currency types, and each insert below required to be new, no type can
    // be missing or doubled.
    ASSERT_EQ(Count(config.inventoryItems), EnumCount<CurrencyType>);
    std::set<CurrencyType> currencies;
    std::set<std::string> names, icons;
    for (const InventoryItem& item : config.inventoryItems) {
        EXPECT_TRUE(currencies.insert(item.currencyType).second && names.insert(item.itemName).second &&
                    icons.insert(item.icon.name).second && item.isStackable && !item.itemDecription.empty())
            << item.ToString();
    }
}

TEST_F(InventoryTest, OnlyStackableItemsShareASlot) {
    const InventoryItem potion{.itemName = "Potion", .isConsumable = true};
    const InventoryItem sword{.itemName = "Sword", .isStackable = false};
    // The potions merge into one slot of 4, and consuming one leaves 3. The swords take two slots
    // of 2: removing 5 empties just one of them, and consuming a sword changes nothing, as it is
    // not marked consumable.
    for (const InventoryItem* item : {&potion, &sword, &potion, &sword}) inventory.AddItem(item, 2);
    inventory.ConsumeItem(&potion);
    inventory.RemoveItem(&sword, 5);
    inventory.ConsumeItem(&sword);
    inventory.SaveInventory();
    EXPECT_EQ(Prefs::GetString("InventorySave"),
              R"({"items":[{"itemName":"Potion","quantity":3},{"itemName":"Sword","quantity":2}]})");
}

TEST_F(InventoryTest, LoadsOnlyAuthoredItemsAndIgnoresUnreadableText) {
    // The order matters: the unreadable second text must leave the Gems slot that the first one
    // loaded.
    for (const char* text :
         {R"({"items":[{"itemName":"../eras","quantity":1},{"itemName":"Gems","quantity":4}]})", "{"}) {
        Prefs::SetString("InventorySave", text);
        inventory.LoadInventory();
        ASSERT_EQ(inventory.Slots().size(), 1u);
        EXPECT_EQ(inventory.Slots()[0].item.currencyType, CurrencyType::Gems);
    }
}

using ItemBoxTest = GameTest;

TEST_F(ItemBoxTest, ShowsItsQuantityAndTellsWhatItIsWhenTapped) {
    Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch");
    InventoryItemBox& box = BuildInventoryItemBox(*UIManager::Instance()->popupPanel);
    box.Setup(CurrencyType::PetEgg, 1500);
    // A null item leaves the box as it was, so the tap below still finds 1500 as "1.5K".
    box.Setup(nullptr, 7);
    Play("wait 0.1\ntap 1.5K\nwait 0.5\nexpect Hatch it");

    box.MultiplyQuantity(2);
    Play("wait 0.6\nexpect 3.00K");
    EXPECT_EQ(box.quantityText->color, Color::Green);

    // An item that does not stack shows no quantity, so the tap goes by node name. Its rarity is a
    // cast number, which the box has to accept.
    const InventoryItem relic{.itemName = "Old Relic", .rarity = static_cast<Rarity>(40), .isStackable = false};
    box.Setup(&relic, 777);
    Play("expect-no 777\ntap @InventoryItemBox\nwait 0.5\nexpect Old Relic");
}

}  // namespace
}  // namespace qs
