// CPU particle systems for blasts, splashes, smoke and sparks: bursts and continuous emission, lifetime,
// speed, size and colour over life, gravity, world or local simulation, child systems, reusable.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DynamicRenderer.h"

namespace Engine {

class Texture;

/// Where particles live once emitted.
enum class ParticleSpace { Local, World };
/// Where new particles start.
enum class ParticleShape { Point, Sphere, Hemisphere, Cone };
/// What Stop does to live particles.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// A burst of `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;  ///< seconds after Play (or the loop start)
    int count = 10;     ///< particles emitted at once
};

/// A particle emitter drawn as camera-facing quads. Child systems (on child objects) follow Play/Stop/Clear.
class ParticleSystem : public DynamicRenderer {
public:
    /// Length of one cycle in seconds.
    float duration = 1.0f;
    /// Restarts the cycle when it ends.
    bool looping = false;
    /// Plays when enabled (pooled effects start themselves when reused).
    bool playOnAwake = true;
    /// Lifetime range in seconds (random between x and y).
    glm::vec2 startLifetime{1.0f, 1.0f};
    /// Initial speed range.
    glm::vec2 startSpeed{5.0f, 5.0f};
    /// Initial size range (world units).
    glm::vec2 startSize{1.0f, 1.0f};
    /// Initial colour (random between this and startColorB).
    glm::vec4 startColor{1.0f};
    /// Second initial colour.
    glm::vec4 startColorB{1.0f};
    /// Size multiplier at the start and end of life.
    glm::vec2 sizeOverLifetime{1.0f, 1.0f};
    /// Colour multiplier at birth.
    glm::vec4 colorOverLifetimeStart{1.0f};
    /// Colour multiplier at death (alpha 0 fades out).
    glm::vec4 colorOverLifetimeEnd{1.0f, 1.0f, 1.0f, 0.0f};
    /// Multiplies world gravity (9.81 m/s² down).
    float gravityModifier = 0.0f;
    /// Velocity lost per second (0 = none).
    float drag = 0.0f;
    /// Local: particles move with the object; World: they stay where they were emitted.
    ParticleSpace simulationSpace = ParticleSpace::World;
    /// Emission shape.
    ParticleShape shape = ParticleShape::Sphere;
    /// Shape radius.
    float shapeRadius = 0.1f;
    /// Cone half-angle in degrees (shape Cone, around the object's +Y).
    float shapeAngle = 25.0f;
    /// Continuous emission switch.
    bool emissionEnabled = true;
    /// Particles per second while playing.
    float rateOverTime = 10.0f;
    /// Bursts of each cycle.
    std::vector<ParticleBurst> bursts;
    /// Most live particles.
    int maxParticles = 1000;
    /// Image of each particle (the material's "_MainTex" when unset).
    std::shared_ptr<Texture> texture;
    /// Random seed (0: derived from the object's id, so runs repeat).
    uint32_t randomSeed = 0;

    /// Starts (or restarts after it finished) this system and, when asked, its children.
    void Play(bool withChildren = true);
    /// Stops emitting; with StopEmittingAndClear live particles vanish too.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances the simulation by `dt` seconds (Update does this with the frame time).
    void Simulate(float dt);
    /// True while the cycle runs and emits.
    bool IsPlaying() const { return _playing; }
    /// True while playing or particles are alive (children included when asked).
    bool IsAlive(bool withChildren = true) const;
    /// Live particles.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Seconds into the current cycle.
    float Time() const { return _time; }

    /// Registers with the renderer and plays when playOnAwake is set.
    void OnEnable() override;
    /// Advances the simulation by the frame's game time.
    void Update() override;
    /// Appends this renderer's camera-facing geometry.
    void BuildGeometry(const ViewInfo& view, DynamicGeometry& out) override;
    /// World bounds of the drawn geometry.
    Bounds GetBounds() const override;
    /// True when there is nothing to draw.
    bool IsEmpty() const override { return _particles.empty(); }
    /// The particle image bound instead of the material's.
    Texture* OverrideTexture() const override { return texture.get(); }

private:
    struct Particle {
        glm::vec3 position;  // world or local, see simulationSpace
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float lifetime;
    };
    void SpawnOne();
    float Random01();
    std::vector<ParticleSystem*> Children() const;
    std::vector<Particle> _particles;
    std::vector<bool> _burstDone;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    bool _playing = false;
    uint32_t _rng = 0;
};

}  // namespace Engine
