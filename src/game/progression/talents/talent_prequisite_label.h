#pragma once

#include "engine/scene/component.h"

namespace qs {

class TalentLabel;
class Text;
struct TalentPrerequisite;

/// A line of the confirmation panel that names a required talent, and leads to it while its level is too low.
class TalentPrequisiteLabel final : public Component {
public:
    static constexpr float Height = 92;

    Ref<TalentLabel> talentLabel;
    Ref<Text> prequisiteText;
    Ref<Node> metIcon;
    Ref<Node> goButton;

    /// Takes null for none.
    void Init(const TalentPrerequisite* prerequisite);
    void HandleOnGoButtonClicked();

private:
    int talentId_ = 0;
};

TalentPrequisiteLabel& BuildTalentPrequisiteLabel(Node& column);

}  // namespace qs
