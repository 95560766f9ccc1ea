#pragma once

#include "engine/scene/node.h"

namespace qs {

class Image;
class Text;

/// The pulsing attention badge on a button or tab; `kit::Badge` builds one. Off, it is scaled to nothing.
class ExclamationMark final : public Component {
public:
    Ref<Text> numberText;
    Ref<Image> exclamationImage;

    void ToggleExlamation(bool state);
    /// Shows the number in place of the exclamation mark.
    void ToggleExlamation(bool state, int number);
    bool IsOn() const { return node().Scale().x != 0; }
};

}  // namespace qs
