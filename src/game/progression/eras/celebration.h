#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/ui/kit/panels.h"

// The steps of the full-screen announcements of a new era, a prestige and a new tier. Each announcement builds its
// sections as it reaches them.

namespace qs {

class UiParticles;

/// One page of an announcement. It starts small and unseen.
struct CelebrationSection {
    Ref<Node> node;
    Ref<CanvasGroup> group;
};

/// A section in which a lock gives way to a prize under a caption.
struct UnlockSection : CelebrationSection {
    Ref<Node> lock;
    Ref<Node> captionBackground;
    Ref<Text> caption;
    Ref<UiParticles> burst;
};

/// A window through which the old value slides out and the new one in.
struct Roller {
    Ref<Node> holder;
    Ref<Node> previous;
    Ref<Node> next;
};

/// An opaque screen. It takes all touches until it is closed, also while it is faded out.
kit::PanelView OpenCelebration(Node& layer, std::string name, Color color);
void FadeCelebration(const kit::PanelView& panel, float alpha);
/// Fades it out and destroys it.
void CloseCelebration(const kit::PanelView& panel);

CelebrationSection AddSection(const kit::PanelView& panel, std::string name);
UnlockSection AddUnlockSection(const kit::PanelView& panel, std::string caption, float captionHeight = 330);
Roller AddRoller(Node& section, At at);

Task ShowSection(CelebrationSection section);
/// Waits a moment, then rolls.
Task Roll(Roller roller);
/// Waits a moment, then lets the section swell and fade.
Task BlowAway(CelebrationSection section);
/// Shows the section, and shakes its lock until it bursts.
Task BreakLock(UnlockSection section);
/// Grows a node from nothing.
Tween PopIn(Node& node, float scale, float seconds);
/// Drops a text onto its place from three times its size.
Tween SlamIn(Text& text, float seconds);
Task StampCaption(UnlockSection section);

/// Lets a prize hop into the button where the player will find it, and destroys it there. Without a target it only
/// shrinks away.
Tween JumpInto(Node& prize, Ref<Node> target, float seconds, float delay = 0);
/// How a button takes a prize in.
void PunchTarget(Ref<Node> target);

}  // namespace qs
