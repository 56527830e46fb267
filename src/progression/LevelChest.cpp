/*
 * Finds a standing place for a chest on a castle, runs the chest through a round, and animates the
 * icon shown when it is acquired. ChestSpawner takes the castle in StandOn and moves to the spot
 * in Start; entering Gameplay arms it, and AcquireChest plays the effects and asks ChestManager to
 * pay. ChestView listens for the resulting event and replays a sequence built once in Start.
 */
#include "progression/LevelChest.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "destruction/DestructibleObjectElement.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shooting/CannonSetup.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/ChestConfigs.h"
#include "progression/ChestManager.h"
#include "progression/SaveManager.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::ChestSpawner) {}
BB_REFLECT(Corvane::ChestView) {
    t.Field("imageRect", &Corvane::ChestView::imageRect).Field("image", &Corvane::ChestView::image);
}

namespace Corvane {

// ---------------------------------------------------------------- level chest

std::optional<glm::vec3> FindChestSpot(Engine::PhysicsWorld& physics, const Engine::GameObject& castle,
                                       const glm::vec3& viewpoint) {
    std::vector<DestructibleObjectElement*> pieces;
    castle.GetComponentsInChildren(pieces);
    // Starts inside out, so the first renderer's bounds set both corners. If no piece has a
    // renderer, lo stays above hi and the function gives up below.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (DestructibleObjectElement* piece : pieces)
        if (auto* renderer = piece->GetComponent<Engine::MeshRenderer>()) {
            lo = glm::min(lo, renderer->GetBounds().Min());
            hi = glm::max(hi, renderer->GetBounds().Max());
        }
    if (lo.x > hi.x) return std::nullopt;
    const Engine::LayerMask pieceLayer = Engine::Layers::GetMask({"Destructible"});
    // Rays start 2 above the highest piece and end 2 below the lowest: for heights 0 to 10 they
    // run 14 units, from 12 down to -2.
    const float drop = hi.y - lo.y + 4.0f;
    // The top of a castle piece under (x, z), when it is level.
    const auto levelTop = [&](float x, float z, float& y) {
        Engine::RaycastHit hit;
        if (!physics.Raycast(glm::vec3(x, hi.y + 2.0f, z), glm::vec3(0.0f, -1.0f, 0.0f), hit, drop, pieceLayer))
            return false;
        // A normal with y of 0.95 allows a slope of about 18 degrees. The hit must also belong to
        // a castle piece, not merely lie on its layer.
        if (hit.normal.y < 0.95f || !hit.rigidbody || !hit.rigidbody->GetComponent<DestructibleObjectElement>())
            return false;
        // The piece's own top: a roof's colliders step up inside its slope, their tops are not level ground.
        const auto* renderer = hit.rigidbody->GetComponent<Engine::MeshRenderer>();
        if (!renderer || renderer->GetBounds().Max().y > hit.point.y + 0.05f) return false;
        y = hit.point.y;
        return true;
    };
    // Blasts land around the middle of a castle: the chest stands as near it as it can.
    const glm::vec3 middle = (lo + hi) * 0.5f;
    std::optional<glm::vec3> best;
    float bestDistance = 0.0f;
    constexpr float step = 0.25f;
    // Tries a grid of points over the castle's footprint and keeps the nearest that passes the
    // tests below.
    for (float x = lo.x; x <= hi.x; x += step)
        for (float z = lo.z; z <= hi.z; z += step) {
            float y = 0.0f;
            if (!levelTop(x, z, y)) continue;
            const glm::vec3 spot(x, y, z);
            const float distance = glm::length(spot - middle);
            // Drops points that cannot win before the costlier physics queries. On equal distances
            // the earlier point stays.
            if (best && distance >= bestDistance) continue;
            bool level = true;
            for (int corner = 0; corner < 4 && level; ++corner) {
                float cornerY = 0.0f;
                // Bit 0 picks the x side and bit 1 the z side, so corners 0 to 3 cover the square
                // 0.2 out from the middle. Each must lie within 0.05 of the middle's height,
                // though it may be on another piece.
                const float cx = x + ((corner & 1) ? kLevelChestSupport : -kLevelChestSupport);
                const float cz = z + ((corner & 2) ? kLevelChestSupport : -kLevelChestSupport);
                level = levelTop(cx, cz, cornerY) && std::abs(cornerY - y) < 0.05f;
            }
            if (!level) continue;
            // Nothing (a barrel, a roof, another piece) in the room the chest takes.
            std::array<Engine::Collider*, 4> inside{};
            // Raised by 0.05 so the ground itself does not count as an obstacle: on a top at 3 the
            // box spans 3.05 to 3.75, centred at 3.4.
            const glm::vec3 room(x, y + 0.05f + kLevelChestHeight * 0.5f, z);
            const glm::vec3 half(kLevelChestHalfWidth, kLevelChestHeight * 0.5f, kLevelChestHalfWidth);
            if (physics.OverlapBox(room, half, glm::quat(1, 0, 0, 0), inside) > 0) continue;
            // In sight: no piece between the chest and the viewpoint.
            Engine::RaycastHit blocker;
            const glm::vec3 toView = viewpoint - room;
            if (physics.Raycast(room, toView, blocker, glm::length(toView), pieceLayer)) continue;
            best = spot;
            bestDistance = distance;
        }
    return best;
}

void ChestSpawner::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_chestManager);
    in.Get(_gameManager);
    in.Get(_levelManager);
    in.Get(_saveManager);
}

