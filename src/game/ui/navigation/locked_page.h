#pragma once

#include <string>

namespace qs {

class Component;

/// The page behind a tab whose feature the game does not have yet.
namespace LockedPage {

/// Each feature has a page of its own, made when it is first shown.
void Show(Component& feature, const std::string& title, const std::string& icon);
void Hide(Component& feature);

}  // namespace LockedPage
}  // namespace qs
