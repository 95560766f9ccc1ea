/*
 * Writes the wall's progress and difficulty on the sign and slides the sign along with the player.
 * The three Show methods go through one helper that sets the text and punches the label, while the
 * movement is a tween on the sign's own node that Stop ends.
 */
#include "game/run/wall/wall_sign.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/run/player/linear_character_controller.h"

namespace qs {
namespace {

struct Difficulty {
    const char* text;
    Color color;
};

constexpr std::array<Difficulty, 4> Difficulties{{
    {"EASY", Color::Hex(0x8af096)},
    {"NORMAL", Color::Hex(0x8cc6ff)},
    {"HARD", Color::Hex(0xffb877)},
    {"BRUTAL", Color::Hex(0xff6f7f)},
}};

void Show(Text& label, std::string text) {
    label.SetText(std::move(text));
    // Finishes a running punch first, or the next one would start from a swollen scale.
    Tween::CompleteAll(label);
    Tween::PunchScale(label, 0.35f, 0.3f);
}

}  // namespace

void WallSign::ShowPercentage(float share) const {
    Show(*completionPercentageText, fmt::format("{}%", RoundToInt(share * 100)));
}

void WallSign::ShowParts(int completed, int total) const {
    Show(*completedPartsText, fmt::format("{}<size=1>/{}", completed, total));
}

void WallSign::ShowDifficulty(int index) const {
    // at() throws for an index outside 0 to 3.
    difficultyText->color = Difficulties.at(index).color;
    Show(*difficultyText, Difficulties.at(index).text);
}

// The speed is read once, at the start. From z 0 a speed of 6 means 600 units in 100 seconds,
// which keeps pace with the player; later changes of speed are not followed.
void WallSign::MoveWithPlayer() {
    constexpr float Seconds = 100;
    Tween::LocalMoveZ(node(), LinearCharacterController::Instance()->movementSpeed * Seconds, Seconds)
        .SetEase(Ease::Linear);
}

void WallSign::Stop() { Tween::KillAll(node()); }

void WallSign::ResetSignPosition() {
    // Otherwise the long move would still pull at the same z.
    Stop();
    Tween::LocalMoveZ(node(), 0, 1).SetEase(Ease::OutExpo);
}

}  // namespace qs
