#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/kit/place.h"

namespace qs {

class Button;
class ExclamationMark;
class Image;
class Text;
struct TalentData;

/// A talent's medallion, in a ring that fills with its level: a node of the tree, and its picture on the panels.
class TalentLabel final : public Component {
public:
    /// Its width and height at scale 1.
    static constexpr float Size = 132;

    Ref<Image> backgroundImage;
    Ref<Image> fillerImage;
    Ref<Image> middleImage;
    Ref<Image> iconImage;
    Ref<Text> progressionText;
    Ref<Image> researchingImage;
    // Only in the tree
    Ref<Button> button;
    Ref<ExclamationMark> exclamationMark;
    /// The line to each of its prerequisites.
    std::vector<Ref<Image>> prequiseMetPathImages;

    /// Shows the talent as it stands now.
    void Init(const TalentData& talent);

private:
    void SetActiveState(const TalentData& talent, bool isActive);
};

/// `at` is a square.
TalentLabel& BuildTalentLabel(Node& parent, At at);

/// A length of time behind the picture of a clock.
std::string TalentTimeText(int seconds);

}  // namespace qs
