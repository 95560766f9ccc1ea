#pragma once

#include <memory>

#include "engine/async/task.h"
#include "game/core/mono_singleton.h"

namespace qs {

struct MountView;
enum class Rarity;

/// The mount page of the Crew tab: the content level on one tab, the mounts themselves on the other.
class MountPanelManager : public MonoSingleton<MountPanelManager> {
public:
    MountPanelManager();
    ~MountPanelManager() override;

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    /// 0 the content level, 1 the mounts, 2 opens the shop over them.
    void ShowTab(int tab);
    /// The mounts themselves, as a go button of an event wants.
    void OnClickTransformationPanelButton() { ShowTab(1); }
    void RefreshMountPanelStates();

    /// The page's parts, built on the first call.
    const MountView& View();

private:
    void Build();
    void RefreshUpgrade();
    /// The preview goes back to the mount of the content level's tier.
    void ShowTierMount();
    /// The bar fills up through every piece that a press filled, then to where the piece stands now.
    void AnimateBar(float startFill, int startLevel);
    Task RunLevelUpAnimation(float startFill, int startLevel, float endFill, int endLevel);
    Task FillBarTo(float target);
    void PopStar();
    /// The tier and the stats swell when a new tier begins.
    void PulseTier();
    void PlayOpenAnimation(Node& section);
    void RefreshTransformation();

    std::unique_ptr<MountView> view_;
    int shownTab_ = 0;
    Routine barRoutine_;
};

}  // namespace qs
