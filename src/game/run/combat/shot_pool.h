#pragma once

#include "engine/render/model_data.h"
#include "game/core/pools/basic_pool.h"
#include "game/run/combat/projectile.h"

namespace qs {

/// The scene's shots of one look, shared by every shooter that fires them. When the level ends, the shots still in the
/// air shrink away, and then all are let go, a few in each frame, while the finish screen shows: a heavy run leaves
/// thousands, which the level change would otherwise destroy in a single frame.
class ShotPool final : public Component {
public:
    /// The pool of shots that look like this model, which points along +Z, and draw a trail of that colour; made when
    /// first asked for.
    static ShotPool& Of(const ModelSpec& model, Color trail = Color::White);

    explicit ShotPool(BasicPool<Projectile> pool) : pool_(std::move(pool)) {}

    /// A shot, switched on.
    Projectile& Take() { return pool_.GetInstance(); }

private:
    void Start() override;
    void TerminateAll();
    Task LetShotsGo();

    BasicPool<Projectile> pool_;
    Routine lettingGo_;
};

}  // namespace qs
