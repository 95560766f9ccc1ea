/*
 * Emits, ages and draws the particles of an effect. Play resets the counts, and Update then ages
 * what lives, reports collisions, removes the dead and emits what is due, in that order. Positions
 * are not stored but worked out from birth values and age, by the same function for collisions and
 * drawing. Once nothing is emitting and no particle is left, Finish applies whenDone to the node.
 */
#include "engine/render/particle_system.h"

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/quality.h"

namespace qs {
namespace {

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

/// Reads values that are spread evenly from 0 to 1.
float Sample(const std::vector<float>& values, float along) {
    if (values.empty()) return 1;
    // For the values 0, 1, 0 and 0.25 along, the place is 0.5, halfway between the first two,
    // which gives 0.5. At the very end the index after the last is clamped.
    const float place = along * static_cast<float>(Count(values) - 1);
    const int before = FloorToInt(place);
    return Lerp(ClampedAt(values, before), ClampedAt(values, before + 1), place - static_cast<float>(before));
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& effect, WhenDone done)
    : ParticleSystem(LoadAsset<EffectData>("effects/" + effect + ".json"), done) {}

ParticleSystem::ParticleSystem(const EffectData& effect, WhenDone done) : whenDone(done), effect_(effect) {
    // Kept in step with the emitters, since Draw looks a mesh up by the particle's emitter index.
    for (const EmitterData& emitter : effect.emitters) meshes_.push_back(ShapeMesh(emitter.shape));
}

void ParticleSystem::Play() {
    emitting_ = true;
    elapsed_ = 0;
    emitted_.assign(effect_.emitters.size(), 0);
}

void ParticleSystem::Stop() {
    // Finishes here only if this call ended the emission and nothing is in flight; otherwise
    // Update does so after the last particle. A second Stop does nothing.
    if (std::exchange(emitting_, false) && particles_.empty()) Finish();
}

void ParticleSystem::Clear() {
    // Does not call Finish: OnDisable comes through here, and may itself be the result of Finish
    // deactivating the node.
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) particle.age += seconds;
    // Comes before the removal, so a particle still reports the step in which its life ends, and
    // one that hits goes in the same frame.
    if (collide) ReportCollisions(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // New particles come after the ageing, so they are first drawn at age 0.
    if (emitting_) Emit(seconds);
    if (!IsPlaying()) Finish();
}

void ParticleSystem::Finish() {
    if (whenDone == WhenDone::Deactivate) node().SetActive(false);
    if (whenDone == WhenDone::Destroy) node().Destroy();
}

void ParticleSystem::Emit(float seconds) {
    elapsed_ += seconds;
    if (!effect_.loop && elapsed_ >= effect_.duration) {
        // Held at the end, so that a long last frame emits no more than a short one would.
        elapsed_ = effect_.duration;
        emitting_ = false;
    }
    for (int i = 0; i < Count(effect_.emitters); ++i) {
        const EmitterData& emitter = effect_.emitters[i];
        // The total due since Play, not the share of this frame, so fractions are never lost. With
        // a burst of 5 and a rate of 10, 10 are due after half a second; if 7 are out, 3 are
        // spawned now. A looping effect has its burst only once.
        const int due = SaturateToInt(emitter.burst + elapsed_ * emitter.rate);
        while (emitted_[i] < due) Spawn(i, emitted_[i]++);
    }
}

void ParticleSystem::Spawn(int emitter, int serial) {
    const EmitterData& data = effect_.emitters[emitter];
    const Vec3 inArea{Random::Value(), Random::Value(), Random::Value()};
    Particle particle{
        .emitter = emitter,
        .serial = serial,
        .age = 0,
        .life = Within(data.life),
        .size = Within(data.size),
        .scale = 1,
        .origin = data.at + (inArea - 0.5f) * data.area,
        .velocity = data.velocity + Normalized(Random::InsideUnitSphere() * data.spread) * Within(data.speed),
        .spinAxis = Random::InsideUnitSphere(),
        .color = data.colors.empty() ? Color::White : data.colors[serial % Count(data.colors)],
    };
    // These are stored in world space with the node's scale at birth, so later moves of the node
    // leave them alone. The others stay in the node's space and follow it.
    if (data.leftBehind) {
        particle.origin = node().TransformPoint(particle.origin);
        particle.velocity = node().Rotation() * particle.velocity;
        particle.scale = node().WorldScale().x;
    }
    particles_.push_back(particle);
}

void ParticleSystem::ReportCollisions(float seconds) {
    // By index: whoever hears of a hit may clear the system.
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        // A copy, as the callback may empty the vector; for the same reason the index is checked
        // again before the write.
        const Particle particle = particles_[i];
        const bool hit =
            collide(WorldPosition(particle, particle.age - seconds), WorldPosition(particle, particle.age));
        if (hit && i < particles_.size()) particles_[i].life = 0;
    }
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle, float age) const {
    const EmitterData& data = effect_.emitters[particle.emitter];
    // Drag makes the speed decay exponentially, so the distance tends to 1 / drag: with a drag of
    // 2 it is 0.43 after one second and never above 0.5. Without drag the formula would divide by
    // zero. Gravity is not slowed by it.
    const float travel = data.drag > 0 ? (1 - std::exp(-data.drag * age)) / data.drag : age;
    const Vec3 flight = particle.velocity * travel - Axis::Up * (data.gravity * age * age / 2);
    const Vec3 position = particle.origin + flight * particle.scale;
    return data.leftBehind ? position : node().TransformPoint(position);
}

Quat ParticleSystem::Orientation(const Particle& particle, const DrawList& list) const {
    constexpr float Glance = 0.01f;
    const EmitterData& data = effect_.emitters[particle.emitter];
    const float turned = glm::radians(data.spin) * particle.age;
    switch (data.facing) {
        // The extra radian tilts each particle about its own axis even when the spin is 0.
        case ParticleFacing::Tumble: return glm::angleAxis(turned + 1, Normalized(particle.spinAxis));
        case ParticleFacing::Camera:
            return list.Facing() * glm::angleAxis(turned + particle.spinAxis.z * Pi, Axis::Forward);
        case ParticleFacing::Upright: return glm::angleAxis(turned, Axis::Up);
        case ParticleFacing::Motion:
            // Heads for where it will be a moment later, which takes in gravity, drag and the
            // node's turn.
            return LookRotation(WorldPosition(particle, particle.age + Glance) - WorldPosition(particle, particle.age));
    }
    return {};
}

void ParticleSystem::Draw(DrawList& list) const {
    if (particles_.empty()) return;
    const float nodeScale = node().WorldScale().x;
    for (const Particle& particle : particles_) {
        // Only the drawing is skipped; the particle still ages and collides, so quality does not
        // change what happens.
        if (!Quality::ShowsDetail(particle.serial)) continue;
        const EmitterData& data = effect_.emitters[particle.emitter];
        const float along = InverseLerp(0, particle.life, particle.age);
        const float size =
            particle.size * Sample(data.sizeOverLife, along) * (data.leftBehind ? particle.scale : nodeScale);
        const Vec3 position = WorldPosition(particle, particle.age);
        const Vec4 mixed = particle.color.ToVec4() * color.ToVec4();
        const Color shown{mixed.r, mixed.g, mixed.b, mixed.a * Sample(data.alphaOverLife, along)};
        if (data.shape == Shape::None) {
            list.AddBlot(position, size, shown);
        } else {
            const Mat4 transform = Compose(position, Orientation(particle, list), data.stretch * size);
            list.Add(*meshes_[particle.emitter], transform, {.color = shown, .glow = data.glow});
        }
    }
}

ParticleSystem& SpawnEffect(Node& parent, const std::string& effect, Vec3 position, float scale) {
    Node& node = parent.AddChild(effect);
    node.SetPosition(position);
    node.SetScale(scale);
    // A looping effect stays until Stop is called. The returned reference is good only while the
    // node lives.
    return node.Add<ParticleSystem>(effect, WhenDone::Destroy);
}

}  // namespace qs
