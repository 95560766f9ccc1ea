#pragma once

#include <functional>
#include <string>

namespace qs {

/// The system's clipboard, reached through `Slot<Clipboard>()`. Without a window it only remembers the text.
struct Clipboard {
    std::string lastCopied;
    std::function<void(const std::string&)> output;

    void Copy(const std::string& text) {
        lastCopied = text;
        if (output) output(text);
    }
};

}  // namespace qs
