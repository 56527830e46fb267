/*
 * Gathers broken bricks that have come to rest into groups, and lets a group smoke once it holds
 * enough of them. A broken brick enters a queue, leaves it for a group in reach when slow enough,
 * and returns to it if it later moves off. Each update works through the queue, samples the groups
 * and then merges close ones. Groups pass between a live list and a pool, both of raw pointers,
 * while a third list owns them. Without a configuration Inject subscribes to nothing and the
 * manager stays idle.
 */
#include "destruction/SmokeManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "common/pools/ObjectPoolService.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/SmokeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

namespace Corvane {

float SmokeManager::maxRubbleRadius = 2.5f;
int SmokeManager::minBricksToRubbleSmoke = 7;
// Kept squared so that speeds compare without a square root: 0.2 * 0.2 = 0.04.
float SmokeManager::maxVelocityToJoinRubbleSqared = 0.04f;

namespace {

// A brick without a body, or with a kinematic one, has speed 0 and so counts as resting.
float RubbleSpeedSquared(const DestructibleObjectElement& element) {
    if (!element.rigidbodyCached || element.rigidbodyCached->IsKinematic()) return 0.0f;
    const glm::vec3 v = element.rigidbodyCached->GetVelocity();
    return glm::dot(v, v);
}

glm::vec3 RubblePosition(DestructibleObjectElement& element) { return element.GetTransform().GetPosition(); }

}  // namespace

// ---------------------------------------------------------------- RubbleGroup

RubbleGroup::RubbleGroup(const Engine::Template* smokeTemplate, float maxRadius, Common::ObjectPoolService* pool) {
    elements.reserve(50);
    radiusSquared = maxRadius * maxRadius;
    // Without a template or a pool the group has no smoke object; it still gathers bricks, and the
    // particle loops do nothing.
    if (smokeTemplate && pool) _smoke = pool->Create(*smokeTemplate);
    if (_smoke) _smoke->GetComponentsInChildren(_smokeParticles, true);
    SetSmokeParticlesEmission(false);
}

void RubbleGroup::AddElement(DestructibleObjectElement* element) {
    elements.push_back(element);
    const float n = static_cast<float>(elements.size());
    // Running mean: with three bricks centred at x = 2, a fourth at x = 6 gives (2 * 3 + 6) / 4 =
    // 3. For a first brick the old centre has weight 0, so an empty group jumps to it.
    SetCenterPosition((center * (n - 1.0f) + RubblePosition(*element)) / n);
    UpdateSmoking();
}

void RubbleGroup::RemoveElement(DestructibleObjectElement* element) {
    auto it = std::find(elements.begin(), elements.end(), element);
    if (it == elements.end()) return;
    elements.erase(it);
    // Avoids a division by zero below; the emptied group keeps its last centre.
    if (elements.empty()) return;
    // The mean of the bricks that stay. Taking the leaving brick's current position out of the running mean
    // would be wrong exactly when it matters: a brick that rolled far away would drag the centre with it and
    // push the rest of the heap out of reach.
    glm::vec3 sum(0.0f);
    for (DestructibleObjectElement* e : elements) sum += RubblePosition(*e);
    SetCenterPosition(sum / static_cast<float>(elements.size()));
}

void RubbleGroup::RemoveElementAt(int index) {
    elements.erase(elements.begin() + index);
}

void RubbleGroup::SetCenterPosition(glm::vec3 newCenter) {
    center = newCenter;
    if (_smoke) _smoke->GetTransform().SetPosition(center);
}

bool RubbleGroup::CheckElementsLeftGroup(std::vector<DestructibleObjectElement*>& ans, Engine::Rng& rng) {
    ans.clear();
    bool removed = false;
    int inPlace = 0;
    // Each pass either counts towards the five or shrinks the list, so the loop always ends. A
    // removal moves the centre, and later samples are measured from the new one.
    while (!elements.empty() && inPlace < SmokeManager::RESOLVES_PER_UPDATE) {
        const int index = rng.Range(0, static_cast<int>(elements.size()));
        DestructibleObjectElement* element = elements[static_cast<size_t>(index)];
        const bool active = element->GetGameObject().ActiveInHierarchy();
        const glm::vec3 offset = RubblePosition(*element) - center;
        if (active && RubbleSpeedSquared(*element) < SmokeManager::maxVelocityToJoinRubbleSqared &&
            glm::dot(offset, offset) < radiusSquared) {
            ++inPlace;  // sampled with replacement: one resting brick may count several times
            continue;
        }
        RemoveElement(element);
        if (active) ans.push_back(element);
        removed = true;
    }
    // RemoveElement leaves the smoke as it was, so it is brought up to date here, once for all
    // removals.
    if (removed) UpdateSmoking();
    return removed;
}

void RubbleGroup::UpdateSmoking() {
    SetSmokeParticlesEmission(static_cast<int>(elements.size()) >= SmokeManager::minBricksToRubbleSmoke);
}

void RubbleGroup::SetSmokeParticlesEmission(bool aIsSmoking) {
    isSmoking = aIsSmoking;
    for (Engine::ParticleSystem* particles : _smokeParticles) particles->emissionEnabled = aIsSmoking;
}

float RubbleGroup::GetDistanceNormalized(glm::vec3 position) const {
    const glm::vec3 d = position - center;
    // With a reach of 2.5, a point 2 away gives 4 / 6.25 = 0.64, in reach; one 3 away gives 9 /
    // 6.25 = 1.44, out of reach.
    return glm::dot(d, d) / radiusSquared;
}

void RubbleGroup::Clear(bool instantly, float maxRadius) {
    elements.clear();
    center = glm::vec3(0.0f);
    // Undoes the growth from merges, so a pooled group starts again with the normal reach.
    radiusSquared = maxRadius * maxRadius;
    SetSmokeParticlesEmission(false);
    if (instantly) ClearSmokeParticles();
}

void RubbleGroup::ClearSmokeParticles() {
    for (Engine::ParticleSystem* particles : _smokeParticles) particles->Clear(false);
}

// ---------------------------------------------------------------- SmokeManager

SmokeManager::~SmokeManager() {
    if (_subscribed && _updateManager) _updateManager->UnSubscribe(this);
}

void SmokeManager::InjectFields(Engine::Injector& in) {
    in.Get(_updateManager);
    in.Get(_abManager);
    in.Optional(_gameManager);
    in.Optional(_levelManager);
    in.Get(_poolService);
}

void SmokeManager::Inject() {
    const auto& config = _abManager->GetCurrentConfig();
    _smokeConfig = config ? config->smokeConfig : nullptr;
    if (!_smokeConfig) return;
    maxRubbleRadius = _smokeConfig->maxRubbleRadius;
    minBricksToRubbleSmoke = _smokeConfig->minBricksToRubbleSmoke;
    maxVelocityToJoinRubbleSqared = _smokeConfig->maxVelocityToJoinRubble * _smokeConfig->maxVelocityToJoinRubble;
    _smokeTemplate = _smokeConfig->smokeTemplate.get();
    _rubbleGroups.reserve(10);
    _elementBuffer.reserve(20);
    // Must follow the lines above: the groups take the reach and the template when they are built.
    PrewarmRubbleGroups(40);
    _subscriptions += DestructibleObjectElement::OnAnyElementBroken.Subscribe(
        [this](DestructibleObjectElement* e) { OnElementBroken(e); });
    _updateManager->Subscribe(this);
    _subscribed = true;
    if (_gameManager)
        _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
            [this](GameState, GameState current) { OnGameStateChanged(current); });
    // The castle's bricks are destroyed with it: no group may keep them past the level.
    if (_levelManager)
        _subscriptions += _levelManager->OnLevelUnloading.Subscribe([this] {
            ClearRubbleGroups();
            ClearToDoQueue();
        });
}

