#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/currency/currency_bar_state.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"
#include "game/ui/spawning/page_loader.h"

namespace qs {

/// A shop page of the race, loaded behind the loading overlay when it is first opened. While it is open it asks for
/// the race's display, shows its own currencies on the top bar and, outside a race, hides the bottom tab bar. A load
/// that fails closes it; one that ends after it was closed leaves it hidden.
class RacePage : public Object {
public:
    using Build = Node& (*)(Node& layer);

    struct Spec {
        std::string key;
        Build build = nullptr;
        std::vector<CurrencyType> currencies;
        LayoutAxisType axis = LayoutAxisType::Vertical;
        /// Takes the loaded page's parts and gives back its view.
        std::function<kit::PanelView(Node& page)> onLoaded;
        /// Each time the page shows, and hides.
        std::function<void()> onShown;
        std::function<void()> onHidden;
    };

    /// Once; later calls do nothing.
    void Init(Component& owner, Spec spec);
    bool IsOpen() const { return isOpen_; }
    /// For tests; nothing in the game asks.
    bool IsLoaded() const { return view_.has_value(); }
    /// A second open does nothing.
    void Open();
    void Close();

private:
    void OnLoaded(Ref<Node> page);
    void Show();
    /// In a race it leads back to the race's main page too.
    void OnCloseClicked();

    Spec spec_;
    PageLoader loader_;
    std::optional<kit::PanelView> view_;
    /// A page of the race's tab bar keeps it.
    ModalScope modal_{ModalScope::RaceTabBar::Stays};
    bool isOpen_ = false;
};

}  // namespace qs
