#include "game/ui/navigation/back_key.h"

#include <ranges>

#include "engine/ui/input.h"
#include "engine/ui/inspection.h"

namespace qs {
namespace {

/// A finger of its own: the mouse, which is finger 0, may hover between the press and the release.
constexpr int KeyFinger = 9;

/// The kit's close button, the catchers of the screens that close at a tap anywhere, and the rewards' overlay, which is
/// one of them.
bool IsWayBack(const Node& node) {
    return node.name == "Close" || node.name == "TapToClose" || node.name == "RewardsPanel";
}

void TapWayBack() {
    const std::vector<TapTarget> targets = TapTargets();
    const auto front = std::ranges::find_if(targets | std::views::reverse,
                                            [](const TapTarget& target) { return IsWayBack(*target.node); });
    if (front == (targets | std::views::reverse).end()) return;
    Input::Press(KeyFinger, front->point);
    Input::Release(KeyFinger, front->point);
}

}  // namespace

void InstallBackKey() {
    Input::OnUnfocusedKey([](Key key) {
        if (key == Key::Escape) TapWayBack();
    });
}

}  // namespace qs