void SmokeManager::OnElementBroken(DestructibleObjectElement* obj) { _toDoQueue.push_back(obj); }

void SmokeManager::OnGameStateChanged(GameState current) {
    if (current != GameState::Menu) return;
    ClearRubbleGroups();
    ClearToDoQueue();
}

void SmokeManager::UpdateCallback() {
    // The queue goes first, so bricks that the groups throw out afterwards wait there until the
    // next update.
    UpdateToDoQueue();
    UpdateRubbleGroups();
    TryMergeRubbleGroups();
}

void SmokeManager::UpdateToDoQueue() {
    int deferred = 0;
    while (!_toDoQueue.empty()) {
        DestructibleObjectElement* element = _toDoQueue.front();
        _toDoQueue.pop_front();
        if (!element->GetGameObject().ActiveInHierarchy()) continue;
        // A moving brick goes to the back so that those behind it get their turn. The fifth
        // deferral ends the pass, which also stops a queue of nothing but moving bricks from
        // circling forever. Bricks that join a group or are dropped as inactive do not use up this
        // budget.
        if (RubbleSpeedSquared(*element) > maxVelocityToJoinRubbleSqared) {
            _toDoQueue.push_back(element);
            if (++deferred >= RESOLVES_PER_UPDATE) return;
            continue;
        }
        FindRubbleGroup(RubblePosition(*element))->AddElement(element);
    }
}

