#pragma once

#include <functional>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {

class ExclamationMark;

/// What a tab with several panels does: it binds the sub tabs to the sub pages of its page while it is selected, and
/// keeps the badges.
class SubTabBinding {
public:
    explicit SubTabBinding(int page) : page_(page) {}

    void Select(Component& owner);
    void Deselect() { subMarks_.clear(); }
    /// Notes which sub pages have their feature open, as their badges show only then.
    void NoteUnlockedFeatures();
    /// The badge of the tab shows when any of its sub pages shows one.
    void ShowBadges(Node& tab) const;

private:
    int page_;
    std::vector<Ref<ExclamationMark>> subMarks_;
    std::vector<bool> unlocked_;
};

/// On the tab of heroes, pets and mounts.
class CrewPanelOpenButton : public MonoSingleton<CrewPanelOpenButton> {
public:
    void HandleSelectState(bool isSelected);
    void HandleExclamation();

private:
    void Start() override;

    SubTabBinding binding_{NavigationBar::CrewPage};
};

/// On the tab of equipment, talents and artifacts.
class GearPanelOpenButton : public MonoSingleton<GearPanelOpenButton> {
public:
    void HandleSelectState(bool isSelected);
    void HandleExclamation();

private:
    void Start() override { HandleExclamation(); }

    SubTabBinding binding_{NavigationBar::GearPage};
};

/// On the tab of raids and challenges.
class EventsPanelOpenButton : public MonoSingleton<EventsPanelOpenButton> {
public:
    void HandleSelectState(bool isSelected);
    void HandleExclamation();

private:
    void Start() override { HandleExclamation(); }

    SubTabBinding binding_{NavigationBar::RaidsPage};
};

}  // namespace qs