void ChestSpawner::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // Returning here leaves _live false and nothing subscribed, so AcquireChest does nothing for
    // this chest.
    if (!config || !config->chestConfig || _saveManager->GetLevelChest(_levelManager->loadedLevel)) return;
    _live = true;
    _stateChanged = _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState, GameState next) { OnGameStateChanged(next); });
    _unloading = _levelManager->OnLevelUnloading.Subscribe([this] { Unsubscribe(); });
    const auto spawn = [this](const std::shared_ptr<Engine::Template>& tmpl) -> Engine::ParticleSystem* {
        // A missing template gives a null particle system; each later use checks for that.
        if (!tmpl) return nullptr;
        Engine::InstantiateParams params;
        params.parent = &GetGameObject();
        params.position = GetTransform().GetPosition();
        Engine::GameObject* object = Engine::Instantiate(GetWorld(), *tmpl, params);
        return object ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
    };
    hitParticle = spawn(config->chestConfig->hitParticle);
    shineParticle = spawn(config->chestConfig->shineParticle);
    _animator = GetComponent<Engine::Animator>();
}

// Only remembers the castle. The search runs in Start, so a call after that moves nothing.
void ChestSpawner::StandOn(Engine::GameObject& castle) { _castle = &castle; }

void ChestSpawner::Start() {
    Engine::GameObject* castle = _castle.Get();
    // Without a castle the chest keeps the position it already has.
    if (!castle) return;
    _castle.Reset();
    Engine::World& world = GetWorld();
    // Seen from above the cannon, where the player's camera looks from (the cameras may not have reached
    // their places yet).
    constexpr float kViewHeight = 8.0f;
    // Fallback for a level without a cannon: 30 units from the castle, against its forward
    // direction.
    glm::vec3 viewpoint = castle->GetTransform().GetPosition() - castle->GetTransform().Forward() * 30.0f;
    if (const CannonSetup* cannon = _levelManager->currentCannon)
        viewpoint = cannon->GetTransform().GetPosition() + glm::vec3(0.0f, kViewHeight, 0.0f);
    const std::optional<glm::vec3> spot = FindChestSpot(Engine::PhysicsWorld::Of(world), *castle, viewpoint);
    if (!spot) {
        Engine::Log::Warning("level " + std::to_string(_levelManager->loadedLevel) +
                             ": the castle has no level top in sight of the cannon for its chest");
        world.Destroy(GetGameObject());
        return;
    }
    // The lock side faces the cannon.
    const glm::vec3 toView = viewpoint - *spot;
    // Height is ignored so the chest stays upright. Its local -Z side turns to the viewpoint: a
    // view towards -Z gives yaw 0, one towards +X gives -90.
    const float yaw = glm::degrees(std::atan2(-toView.x, -toView.z));
    GetTransform().SetPositionAndRotation(*spot, glm::quat(glm::radians(glm::vec3(0.0f, yaw, 0.0f))));
}

