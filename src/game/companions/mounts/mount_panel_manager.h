#pragma once

#include <memory>

#include "game/core/mono_singleton.h"

namespace qs {

struct MountView;
enum class Rarity;

/// The mount page of the Crew tab: the content level on one tab, the mounts themselves on the other.
// TODO(companions/mounts): the 3D mount preview, the chest's own reveal, the shop and the tutorial.
class MountPanelManager : public MonoSingleton<MountPanelManager> {
public:
    MountPanelManager();
    ~MountPanelManager() override;

    /// Loads the store even before the Mounts era, so that cards granted earlier are kept, and the content level that
    /// the run's bonuses, battle power and badges read.
    void InitData();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    /// 0 the content level, 1 the mounts.
    void ShowTab(int tab);
    void RefreshMountPanelStates();

    /// White for a rarity that the table lacks.
    static Color GetMountRarityColor(Rarity rarity);
    /// The page's parts, built on the first call.
    const MountView& View();

private:
    void Build();
    void RefreshUpgrade();
    void RefreshTransformation();

    std::unique_ptr<MountView> view_;
};

}  // namespace qs
