#pragma once

#include <vector>

#include "game/core/pools/basic_pool.h"
#include "game/heroes/skills/skill_area_layout.h"
#include "game/heroes/skills/skill_area_steps.h"
#include "game/run/combat/interactable.h"

namespace qs {

class SkillAreaPurchaseItem;
struct HeroData;
struct RoadObject;

/// A stretch of road that takes all of the run's coins, and buys as many draws and upgrades as they pay for.
class SkillPurchaseArea : public Interactable {
public:
    explicit SkillPurchaseArea(const SkillAreaView& view) : view_(view) {}

    /// What the crowd paid in.
    int coinAmount = 0;
    /// Steps completed.
    int skillLevel = 0;

    void Init();
    /// Only the first touch counts.
    void Interact(Node& interactor) override;
    void AddHeroToArea(const HeroData& hero);
    void AddSecondHeroToArea(const HeroData& hero);

private:
    void Start() override { Init(); }
    void CreateTiles();
    void ShowTileStates(float seconds);

    void TakeCoins();
    void HoldCrowd();
    void ReleaseCrowd();
    Task Sell();
    Task Feed();
    void LevelUpSkill();
    Task LaunchCoins();
    void LaunchCoin();
    void DropBoard();

    SkillAreaView view_;
    SkillAreaSteps skillAreaPurchaseableUpgrades;
    std::vector<Ref<SkillAreaPurchaseItem>> skillAreaPurchaseItems;
    BasicPool<Node> coinPool;
    float moveTimePerCoin = 0;
    float previousMovementSpeed = 0;
};

void BuildSkillPurchaseArea(Node& node, const RoadObject& object);

}  // namespace qs
