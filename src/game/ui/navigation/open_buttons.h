#pragma once

#include <functional>
#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class ExclamationMark;

/// What a tab with several panels does: it binds the sub tabs while it is selected, and keeps the badges.
class SubTabBinding {
public:
    /// One action for each sub tab.
    void Select(Component& owner, const std::vector<void (*)()>& actions);
    void Deselect() { subMarks_.clear(); }
    /// One state for each sub tab; the badge of the tab shows when any is set.
    void ShowBadges(Node& tab, const std::vector<bool>& states) const;

private:
    std::vector<Ref<ExclamationMark>> subMarks_;
};

/// On the tab of heroes, pets and mounts.
class CrewPanelOpenButton : public MonoSingleton<CrewPanelOpenButton> {
public:
    void HandleSelectState(bool isSelected);
    void HandleExclamation();

private:
    void Start() override;

    SubTabBinding binding_;
    bool isMountFeatureUnlocked = false;
};

/// On the tab of equipment, talents and artifacts.
class GearPanelOpenButton : public MonoSingleton<GearPanelOpenButton> {
public:
    void HandleSelectState(bool isSelected);
    void HandleExclamation();

private:
    void Start() override { HandleExclamation(); }

    SubTabBinding binding_;
};

/// On the tab of raids and challenges.
class EventsPanelOpenButton : public MonoSingleton<EventsPanelOpenButton> {
public:
    void HandleSelectState(bool isSelected);
    void HandleExclamation();

private:
    void Start() override { HandleExclamation(); }

    SubTabBinding binding_;
};

}  // namespace qs
