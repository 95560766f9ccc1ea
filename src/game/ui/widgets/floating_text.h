#pragma once

#include <string>
#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class Text;

/// Numbers and short messages that pop up, rise and fade: on the screen, or out in the world.
class FloatingText final : public MonoSingleton<FloatingText> {
public:
    enum class TextAnimation { Default, Roll };

    /// On the screen, over a point of the world.
    void Launch(std::string text, Vec3 worldPos, Color color, float fadeOutDelay);
    /// On the screen, at a point measured from its middle.
    void LaunchScreenPos(std::string text, Color color, Vec2 screenPos);

    void LaunchWorldSpace(std::string text, Vec3 worldPos, Color color, float size,
                          TextAnimation animation = TextAnimation::Default);
    void LaunchWorldSpace(std::string text, Vec3 worldPos, int rarityColorIndex, float size,
                          TextAnimation animation = TextAnimation::Default);
    /// Whether a further world text would replace one that has not been up long enough to be read.
    bool IsCrowded() const;

private:
    Text& NewScreenText(std::string text, float lifetime);
    /// A new one until there are enough, then the oldest.
    Text& NextWorldText();

    std::vector<Ref<Text>> worldTexts_;
    std::vector<double> launchTimes_;
    int nextWorldText_ = 0;
};

}  // namespace qs
