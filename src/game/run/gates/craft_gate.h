#pragma once

#include <vector>

#include "game/run/gates/filling_gate.h"

namespace qs {

class ItemBox;
struct SkillData;
struct WeaponData;

/// Turns damage into weapons of the anvil's level, which go to the weapon stack when the player runs through.
class CraftGate : public FillingGate {
public:
    /// Shows the weapon of its level.
    Ref<ItemBox> gateItemBox;
    /// Holds the weapons crafted so far; measured in world units.
    Ref<Node> itemsParent;

    void Interact(Node& interactor) override;
    float GetBarHealth() const override;
    void CraftItem();
    int CraftedItemCount() const { return Count(craftedItems_); }

private:
    void Start() override;
    void SetBarHealth() override;
    void ShowLevel() override;
    void CatchUp() override;

    void HandleOnAnvilLevelUpgarded();
    void HandleOnSkillActivated(const SkillData& skillData);
    const WeaponData& CraftedWeapon() const;
    Task InstantiateItemBoxes();

    /// The damage at which each bar begins, and at which the last one ends.
    std::vector<float> barHealthValues_;
    std::vector<Ref<ItemBox>> craftedItems_;
    int weaponLevelBoost_ = 0;
    int weaponCountPerCraft_ = 1;
};

}  // namespace qs
