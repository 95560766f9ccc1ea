#include "engine/ui/ui_element.h"

#include "engine/ui/screen.h"

namespace qs {

void ClipMask::Affect(UiScope& scope) const {
    if (IsEnabled()) scope.clip = Intersect(scope.clip, Screen::RectOf(node()));
}

}  // namespace qs
