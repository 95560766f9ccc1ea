#include "engine/platform/message_box.h"

#include <SDL.h>

#include <cstdlib>

namespace qs {

bool ShowMessageBox(const std::string& title, const std::string& text) {
    const auto has = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    // Without a display, SDL would look for one all the same, and a start that cannot go on would only be slower.
    if (!has("DISPLAY") && !has("WAYLAND_DISPLAY")) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace qs
