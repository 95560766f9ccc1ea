#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Stacks its active children downwards when asked. Only their anchored y changes.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class ContentArranger final : public Component {
public:
    enum class Alignment { TopToBottom, Middle, BottomToTop };

    float spacing = 10;
    Alignment alignment = Alignment::TopToBottom;

    void ArrangeContent();
};

}  // namespace qs
