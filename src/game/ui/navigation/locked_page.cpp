/*
 * Puts a faint glow, a greyed icon and a smaller padlock around one point, the padlock 90 right of
 * it and 90 below.
 */
#include "game/ui/navigation/locked_page.h"

#include "game/ui/kit/kit.h"

namespace qs::LockedPage {

void AddEmblem(Node& parent, const std::string& icon, float y) {
    kit::Glow(parent, Theme::White.WithAlpha(0.22f), At::Center(480, 480, 0, y));
    kit::Icon(parent, icon, At::Center(240, 240, 0, y)).greyed = true;
    kit::Icon(parent, "lock", At::Center(120, 120, 90, y - 90));
}

}  // namespace qs::LockedPage
