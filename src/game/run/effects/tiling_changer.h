#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Scrolls the tiled picture of the `Image` on its node, three tiles a second.
/// Nothing in the game uses it yet; it is kept for the road pieces to come.
class TilingChanger final : public Component {
    void Start() override;
};

}  // namespace qs
