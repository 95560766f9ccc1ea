#pragma once

#include "engine/base/math.h"
#include "game/run/combat/destroyable.h"
#include "game/run/wall/breakable_obstacle_size.h"

namespace qs {

class Collectable;
class LevelEndPart;
class Model;
class Text;

/// One block of the wall. It pays when it breaks; running into it while it stands ends the level.
class BreakableObstacle : public Destroyable {
public:
    /// Its width and depth.
    static constexpr float Footprint = 2.1f;

    explicit BreakableObstacle(BreakableObstacleSize size) : breakableObstacleSize(size) {}

    const BreakableObstacleSize breakableObstacleSize;
    bool hasDiamond = false;

    /// `actualValue` is what the label shows at full health.
    void Init(int value, int actualValue, LevelEndPart& levelEndPart, int chapterIndex, bool isWeakened,
              bool convertDiamondIntoGem);
    // A block has no looks until one of these is called: most of the wall is never seen in a level.
    void ShowModel();
    void ShowLabel();
    float Height() const;
    std::string LabelText() const;

    void Interact(Node& interactor) override;
    bool IsWallPiece() const override { return true; }
    void HandleOnDamageReceived(float damage, Projectile& /*projectile*/) override { HandleOnDamageReceived(damage); }
    void HandleOnDamageReceived(float damage) override;
    void HandleOnHealthFinished() override;
    void MultiplyBaseHealth(float factor) override;

protected:
    void Awake() override;
    /// Fills a cube of side 1.
    virtual Model& BuildModel(Node& parent);

private:
    void Crash();
    void BounceDiamond() const;
    void CollectDiamond();

    int fakeHealthValue_ = 0;
    int chapterIndex_ = 0;
    bool isWeakened_ = false;
    bool carriesGem_ = false;
    Ref<LevelEndPart> levelEndPart_;
    Ref<Model> model_;
    Ref<Text> healthText_;
    Ref<Collectable> diamond_;
};

}  // namespace qs
