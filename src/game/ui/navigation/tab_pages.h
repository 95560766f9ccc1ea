#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/core/util/feature_gate.h"
#include "game/ui/navigation/navigation_bar_tab.h"

namespace qs {

/// A sub tab of a page: its name and icon, the panel that it opens, and whether its badge shows.
struct SubPage {
    NavigationSubTabData tab;
    void (*open)() = nullptr;
    /// None shows no badge.
    bool (*hasActions)() = nullptr;
    /// Its badge shows only if this feature was open when the scene began.
    std::optional<FeatureType> unlockedBy;
};

/// What the pages of a tab bar open and close. A feature's panels are added here by the wiring, so that the bar knows
/// no feature; the order of closing is the order of adding.
class TabPages {
public:
    using Action = void (*)();

    /// Opening any page closes the panel first, unless it is the panel of that page.
    void AddClosing(Action close, std::optional<int> keptOpenOn = std::nullopt);
    void SetOpening(int page, Action open);
    void SetSubPages(int page, std::vector<SubPage> subPages);

    /// Closes all that is not kept open on this page.
    void CloseFor(int page) const;
    void CloseAll() const;
    /// Nothing when the page has no panel of its own.
    void Open(int page) const;
    /// None when the page has no sub tabs.
    const std::vector<SubPage>& SubPagesOf(int page) const;

private:
    struct Closing {
        Action close;
        std::optional<int> keptOpenOn;
    };

    std::vector<Closing> closings_;
    std::map<int, Action> openings_;
    std::map<int, std::vector<SubPage>> subPages_;
};

}  // namespace qs
