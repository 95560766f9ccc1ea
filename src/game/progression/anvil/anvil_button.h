#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/progression/anvil/anvil_layout.h"
#include "game/progression/anvil/anvil_rules.h"
#include "game/run/weapons/weapon_data.h"

namespace qs {

/// The pre-run card that turns the run's currency into weapons. Enough crafts raise its level, which is that of the
/// weapons it makes and of the craft gates. A prestige and a completed era take its record away.
class AnvilButton : public MonoSingleton<AnvilButton>, public AnvilButtonSaveData {
public:
    static constexpr const char* SaveKey = "AnvilButtonSaveData";

    explicit AnvilButton(const AnvilView& view) : view_(view) {}

    /// How many crafts each weapon level takes.
    std::vector<int> craftingThresholds;
    /// The era's weapons by level.
    std::vector<WeaponData> weaponDatas;

    void Init();
    void OnButtonPressed();
    void HandleAffordability();

    int GetPrice() const { return ClampedAt(prices, totalCraftedWeaponCount); }
    bool CanAfford() const;
    bool isMaxed() const { return totalCraftedWeaponCount >= Count(prices); }

private:
    void LoadAnvilData();
    void FillPrices();
    void AssignVisualFields();
    void UpdateCraftingProgressText();

    /// `crafted` is the record that holds from the hit on.
    void Swing(AnvilButtonSaveData crafted);
    void PlayParticle();
    Task InstantiateItemBox();
    void CheckForAnvilUpgrade(const AnvilButtonSaveData& crafted);

    AnvilView view_;
    std::vector<int> prices;
    bool isSwinging_ = false;
};

/// Builds it between the two incremental cards, which must stand already.
void BuildAnvil(Node& root);

}  // namespace qs
