#pragma once

#include "engine/scene/component.h"
#include "game/core/config/raid_data.h"

namespace qs {

class ExclamationMark;
class Text;

/// One raid's card on the hub's page. A tap opens its difficulty panel.
class RaidLabel final : public Component {
public:
    explicit RaidLabel(RaidData raid) : raidData(std::move(raid)) {}

    RaidData raidData;
    Ref<Text> raidDifficultyText;
    Ref<Text> remainingTicketsText;
    Ref<ExclamationMark> exclamationMark;
    Ref<Node> lockedSection;
    Ref<Node> unlockedSection;
    Ref<Text> lockedText;

    /// Shows the raid as it stands now.
    void Init();
    void SetTickets();
    void HandleOnButtonClick();
};

/// Tells the timeline and era of an era index, on two lines.
std::string UnlockText(int eraIndex);

}  // namespace qs
