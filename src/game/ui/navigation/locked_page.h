#pragma once

#include <string>

namespace qs {

class Component;
class Node;

/// The page behind a tab whose feature the game does not have yet.
namespace LockedPage {

/// A feature's icon, greyed and padlocked, `y` above the middle. Pages that a later era opens show it too.
void AddEmblem(Node& parent, const std::string& icon, float y);

/// Each feature has a page of its own, made when it is first shown.
void Show(Component& feature, const std::string& title, const std::string& icon);
void Hide(Component& feature);

}  // namespace LockedPage
}  // namespace qs
