#include "game/companions/companion_grants.h"

#include "engine/scene/prefab.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mounth_box.h"
#include "game/companions/pets/pet_box.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

void RegisterMountCards() {
    RegisterGrantKind(
        GrantKind::MountCard,
        {
            .give =
                [](const GrantedItem& item, const std::string& /*source*/) {
                    MountSaveLoad::Instance()->AddMountCards(item.id, item.amount);
                },
            // Cards go only to a mount that has a stored record.
            .canGive =
                [](const GrantedItem& item) {
                    const auto mounts = MountSaveLoad::Instance();
                    return FindMountData(item.id) && mounts && mounts->data.IsValidIndex(item.id);
                },
            .show = [](Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& /*style*/) -> Node* {
                const MountDataSO* mount = FindMountData(item.id);
                if (!mount) return nullptr;
                MounthBox& box =
                    KeptOrBuilt<MounthBox>(kept, [&]() -> MounthBox& { return Instantiate(BuildMounthBox, parent); });
                box.Setup(mount, mount->mountRarity, item.amount, RarityFrameColor(mount->mountRarity));
                return &box.node();
            },
            .name =
                [](const GrantedItem& item) {
                    const MountDataSO* mount = FindMountData(item.id);
                    return mount ? mount->mountName : std::string();
                },
            .color =
                [](const GrantedItem& item) {
                    const MountDataSO* mount = FindMountData(item.id);
                    return mount ? RarityFrameColor(mount->mountRarity) : Color::White;
                },
        });
}

void RegisterPetCards() {
    RegisterGrantKind(
        GrantKind::PetCard,
        {
            .give =
                [](const GrantedItem& item, const std::string& /*source*/) {
                    PetCardsManager::Instance()->AddPetCards(item.id, item.amount);
                },
            // Cards go only to a pet that has a card record.
            .canGive =
                [](const GrantedItem& item) {
                    const auto cards = PetCardsManager::Instance();
                    return PetCardsManager::GetPetData(item.id) && cards && cards->GetPetSaveSettings().Find(item.id);
                },
            .show = [](Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& /*style*/) -> Node* {
                const PetData* pet = PetCardsManager::GetPetData(item.id);
                if (!pet) return nullptr;
                PetBox& box = KeptOrBuilt<PetBox>(kept, [&]() -> PetBox& { return Instantiate(BuildPetBox, parent); });
                box.Setup(pet, pet->rarity, item.amount, RarityFrameColor(pet->rarity));
                return &box.node();
            },
            .name =
                [](const GrantedItem& item) {
                    const PetData* pet = PetCardsManager::GetPetData(item.id);
                    return pet ? pet->petName : std::string();
                },
            .color =
                [](const GrantedItem& item) {
                    const PetData* pet = PetCardsManager::GetPetData(item.id);
                    return pet ? RarityFrameColor(pet->rarity) : Color::White;
                },
        });
}

}  // namespace

void RegisterCompanionGrants() {
    RegisterMountCards();
    RegisterPetCards();
}

}  // namespace qs
