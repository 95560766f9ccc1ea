#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/run/weapons/weapon_data.h"
#include "game/run/weapons/weapon_stack_layout.h"

namespace qs {

class ItemBox;

/// The column of weapons beside the road. Equal ones merge into a better one, and the best arms the whole crowd.
class WeaponStack : public MonoSingleton<WeaponStack> {
public:
    /// Never written any more, but deleted at a prestige and carried by the cloud save.
    static constexpr const char* SaveKey = "WeaponStackSaveData";

    explicit WeaponStack(const WeaponStackView& view) : view_(view) {}

    /// Highest level first; the first is the equipped weapon.
    std::vector<Ref<ItemBox>> itemBoxList;
    /// The era's weapons by level.
    std::vector<WeaponData> weaponDatas;

    float damageMultiplier = 1;
    float prestigeDamageMultiplier = 1;
    float blessingDamageMultiplier = 1;
    float talentDamageMultiplier = 1;  ///< No factor of the damage.
    float gearDamageMultiplier = 1;
    float petDamageMultiplier = 1;
    float mountDamageMultiplier = 1;
    float artifactDamageMultiplier = 1;

    void Init();

    /// The boxes fly in from wherever they are on the screen.
    void AddItemBox(Ref<ItemBox> newItemBox);
    void AddItemBoxes(const std::vector<Ref<ItemBox>>& newItemBoxes);
    /// Nothing in the game takes a single box off the stack yet.
    void RemoveItemBox(Ref<ItemBox> itemBoxToRemove);
    void SetMinimumMergeCount(int count);

    void SetEquippedWeaponFields();
    void SetEquippedGearWeapon();
    /// Draws the eye to the damage label.
    void IndicateDamageGain();

    const WeaponData& GetEquippedWeaponData() const { return equippedWeapon_; }
    int GetEquippedWeaponLevel() const { return RarityLevel(equippedWeapon_.weaponRarity); }
    int GetEquippedWeaponDamage() const { return GetWeaponDamage(equippedWeapon_); }
    int GetWeaponDamage(const WeaponData& weaponData) const;
    float GetEquippedGearWeaponDamage() const;
    static int GetWeaponBaseDamageByLevel(int level);
    /// Null at the era's top level.
    const WeaponData* GetHigherLevelWeapon(const WeaponData& weapon) const;

private:
    using Boxes = std::vector<Ref<ItemBox>>;

    void LoadWeaponStack();
    void HandleOnlevelStarted();

    void SortAndArrangeItemBoxes(const Boxes& newcomers = {});
    void Stack(ItemBox& box);
    void Equip(ItemBox& box);
    void CheckForEquippedweaponLevelChange();
    void AnimateLevelUpText();

    void CheckForMerge();
    Task MergeItemBoxes(Boxes boxesToMerge);
    void Absorb(ItemBox& box, ItemBox& keeper, int order);
    void Upgrade(ItemBox& box);

    WeaponStackView view_;
    Ref<ItemBox> equippedBox_;
    WeaponData equippedWeapon_;
    /// The boxes that others are merging into; no further merge may take them.
    Boxes merging_;
    bool isLevelPlaying_ = false;
    int minimumMergeCount_ = 3;
    int comboMergeCount_ = 0;
    double lastMergeTime_ = 0;
};

void BuildWeaponStack(Node& root);

}  // namespace qs
