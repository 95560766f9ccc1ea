#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace qs {

class BottomBar;
class Button;
class ExclamationMark;
class Image;
class Text;

struct NavigationSubTabData {
    std::string name;
    std::string icon;
};

/// The parts that a tab and a sub tab are both made of.
struct TabView {
    Ref<Button> button;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> tabName;
    Ref<ExclamationMark> exclamationMark;
};

/// One tab of a bottom bar.
class NavigationBarTab : public Component, public TabView {
public:
    explicit NavigationBarTab(const TabView& view) : TabView(view) {}

    std::vector<NavigationSubTabData> subTabs;
    bool isActive = false;
    /// Off for a tab that keeps a colour of its own.
    bool isCanChangeBackground = true;

    void ShowAs(bool active);
};

/// One button of the strip above a bottom bar.
class NavigationBarSubTab : public Component, public TabView {
public:
    NavigationBarSubTab(const TabView& view, BottomBar& bar);

    Callback<> onSubTabClickedAction;

    /// Highlights it and runs its action, as a tap does.
    void HandleOnSubTabClicked();
    void ShowAs(bool active);

private:
    Ref<BottomBar> bar_;
};

}  // namespace qs
