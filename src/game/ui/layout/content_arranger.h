#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Stacks its active children downwards when asked. Only their anchored y changes.
class ContentArranger final : public Component {
public:
    enum class Alignment { TopToBottom, Middle, BottomToTop };

    float spacing = 10;
    Alignment alignment = Alignment::TopToBottom;

    void ArrangeContent();
};

}  // namespace qs