void SmokeManager::UpdateRubbleGroups() {
    for (RubbleGroup* group : _rubbleGroups)
        if (group->CheckElementsLeftGroup(_elementBuffer, _rng))
            _toDoQueue.insert(_toDoQueue.end(), _elementBuffer.begin(), _elementBuffer.end());
}

void SmokeManager::TryMergeRubbleGroups() {
    for (size_t a = 0; a < _rubbleGroups.size(); ++a) {
        for (size_t b = a + 1; b < _rubbleGroups.size();) {
            RubbleGroup* first = _rubbleGroups[a];
            RubbleGroup* second = _rubbleGroups[b];
            const glm::vec3 d = first->center - second->center;
            // Only groups that do not smoke merge. With squared reaches of 6.25 and 7.8125 the
            // larger decides, so the centres must be less than about 2.8 apart.
            if (first->isSmoking || second->isSmoking ||
                glm::dot(d, d) >= std::max(first->radiusSquared, second->radiusSquared)) {
                ++b;
                continue;
            }
            // Must finish before `second` is cleared. The added bricks may start `first` smoking,
            // which ends its merging for this pass.
            for (DestructibleObjectElement* element : second->elements) first->AddElement(element);
            first->radiusSquared *= 1.25f;
            second->Clear(false, maxRubbleRadius);
            _rubbleGroupsPool.push_back(second);
            // `b` is not advanced: the next group has moved into this slot.
            _rubbleGroups.erase(_rubbleGroups.begin() + static_cast<std::ptrdiff_t>(b));
        }
    }
}

RubbleGroup* SmokeManager::FindRubbleGroup(glm::vec3 position) {
    RubbleGroup* best = nullptr;
    float bestDistance = 0.0f;
    for (RubbleGroup* group : _rubbleGroups) {
        // Distance is relative to reach, so a grown group can win over a closer one. After four
        // merges the squared reach is about 15.26, and 3 away gives 9 / 15.26 = 0.59, which beats
        // 2 away from a fresh group at 0.64.
        const float d = group->GetDistanceNormalized(position);
        if (!best || d < bestDistance) {
            best = group;
            bestDistance = d;
        }
    }
    if (best && bestDistance <= 1.0f) return best;
    return CreateRubbleGroup(position);
}

// The group comes back empty with its centre at the origin, so the caller must add a brick at once
// to place it.
RubbleGroup* SmokeManager::CreateRubbleGroup(glm::vec3 /*position*/) {
    RubbleGroup* group = nullptr;
    if (!_rubbleGroupsPool.empty()) {
        group = _rubbleGroupsPool.back();
        _rubbleGroupsPool.pop_back();
    } else {
        _allGroups.push_back(std::make_unique<RubbleGroup>(_smokeTemplate, maxRubbleRadius, _poolService));
        // Points at the group itself, not at the list's slot, so it stays valid when the list
        // grows.
        group = _allGroups.back().get();
    }
    _rubbleGroups.push_back(group);
    return group;
}

void SmokeManager::PrewarmRubbleGroups(int prewarmCount) {
    for (int i = 0; i < prewarmCount; ++i) {
        _allGroups.push_back(std::make_unique<RubbleGroup>(_smokeTemplate, maxRubbleRadius, _poolService));
        _rubbleGroupsPool.push_back(_allGroups.back().get());
    }
}

// The groups go back to the pool and stay owned by `_allGroups`. Callers clear the queue as well,
// since it holds brick pointers too.
void SmokeManager::ClearRubbleGroups() {
    for (RubbleGroup* group : _rubbleGroups) {
        group->Clear(true, maxRubbleRadius);
        _rubbleGroupsPool.push_back(group);
    }
    _rubbleGroups.clear();
}

void SmokeManager::ClearToDoQueue() { _toDoQueue.clear(); }

}  // namespace Corvane
