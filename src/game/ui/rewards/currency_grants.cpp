/*
 * Builds the rules for grant kinds whose ids are currencies, so that their owners supply only how
 * to give and how to check. The remaining answers come from the currency's inventory item, and
 * each checks the id before using it as a currency.
 */
#include "game/ui/rewards/currency_grants.h"

#include "engine/scene/prefab.h"
#include "game/core/currency/currency_manager.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

// Ids run from 0 to `CurrencyTypeCount` - 1; `Currency()` is called here only after this test.
bool IsCurrency(const GrantedItem& item) { return item.id >= 0 && item.id < CurrencyTypeCount; }

const InventoryItem* ItemOf(const GrantedItem& item) {
    return IsCurrency(item) ? CurrencyManager::GetInventoryItemByCurrencyType(item.Currency()) : nullptr;
}

}  // namespace

GrantKindRules CurrencyGrantRules(decltype(GrantKindRules::give) give, decltype(GrantKindRules::canGive) canGive) {
    // `give` is passed on without an id check, while `canGive` is wrapped: the owner's function is
    // asked only about ids that are currencies.
    return {
        .give = std::move(give),
        .canGive = [canGive =
                        std::move(canGive)](const GrantedItem& item) { return IsCurrency(item) && canGive(item); },
        .show = [](Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& style) -> Node* {
            const InventoryItem* shown = ItemOf(item);
            if (!shown) return nullptr;
            // A kept box of this type is set up again in place; otherwise a new tile is built
            // under `parent` at the size the style asks for.
            InventoryItemBox& box = KeptOrBuilt<InventoryItemBox>(kept, [&]() -> InventoryItemBox& {
                return Instantiate(BuildInventoryItemBox, parent, style.itemSize);
            });
            box.Setup(shown, static_cast<float>(item.amount));
            return &box.node();
        },
        .name =
            [](const GrantedItem& item) { return IsCurrency(item) ? CurrencyName(item.Currency()) : std::string(); },
        .picture =
            [](const GrantedItem& item) {
                const InventoryItem* shown = ItemOf(item);
                return shown ? shown->icon : Sprite();
            },
        .color = [](const GrantedItem& /*item*/) { return Color::White; },
    };
}

}  // namespace qs
