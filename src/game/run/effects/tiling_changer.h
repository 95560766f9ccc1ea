#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Scrolls the tiled picture of the `Image` on its node, three tiles a second.
class TilingChanger final : public Component {
    void Start() override;
};

}  // namespace qs
