#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effect_data.h"

namespace qs {

/// What a particle system does to its node once its last particle has gone.
enum class WhenDone { Stay, Deactivate, Destroy };

/// Plays an effect from assets/effects/ at its node, whose scale scales the whole of it.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(const std::string& effect, WhenDone done = WhenDone::Stay);
    /// The data must outlive it.
    explicit ParticleSystem(const EffectData& effect, WhenDone done = WhenDone::Stay);

    WhenDone whenDone;
    /// It starts in the first frame after each activation, so there is time to place it.
    bool playOnEnable = true;
    Color color;  ///< Multiplies the effect's colours.
    /// If set, hears of each step of each particle, in world space; answering true says it hit something, and ends it.
    std::function<bool(Vec3 from, Vec3 to)> collide;

    /// Starts over; particles that are under way live on.
    void Play();
    /// Emits no more.
    void Stop();
    /// Stops and removes all particles.
    void Clear();
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    /// Read by tests; nothing in the game counts particles yet.
    int ParticleCount() const { return Count(particles_); }

private:
    /// Where it is follows from its age, so a frame costs one addition for each particle.
    struct Particle {
        int emitter, serial;
        float age, life, size;
        float scale;  ///< Of the node at its birth, for one that is left behind; else 1.
        Vec3 origin, velocity, spinAxis;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list) const override;

    void Finish();
    void Emit(float seconds);
    void Spawn(int emitter, int serial);
    void ReportCollisions(float seconds);
    Vec3 WorldPosition(const Particle& particle, float age) const;
    Quat Orientation(const Particle& particle, const DrawList& list) const;

    const EffectData& effect_;
    std::vector<MeshPtr> meshes_;  ///< One for each emitter.
    std::vector<int> emitted_;     ///< Since the start, by each emitter.
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    bool emitting_ = false;
};

/// Plays an effect at a world position on a new child of `parent`, which removes itself afterwards.
ParticleSystem& SpawnEffect(Node& parent, const std::string& effect, Vec3 position, float scale = 1);

}  // namespace qs
