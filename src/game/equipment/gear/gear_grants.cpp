/*
 * Teaches the general reward system to handle gear, by registering one set of callbacks for
 * GrantKind::Gear. A granted item carries the piece's id, rarity and amount; the callbacks add it
 * to GearManager or look up its row to draw and name it. For an id without a row they give no box,
 * an empty name and an empty picture.
 */
#include "game/equipment/gear/gear_grants.h"

#include "engine/scene/prefab.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/ui/rewards/grants.h"

namespace qs {

void RegisterGearGrants() {
    RegisterGrantKind(
        GrantKind::Gear,
        {
            .give =
                [](const GrantedItem& item, const std::string& /*source*/) {
                    GearManager& gear = *GearManager::Instance();
                    // Each copy is added as a piece of its own, so an amount of 3 makes three
                    // calls, and 0 adds nothing.
                    for (int i = 0; i < item.amount; ++i) gear.AddGear({.gearRarity = item.rarity, .gearID = item.id});
                },
            .canGive =
                [](const GrantedItem& item) {
                    const auto gear = GearManager::Instance();
                    // Needs both a GearManager, which `give` uses unchecked, and a known id.
                    return gear && gear->Gear().GetGearDataById(item.id);
                },
            // One box, however many copies.
            .show = [](Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& style) -> Node* {
                const GearData* data = FindGearData(item.id);
                if (!data) return nullptr;
                // Takes over the box kept from an earlier showing if there is one, and builds one
                // otherwise.
                GearBox& box =
                    KeptOrBuilt<GearBox>(kept, [&]() -> GearBox& { return Instantiate(BuildGearBox, parent); });
                box.Setup(data, item.rarity);
                // Has to follow Setup, which resets the action to the name popup.
                if (style.offer) box.SetButtonClickedAction([&box] { box.OpenGearLookUpPanel(); });
                return &box.node();
            },
            .name =
                [](const GrantedItem& item) {
                    const GearData* data = FindGearData(item.id);
                    return data ? data->gearName : std::string();
                },
            .picture =
                [](const GrantedItem& item) {
                    const GearData* data = FindGearData(item.id);
                    return data ? data->gearIcon : Sprite();
                },
            .color = [](const GrantedItem& /*item*/) { return Color::White; },
        });
}

}  // namespace qs
