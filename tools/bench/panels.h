#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace qs {
class Driver;
}

namespace qs::bench {

/// The taps that lead to one of the largest panels, and back.
struct PanelRoute {
    std::string_view name;
    /// Untimed, from the pre-run screen.
    std::vector<std::string_view> way;
    /// The tap that opens it.
    std::string_view opener;
    /// Whether it stands complete, with all that it shows.
    bool (*isOpen)();
    /// To the pre-run screen again.
    std::vector<std::string_view> wayBack;
};

/// The shop, the artifacts, the season pass and the mine, on the pre-run screen of a normal level.
std::span<const PanelRoute> NormalPanels();
/// The race's board, on the pre-run screen of a race level that has the race's tab bar.
const PanelRoute& RaceBoard();

/// Opens the panel by its taps, and goes back.
void Visit(Driver& driver, const PanelRoute& panel);
void GoBack(Driver& driver, const PanelRoute& panel);

}  // namespace qs::bench
