/*
 * Narrows the inherited clip to the mask's rectangle and margin, so nested masks can only shrink
 * it.
 */
#include "engine/ui/ui_element.h"

#include "engine/ui/screen.h"

namespace qs {

void ClipMask::Affect(UiScope& scope) const {
    if (!IsEnabled()) return;
    const Rect rect = node().LocalRect();
    scope.clip = Intersect(scope.clip, TransformRect(node().WorldMatrix(), {rect.min - margin, rect.max + margin}));
}

}  // namespace qs
