#pragma once

#include "engine/scene/node.h"
#include "game/mine/mine_rules.h"

namespace qs {

class Image;
class UiParticles;

/// A hit's burst over a cell: a puff of its picture and a spray of particles. It goes back to its pool, inactive, once
/// the last particle has landed.
class MineCellEffect final : public Component {
public:
    Ref<Image> puff;
    Ref<UiParticles> particles;
    /// The puff's opacity as it starts.
    float puffAlpha = 1;

    /// From the start, also while it still plays.
    void Play();
    bool IsPlaying() const;

private:
    void Update() override;
};

/// The template of one kind of effect, on a new child of `parent`; none for `GridEffectType::None`.
MineCellEffect& BuildMineCellEffect(GridEffectType type, Node& parent);

}  // namespace qs
