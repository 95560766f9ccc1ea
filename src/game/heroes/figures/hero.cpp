/*
 * Carries an equipped hero through a level, from its idle place through the run and the skill
 * areas to the crash at the end. OnEnable ties level events to the private steps, and variants add
 * their ability in the virtual hooks those steps call. Moves that hide or show the hero scale its
 * own node while strikes punch the body, so the two do not fight over one scale.
 */
#include "game/heroes/figures/hero.h"

#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/skills/skill_purchase_area.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/target_selector.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/obstacles/movers.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {
namespace {

// Before the run the prompt to start covers a hero's feet, and the side buttons stand just above its head; in the run,
// labels overhead would cover the road.
constexpr Vec3 LabelsOverhead{0, 3.5f, 0};
constexpr Vec3 LabelsAtFeet{0, 0, -1.1f};

}  // namespace

// The hero's ID serves as the index into the configured list.
const HeroData& Hero::Data() const { return Config().heroDatas[rig_.heroID]; }

void Hero::Init() {
    // Jump puts the hero back at this place and angle, so Init must run once the hero stands where
    // it belongs.
    defautlPosition = node().LocalPosition();
    defaultRotation = node().LocalEuler();
}

void Hero::OnEnable() {
    // A new owner for each enabling; it must exist before the first Listen, and HandleOnEnable
    // comes last so that variants can subscribe through it too.
    listener_ = std::make_unique<Object>();
    LevelEvents& events = TheEvents<LevelEvents>();
    Listen(events.OnSkillPurchaseAreaEntered, &Hero::JumpIntoSkillPurchaseArea);
    Listen(events.OnSkillPurchaseAreaExited, &Hero::GrowBackHero);
    Listen(events.OnLevelStarted, &Hero::StartLevel);
    Listen(events.OnCrashedIntoLevelEndObstacle, &Hero::KillHero);
    Listen(events.OnSkillActivated, &Hero::HandleOnSkillActivated);
    HandleOnEnable();
}

void Hero::OnDestroy() {
    // These objects hang from the scene root, not from the hero, so they would outlive it if they
    // were not destroyed here.
    if (looseObjects_) looseObjects_->Destroy();
}

void Hero::StartLevel(int /*levelNo*/) {
    SkillPurchasePanel::Instance()->AddSkills(Data().heroSkills);
    if (const SkillData* startCard = GetSelectedPermaSkill(Data())) {
        SkillPurchasePanel::Instance()->SpawnSkillCardFromHero(*startCard);
    }
    rig_.animator->SetTrigger("Run");
    if (labels_) Tween::LocalMove(labels_, LabelsAtFeet, 0.5f).SetEase(Ease::InOutQuad);
    HandleOnLevelStarded();
}

void Hero::JumpIntoSkillPurchaseArea(SkillPurchaseArea& area) {
    // Set before the hook and the jump, since variants and the end of Jump read it to tell whether
    // the hero is still in the area.
    isInSkillPurchaseArea = true;
    HandleOnJumpedIntoSkillPurchaseArea();
    StartRoutine(Jump(area));
}

Task Hero::Jump(Ref<SkillPurchaseArea> area) {
    constexpr float JumpSeconds = 0.5f;
    const Ref<Node> home = node().Parent();
    rig_.animator->SetTrigger("Jump");
    // Under the area's node the target below is relative to the area: the first hero lands 3 units
    // to the left of its origin, the second 3 to the right.
    node().SetParent(area->node());
    Tween::PunchScale(rig_.body, 0.5f, JumpSeconds);
    co_await Tween::LocalMove(this, {isSecondHero ? 3 : -3, 1, 0}, JumpSeconds).SetEase(Ease::InBack);

    isSecondHero ? area->AddSecondHeroToArea(Data()) : area->AddHeroToArea(Data());
    ParticleManager::Instance()->Launch(WorldEffect::Poof, node().Position() + Axis::Up, 1.5f);
    // Parent, position and angle are restored before hiding, so GrowBackHero has only to bring the
    // scale back.
    node().SetParent(*home, Keep::LocalPlace);
    node().SetLocalPosition(defautlPosition);
    node().SetLocalEuler(defaultRotation);
    // An area without coins has let go of it already.
    if (isInSkillPurchaseArea) node().SetScale(0);
    rig_.animator->SetTrigger("Run");
}

void Hero::GrowBackHero() {
    isInSkillPurchaseArea = false;
    Tween::Scale(this, 1, 0.7f).SetEase(Ease::OutBack);
    HandleOnExitedSkillPurchaseArea();
}

void Hero::KillHero() {
    rig_.periodicMover->StopAction();
    // The node is switched off only after the shrink has played, and that also drops the event
    // subscriptions.
    Tween::Scale(this, 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] { node().SetActive(false); });
}

int Hero::PerkValue() const { return GetHeroPerkValue(Data()); }

void Hero::Strike(float punch, float seconds) {
    // Ends a punch still in progress, so that quick strikes start from the resting scale and do
    // not add up.
    Tween::CompleteAll(rig_.body);
    Tween::PunchScale(rig_.body, punch, seconds, 10, 0);  // swinging back as far would shrink it to a speck
    rig_.animator->SetTrigger("Attack");
}

void Hero::Celebrate(float effectScale) {
    Strike();
    ParticleManager::Instance()->Launch(WorldEffect::Skill, node().Position() + 1.5f * Axis::Up, effectScale);
}

void Hero::FloatText(std::string text, Color color, float height) const {
    FloatingText::Instance()->LaunchWorldSpace(std::move(text), node().Position() + height * Axis::Up, color, 1.5f);
}

Node& Hero::LooseObjects() {
    // Made on first use, so a hero that leaves nothing on the road adds no node.
    if (!looseObjects_) looseObjects_ = Scene::Root().AddChild("HeroObjects");
    return *looseObjects_;
}

Node& Hero::Labels() {
    if (!labels_) {
        Canvas& canvas = Canvas::AddWorld(node(), "Labels", LabelsOverhead, {0, 0});
        canvas.faceCamera = canvas.alwaysOnTop = true;
        labels_ = canvas.node();
    }
    return *labels_;
}

Ref<Damagable> Hero::CurrentTarget() { return TargetSelector::Instance()->currentTarget; }

bool Hero::CanBeHit(const Ref<Damagable>& target) {
    // The order matters: the reference is tested before anything is read through it.
    return target && !target->IsDestroyed && target->node().IsActive();
}

}  // namespace qs
