/*
 * Draws a frame in two passes over the same rectangle, a wide, fainter glow and then the crisp
 * line on top. Both take their lengths from shares clamped to the shorter side.
 */
#include "game/ui/effects/neon_frame_inner_glow_ui.h"

#include "engine/ui/painter.h"

namespace qs {

float NeonFrameInnerGlowUI::ShorterSide() const {
    const Vec2 size = glm::abs(node().Size());
    // At least 1, so that an empty rectangle does not lead to a division by zero.
    return std::max(1.f, std::min(size.x, size.y));
}

NeonFrameInnerGlowUI::Proportions NeonFrameInnerGlowUI::GetProportions() const {
    const auto share = [side = ShorterSide()](float length, float most) {
        return std::clamp(length / side, 0.f, most);
    };
    // On a 100 by 60 node the thickness stays 8, but a glow of 32 exceeds half the side and is cut
    // to 30.
    return {share(thicknessPx, 0.5f), share(radiusPx, 0.5f), share(featherPx, 0.25f), share(glowWidthPx, 0.5f)};
}

void NeonFrameInnerGlowUI::Draw(Painter& painter) const {
    constexpr float GlowAlpha = 0.7f;
    const Proportions shares = GetProportions();
    const float side = ShorterSide();
    BoxShape frame{.rect = node().LocalRect(),
                   .radius = shares.radius * side,
                   .top = Color::Clear,
                   .bottom = Color::Clear,
                   .outline = shares.thickness * side,
                   .outlineColor = color.WithAlpha(color.a * GlowAlpha),
                   .softness = shares.feather * side,
                   .innerSoftness = shares.glowWidth * side};
    painter.Box(frame);
    frame.outlineColor = color;
    frame.innerSoftness = frame.softness;
    painter.Box(frame);
}

}  // namespace qs
