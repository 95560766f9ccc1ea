#pragma once

#include <vector>

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/wavy_beams.h"

namespace qs {

class Text;
class Troop;

/// Is tied to every troop by a line, and adds damage for each.
class HeroCommander : public Hero {
public:
    using Hero::Hero;

    void Init() override;

private:
    void LateUpdate() override;
    void HandleOnEnable() override;
    void HandleOnLevelStarded() override;
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnJumpedIntoSkillPurchaseArea() override { RemoveLines(); }
    void HandleOnExitedSkillPurchaseArea() override { CreateLines(); }
    void HandleOnTroopCountChanged();
    void HandleOnCrashed();

    void SetDamageBonus();
    void CreateLines();
    void RemoveLines();

    WavyBeams lines_{Color::Hex(0xffd83d, 0.6f), 0.15f};
    /// Line i leads to troop i.
    std::vector<Ref<Troop>> troops;
    Ref<Text> troopCountText;
    Ref<Text> attackBonusText;
    /// The troops whose bonus has been added.
    int troopCount = 0;
    /// Only from the level's start to the crash: before it, an equip may still replace this figure.
    bool givesBonus_ = false;
};

}  // namespace qs