void ChestSpawner::Unsubscribe() {
    _stateChanged = {};
    _unloading = {};
    _live = false;
}

void ChestSpawner::OnDestroy() {
    Unsubscribe();
}

void ChestSpawner::OnGameStateChanged(GameState next) {
    if (next != GameState::Gameplay) return;
    if (shineParticle) shineParticle->Play();
    // Clears the mark for the new round; a chest already stored as taken is still refused by
    // AcquireChest.
    _chestAcquired = false;
}

void ChestSpawner::AcquireChest() {
    if (!_live || _chestAcquired || _saveManager->GetLevelChest(_levelManager->loadedLevel)) return;
    // Set before the grant, whose events run other code, so a second blast meanwhile cannot pay
    // again.
    _chestAcquired = true;
    if (hitParticle) hitParticle->Play();
    if (shineParticle) shineParticle->Stop(true);
    if (_animator) _animator->Play("Open");
    _chestManager->GrantLevelChest();
}

// ---------------------------------------------------------------- chest icon

void ChestView::InjectFields(Engine::Injector& in) {
    in.Get(_chestManager);
    in.Get(_abManager);
}

void ChestView::Start() {
    _window = GetComponent<UI::Window>();
    // Closed before the configuration check, so the icon's window does not stay open when the rest
    // is skipped.
    if (_window) _window->Close(true);
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->chestConfig || !imageRect || !image) return;
    _acquired = _chestManager->ChestAquired.Subscribe([this] { ChestAquired(); });
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    Engine::RectTransform* rect = imageRect;
    Engine::Image* picture = image;
    const auto scale = [&](float to, float time) {
        return tweens
            .To([rect] { return rect->GetTransform().GetLocalScale().x; },
                [rect](float s) { rect->GetTransform().SetLocalScale(glm::vec3(s)); }, to, time)
            .SetEase(Engine::Ease::OutBack);
    };
    const auto axis = [&](int i, float to, float time, Engine::Ease ease) {
        return tweens
            .To([rect, i] { return rect->anchoredPosition[i]; },
                [rect, i](float v) { rect->anchoredPosition[i] = v; }, to, time)
            .SetEase(ease);
    };
    // The parts overlap: the icon is opaque by 0.1 s, reaches x 230 at 0.5 s, swells to 1.2 by 0.7
    // s, settles to 1 at 1.0 s and reaches y -500 at 1.5 s. That last move sets the total length
    // and so when the window closes. Auto-kill is off so the sequence can be replayed.
    _showSequence = tweens.NewSequence();
    _showSequence.Insert(0.0f, scale(1.2f, 0.7f))
        .Insert(0.7f, scale(1.0f, 0.3f))
        .Insert(0.0f, tweens.To([picture] { return picture->color.a; },
                                [picture](float a) { picture->color.a = a; }, 1.0f, 0.1f))
        .Insert(0.0f, axis(1, -500.0f, 1.5f, Engine::Ease::OutSine))
        .Insert(0.0f, axis(0, 230.0f, 0.5f, Engine::Ease::InSine))
        .OnComplete([this] {
            if (_window) _window->Close();  // the icon fades out where it flew to
        })
        .SetAutoKill(false)
        .SetLink(*this)
        .Pause();
}

void ChestView::OnDestroy() {
    _acquired = {};
}

void ChestView::ChestAquired() {
    if (_window) _window->Open();
    _showSequence.Restart();
}

void ChestView::Reset() {
    if (_window) _window->Close();
    // Paused before the values are put back, or a running flight would overwrite them. The
    // sequence is empty when Start returned early, hence the check.
    if (_showSequence) _showSequence.Pause();
    if (image) image->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    if (imageRect) imageRect->anchoredPosition = glm::vec2(0.0f);
}

}  // namespace Corvane
