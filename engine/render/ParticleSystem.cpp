/*
 * Simulates particles on the CPU and turns them into quads that face the camera. Play resets the
 * cycle clock, and Simulate, called from Update with the frame time, fires bursts and the steady
 * rate through Emit and SpawnOne, then ages, moves and removes particles. BuildGeometry and
 * GetBounds read the same particle list and convert positions to world space when the simulation
 * is local. Stop ends emission but lets live particles finish unless told to clear them, so
 * IsAlive can stay true after playing ends.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

float ParticleSystem::Random01() {
    // Zero marks an unseeded generator. It is also the one state that the shifts below could never
    // leave.
    if (_rng == 0) _rng = randomSeed ? randomSeed : static_cast<uint32_t>(GetInstanceID()) * 2654435761u + 1u;
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and 1
    // is never returned.
    return static_cast<float>(_rng & 0xFFFFFF) / static_cast<float>(0x1000000);
}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> all;
    GetGameObject().GetComponentsInChildren(all, true);
    // Drops this system from the search result, so callers looping over the list do not act on
    // themselves a second time.
    std::erase(all, const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::OnEnable() {
    DynamicRenderer::OnEnable();
    if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    // Playing again in mid-cycle changes nothing here; after Stop or a finished cycle the clock,
    // the fraction owed and the burst marks start afresh.
    if (!_playing || _time >= duration) {
        _time = 0.0f;
        _emitDebt = 0.0f;
        _burstDone.assign(bursts.size(), false);
    }
    _playing = true;
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    _playing = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particles.clear();
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Stop(false, behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Clear(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || !_particles.empty()) return true;
    if (withChildren)
        for (ParticleSystem* c : Children())
            if (c->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not postponed: with 990 alive and a cap of 1000,
    // Emit(20) adds 10.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    const float pi = glm::pi<float>();
    glm::vec3 dir(0, 1, 0), offset(0.0f);
    const float u = Random01(), v = Random01();
    switch (shape) {
        case ParticleShape::Point: {
            // A uniform height plus a uniform angle gives directions spread evenly over the
            // sphere, without crowding at the poles.
            const float z = u * 2 - 1, a = v * 2 * pi, r = std::sqrt(1 - z * z);
            dir = {r * std::cos(a), z, r * std::sin(a)};
            break;
        }
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            float z = u * 2 - 1;
            if (shape == ParticleShape::Hemisphere) z = std::abs(z);
            const float a = v * 2 * pi, r = std::sqrt(1 - z * z);
            dir = {r * std::cos(a), z, r * std::sin(a)};
            // The cube root spreads starts evenly through the volume: a draw of 0.125 lands at
            // half the radius, which encloses an eighth of the ball.
            offset = dir * shapeRadius * std::cbrt(Random01());
            break;
        }
        case ParticleShape::Cone: {
            const float half = glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f));
            // Picks the cosine uniformly between cos(half) and 1, which covers the cone's cap
            // evenly.
            const float cosT = 1 - u * (1 - std::cos(half)), sinT = std::sqrt(1 - cosT * cosT), a = v * 2 * pi;
            dir = {sinT * std::cos(a), cosT, sinT * std::sin(a)};
            // The square root does for the base disc what the cube root does for the ball: 0.25
            // gives half the radius.
            const float rr = shapeRadius * std::sqrt(Random01()), ra = Random01() * 2 * pi;
            offset = {rr * std::cos(ra), 0, rr * std::sin(ra)};
            break;
        }
    }
    Particle p;
    const float speed = startSpeed.x + (startSpeed.y - startSpeed.x) * Random01();
    const Transform& t = GetTransform();
    if (simulationSpace == ParticleSpace::World) {
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(dir) * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    p.color = glm::mix(startColor, startColorB, Random01());
    p.size = startSize.x + (startSize.y - startSize.x) * Random01();
    // The floor keeps the age/lifetime division in BuildGeometry away from zero.
    p.lifetime = std::max(startLifetime.x + (startLifetime.y - startLifetime.x) * Random01(), 1e-3f);
    p.age = 0.0f;
    _particles.push_back(p);
}

void ParticleSystem::Update() { Simulate(GetWorld().GetTime().deltaTime); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (_playing) {
        // Bursts may be edited while playing; new ones fire from the current time on.
        if (_burstDone.size() != bursts.size()) _burstDone.resize(bursts.size(), false);
        const float before = _time;
        _time += dt;
        // A burst fires when its time lies between the old and new clock; the mark stops it firing
        // again on a shared boundary.
        for (size_t i = 0; i < bursts.size(); ++i)
            if (!_burstDone[i] && bursts[i].time <= _time && bursts[i].time >= before - 1e-6f) {
                Emit(bursts[i].count);
                _burstDone[i] = true;
            }
        if (emissionEnabled && rateOverTime > 0.0f) {
            // Carries the fraction between frames: at 10 per second and 0.016 s steps the debt
            // grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
            _emitDebt += rateOverTime * dt;
            const int n = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(n);
            Emit(n);
        }
        if (_time >= duration) {
            if (looping) {
                _time = std::fmod(_time, std::max(duration, 1e-3f));
                _burstDone.assign(bursts.size(), false);
                // Bursts in the part of the new cycle already passed must fire now, because the
                // next step's window starts at the wrapped time. With duration 1, a clock of 1.02
                // wraps to 0.02 and a burst at 0 fires here.
                for (size_t i = 0; i < bursts.size(); ++i)
                    if (bursts[i].time <= _time) {
                        Emit(bursts[i].count);
                        _burstDone[i] = true;
                    }
            } else {
                _playing = false;
            }
        }
    }
    glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    if (simulationSpace == ParticleSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    // Exponential decay makes drag independent of step length: two half steps multiply to the same
    // factor as one whole step.
    const float keep = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so the move below already uses this step's gravity and
        // drag.
        p.velocity = p.velocity * keep + gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::BuildGeometry(const ViewInfo& view, DynamicGeometry& out) {
    const Transform& t = GetTransform();
    for (const Particle& p : _particles) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * glm::mix(sizeOverLifetime.x, sizeOverLifetime.y, life);
        const glm::vec4 c = p.color * glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, life);
        const glm::vec3 centre = simulationSpace == ParticleSpace::World ? p.position : t.TransformPoint(p.position);
        const glm::vec3 r = view.right * (size * 0.5f), u = view.up * (size * 0.5f);
        out.AddQuad({centre - r - u, c, {0, 0}}, {centre - r + u, c, {0, 1}}, {centre + r + u, c, {1, 1}},
                    {centre + r - u, c, {1, 0}});
    }
}

Bounds ParticleSystem::GetBounds() const {
    if (_particles.empty()) return {GetTransform().GetPosition(), glm::vec3(0.0f)};
    const Transform& t = GetTransform();
    auto world = [&](const Particle& p) {
        return simulationSpace == ParticleSpace::World ? p.position : t.TransformPoint(p.position);
    };
    glm::vec3 lo = world(_particles[0]), hi = lo;
    float size = 0.0f;
    for (const Particle& p : _particles) {
        const glm::vec3 w = world(p);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
        size = std::max(size, p.size * std::max(sizeOverLifetime.x, sizeOverLifetime.y));
    }
    // Padding by the full size is enough, since a quad's corner lies about 0.71 of its size from
    // the centre.
    return Bounds::FromMinMax(lo - glm::vec3(size), hi + glm::vec3(size));
}

}  // namespace Engine
