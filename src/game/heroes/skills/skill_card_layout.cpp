/*
 * Builds the node tree of a skill card and the effects that go with it. BuildSkillCardView calls
 * the part builders from back to front, as later siblings draw over earlier ones, and each builder
 * stores its nodes in the shared view. Parts that show only in some states start inactive, and the
 * card component switches them later. The rarity table supplies names and colours here and to
 * other screens.
 */
#include "game/heroes/skills/skill_card_layout.h"

#include <array>

#include "engine/tween/tween.h"
#include "engine/ui/ui_particles.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

struct RarityLook {
    std::string_view name;
    Color color;
};

// Indexed by the rarity's number, so the rows must keep the enum's order, and a new rarity needs a
// row.
constexpr std::array<RarityLook, 6> RarityLooks{{{"BASIC", Color::Hex(0x8e9cc4)},
                                                 {"COMMON", Theme::Green},
                                                 {"RARE", Theme::Blue},
                                                 {"EPIC", Theme::Purple},
                                                 {"LEGENDARY", Theme::Gold},
                                                 {"MYTHIC", Theme::Red}}};

constexpr float CardRadius = 28;

void BuildHeroLabel(Node& card, SkillCardView& view) {
    // Narrower and lower than the 228 x 300 card, so at rest the card covers it completely.
    Image& label = kit::Named("HeroLabel", kit::Card(card, Theme::Orange, At::Size(204, 104)));
    view.heroLabelTransform = label.node();
    view.heroLabelImage = kit::Icon(label, {}, At::TopLeft(54, 54, 10, 10));
    view.heroLabelText = kit::Label(label, "", 24, At::TopStrip(60, 8, 66, 10));
    label.node().SetActive(false);
}

void BuildBack(Node& card, SkillCardView& view) {
    Node& back = kit::Area(card, "Back");
    kit::Box(back, Theme::Ink.WithAlpha(0.3f), At::Fill(18, 18, 18, 28), 18);
    kit::Icon(back, "rays", At::Center(190, 190, 0, 36)).color = Theme::White.WithAlpha(0.45f);
    kit::Label(back, "?", 150, At::Center(160, 190, 0, 38));
    view.skillRarityText = kit::Label(back, "", 42, At::BottomStrip(56, 44, 22, 22));
    view.unrevealedSection = back;
    back.SetActive(false);
}

void BuildFace(Node& card, SkillCardView& view) {
    Node& face = kit::Area(card, "Face");
    Image& window = kit::Card(face, Theme::Paper, At::Fill(18, 18, 68, 44));
    Node& mask = kit::Area(window, "IconMask", At::Fill(Theme::Outline));
    view.skillIconsMask = mask.Add<ClipMask>();
    // Off by default; the card enables it only for the time of a roll.
    view.skillIconsMask->SetEnabled(false);
    // A container without size serves as a handle: moving it carries the icon and its rolling
    // copies past the fixed window.
    view.iconContainer = kit::Area(mask, "Icons", At::Size(0, 0));
    view.skillIconImage = kit::Icon(view.iconContainer, {}, At::Size(128, 128));
    view.skillValueText = kit::Label(face, "", 58, At::BottomStrip(66, 32, 16, 16));
    view.skillValueText->color = Theme::Yellow;
    view.skillNameText = kit::Label(face, "", 40, At::TopStrip(54, 12, 8, 8));
    view.unlockedSection = face;
}

void BuildLock(Node& card, SkillCardView& view) {
    Node& lock = kit::Box(card, Theme::Ink.WithAlpha(0.66f), At::Fill(), CardRadius).node();
    kit::Icon(lock, "lock", At::Top(96, 96, 0, 26));
    view.lockedUntilText = kit::Label(lock, "", 38, At::Fill(10, 10, 126, 26));
    view.lockedUntilText->wrap = true;
    view.lockedSection = lock;
    lock.SetActive(false);
}

}  // namespace

// A rarity outside the table throws instead of reading past its end, so callers with a computed
// rarity have to cap it.
Color SkillRarityColor(SkillRarity rarity) { return RarityLooks.at(static_cast<int>(rarity)).color; }

std::string_view SkillRarityName(SkillRarity rarity) { return RarityLooks.at(static_cast<int>(rarity)).name; }

SkillCardView BuildSkillCardView(Node& card) {
    SkillCardView view;
    // First of all, so that every other part covers it and it can slide out from behind.
    BuildHeroLabel(card, view);
    // The negative inset reaches 16 beyond each side. The card tile drawn next hides the middle,
    // and only a frame remains visible.
    Image& selectFrame = kit::Card(card, Theme::Yellow, At::Fill(-16));
    selectFrame.box.radius = CardRadius + 14;
    view.selectFrame = selectFrame.node();
    view.selectFrame->SetActive(false);

    view.backGroundImage = kit::Tile(card, SkillRarityColor(SkillRarity::Base));
    view.backGroundImage->box.radius = CardRadius;
    view.backGroundImage->box.outline = 6;
    BuildBack(card, view);
    BuildFace(card, view);
    // Belongs to the card rather than to a side, so the stars show on both the back and the face.
    view.stars = kit::Label(card, "", 32, At::BottomStrip(40, -6));
    BuildLock(card, view);

    // Last, so that it dims everything below it, the stars and the lock included.
    view.deactiveSection = kit::Box(card, Theme::Ink.WithAlpha(0.55f), At::Fill(), CardRadius).node();
    view.deactiveSection->SetActive(false);
    return view;
}

void SparkleOnCard(Node& card, Color color, int sparkCount) {
    constexpr float FlashSeconds = 0.3f;
    Image& flash = kit::Box(card, Theme::White.WithAlpha(0.85f), At::Fill(), CardRadius);
    Tween::Fade(flash, 0, FlashSeconds);
    // Goes when its fade ends, so repeated sparkles leave no invisible boxes on the card.
    flash.node().DestroyAfter(FlashSeconds);

    Node& burst = kit::Area(card, "Sparks");
    // Puts the sparks behind the card's parts, so they appear only as they fly out past its edges.
    burst.SetAsFirstSibling();
    auto& sparks = burst.Add<UiParticles>();
    sparks.sprite = "sparkle";
    sparks.colors = {color, Theme::White, Theme::Yellow};
    sparks.burst = sparkCount;
    sparks.size = {30, 64};
    sparks.speed = {600, 1200};
    sparks.drag = 3;
    sparks.gravity = 300;
    sparks.Play();
    // Waits for the upper end of the lifetime range, so the longest-lived spark can finish.
    burst.DestroyAfter(sparks.lifetime.y);
}

Node& ShineBehind(Node& row, Color color) {
    Node& shine = kit::Area(row, "Shine", At::Size(620, 620));
    // Drawn first, and so behind the cards in the row.
    shine.SetAsFirstSibling();
    kit::Glow(shine, color.WithAlpha(0.7f), At::Fill(60));
    kit::Rays(shine, Lerp(color, Theme::White, 0.35f).WithAlpha(0.7f));
    // Starts from nothing and pops up to full size. Unlike the sparkle, it does not remove itself:
    // the returned node stays until its owner destroys it.
    shine.SetScale(0);
    Tween::Scale(shine, 1, 0.5f).SetEase(Ease::OutBack);
    return shine;
}

}  // namespace qs
