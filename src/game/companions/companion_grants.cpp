/*
 * Teaches the grant registry to give, check, draw and describe mount and pet cards.
 * `RegisterCards` holds the shared callbacks, and a `CardKind` fills in what differs: how to find
 * the data, who keeps the cards, how to build a box and which fields hold name, picture and
 * rarity. The callbacks that show or describe an item look its data up anew by id and keep nothing
 * between calls.
 */
#include "game/companions/companion_grants.h"

#include "engine/scene/prefab.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mounth_box.h"
#include "game/companions/pets/pet_box.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

/// What tells one companion's cards from another's, for the registry.
template <class Data, class Box>
struct CardKind {
    GrantKind kind;
    // Null for an id without data; the callbacks below then fall back to no box, an empty name, an
    // empty sprite or white.
    const Data* (*find)(int id);
    /// Whether the keeper stands and holds a record for it: cards go only to one that has.
    bool (*canTake)(int id);
    // Both versions dereference their keeper without a test, so `canGive` has to hold first.
    void (*add)(int id, int amount);
    Box& (*build)(Node& parent);
    // Pointers to members, since the two data types name these fields differently, as `mountName`
    // against `petName`.
    std::string Data::* name;
    std::string Data::* picture;
    Rarity Data::* rarity;
};

template <class Data, class Box>
void RegisterCards(const CardKind<Data, Box>& cards) {
    // Each lambda copies `cards`: the argument is a temporary that is gone once registration
    // returns, while the callbacks live on.
    RegisterGrantKind(
        cards.kind,
        {
            .give = [cards](const GrantedItem& item,
                            const std::string& /*source*/) { cards.add(item.id, item.amount); },
            .canGive = [cards](const GrantedItem& item) { return cards.find(item.id) && cards.canTake(item.id); },
            .show = [cards](Node& parent, const GrantedItem& item, Node* kept,
                            const GrantBoxStyle& /*style*/) -> Node* {
                const Data* data = cards.find(item.id);
                if (!data) return nullptr;
                // A box handed in as `kept` may still show an earlier item, so `Setup` runs on old
                // and new boxes alike.
                Box& box = KeptOrBuilt<Box>(kept, [&]() -> Box& { return Instantiate(cards.build, parent); });
                box.Setup(data, data->*cards.rarity, item.amount, RarityFrameColor(data->*cards.rarity));
                return &box.node();
            },
            .name =
                [cards](const GrantedItem& item) {
                    const Data* data = cards.find(item.id);
                    return data ? data->*cards.name : std::string();
                },
            .picture =
                [cards](const GrantedItem& item) {
                    const Data* data = cards.find(item.id);
                    return data ? Sprite(data->*cards.picture) : Sprite();
                },
            .color =
                [cards](const GrantedItem& item) {
                    const Data* data = cards.find(item.id);
                    return data ? RarityFrameColor(data->*cards.rarity) : Color::White;
                },
        });
}

}  // namespace

void RegisterCompanionGrants() {
    RegisterCards(CardKind<MountDataSO, MounthBox>{
        .kind = GrantKind::MountCard,
        .find = FindMountData,
        .canTake =
            [](int id) {
                const auto mounts = MountSaveLoad::Instance();
                // False while the store does not yet stand or its data has no slot for the id.
                return mounts && mounts->data.IsValidIndex(id);
            },
        .add = [](int id, int amount) { MountSaveLoad::Instance()->AddMountCards(id, amount); },
        .build = BuildMounthBox,
        .name = &MountDataSO::mountName,
        .picture = &MountDataSO::mountIcon,
        .rarity = &MountDataSO::mountRarity,
    });
    RegisterCards(CardKind<PetData, PetBox>{
        .kind = GrantKind::PetCard,
        .find = PetCardsManager::GetPetData,
        .canTake =
            [](int id) {
                const auto cards = PetCardsManager::Instance();
                return cards && cards->GetPetSaveSettings().Find(id);
            },
        .add = [](int id, int amount) { PetCardsManager::Instance()->AddPetCards(id, amount); },
        .build = BuildPetBox,
        .name = &PetData::petName,
        .picture = &PetData::icon,
        .rarity = &PetData::rarity,
    });
}

}  // namespace qs
