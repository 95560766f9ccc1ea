#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class MountChestAnimationController;
struct MountChestDataSO;

/// The mount page's chest button: the stable opens every key at once, for one mount card each, and this shows the
/// cards in its own reveal.
class MountChestController : public MonoSingleton<MountChestController> {
public:
    static constexpr const char* DataPath = "data/mount_chests.json";
    /// Presses closer together than this, in seconds, count once.
    static constexpr float minClickInterval = 0.35f;

    /// The mount page's chest button.
    Ref<Button> chestButton;

    static const MountChestDataSO& Data();
    /// Binds the chest button again, after a tutorial has borrowed it.
    void Init();
    /// Keys are only spent for an opening that yields cards.
    void OnChestButtonClicked();
    /// Opens the chest for exactly that mount, and takes whatever keys are held without giving more for them.
    void SetManualRewardForTutorial(int mountId);
    /// Built when first shown.
    MountChestAnimationController& Reveal();

private:
    /// Shows the cards that the stable gave.
    void OnChestOpened(const std::vector<int>& drawn);

    double clickGuardUntilTime_ = 0;
};

}  // namespace qs
