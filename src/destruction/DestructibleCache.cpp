/*
 * Keeps a graph of touching castle pieces and uses it to spread a wake upward. Register maps
 * collider objects to their piece and probes the starting neighbours; OnContactBegan and
 * OnContactEnded then add and remove entries, finding the other piece through the same map. A
 * woken piece calls UnfreezeTouching on its node, which wakes higher neighbours, whose own nodes
 * carry the wake on. Contacts of a piece without a node are ignored.
 */
#include "destruction/DestructibleCache.h"

#include <algorithm>
#include <array>

#include "destruction/DestructibleObjectElement.h"
#include "destruction/GameLayers.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace Corvane {

namespace {
constexpr float kHeightTolerance = 0.01f;
constexpr float kProbeMargin = 0.05f;
}  // namespace

// ---- Node ----

DestructibleCache::Node::Node(DestructibleObjectElement& element)
    : _element(&element), _elementTransformCached(&element.transformCached()) {}

// One pair can touch through several colliders, and each reports its own contact, so duplicates
// are dropped here by id.
void DestructibleCache::Node::Add(int id, DestructibleObjectElement* element) {
    for (const Touching& t : _touchingElements)
        if (t.id == id) return;
    _touchingElements.push_back(Touching{id, element});
}

void DestructibleCache::Node::Remove(int id) {
    for (size_t i = 0; i < _touchingElements.size(); ++i)
        if (_touchingElements[i].id == id) {
            _touchingElements.erase(_touchingElements.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void DestructibleCache::Node::SetTouching(DestructibleObjectElement& other) { Add(other.GetInstanceID(), &other); }

void DestructibleCache::Node::RemoveTouching(const DestructibleObjectElement& other) { Remove(other.GetInstanceID()); }

bool DestructibleCache::Node::IsTouching(const DestructibleObjectElement& other) const {
    const int id = other.GetInstanceID();
    return std::any_of(_touchingElements.begin(), _touchingElements.end(), [id](const Touching& t) { return t.id == id; });
}

template <class F>
void DestructibleCache::Node::ForEachLive(F&& f) const {
    // By index: a callback may wake a piece whose contacts change this list (a woken piece can end contacts).
    for (size_t i = 0; i < _touchingElements.size(); ++i) {
        // A copy, because the callback may grow or shrink the list and invalidate a reference into
        // it.
        const Touching t = _touchingElements[i];
        if (Engine::Object::FindById(t.id))
            if (!f(*t.element)) return;
    }
}

// The callback returns false at the first match, which ends the walk early.
bool DestructibleCache::Node::HasSleepingBelow() const {
    const float y = _elementTransformCached->GetPosition().y;
    bool found = false;
    ForEachLive([&](DestructibleObjectElement& other) {
        if (other.isFrozen && other.transformCached().GetPosition().y < y - kHeightTolerance) found = true;
        return !found;
    });
    return found;
}

void DestructibleCache::Node::UnfreezeTouching(bool byRV) {
    const float y = _elementTransformCached->GetPosition().y;
    ForEachLive([&](DestructibleObjectElement& other) {
        if (other.transformCached().GetPosition().y > y + kHeightTolerance) other.WakeFromBelow(byRV);
        return true;
    });
}

void DestructibleCache::Node::SetCapacity(int capacity, const std::vector<DestructibleObjectElement*>& elements) {
    std::vector<Touching> fresh;
    // Reserves the smaller of the two numbers, not below zero: a capacity of 128 with 40 pieces
    // gives 40, with 300 pieces 128.
    fresh.reserve(static_cast<size_t>(std::max(0, std::min<int>(capacity, static_cast<int>(elements.size())))));
    _touchingElements.swap(fresh);
}

// ---- DestructibleCache ----

DestructibleCache::DestructibleCache()
    : _groundLayer(Engine::Layers::NameToLayer("Ground")),
      _destructibleLayer(Engine::Layers::NameToLayer("Destructible")) {}

DestructibleCache::Node& DestructibleCache::GetOrCreateNode(DestructibleObjectElement& element) {
    auto& slot = _nodeMap[element.GetInstanceID()];
    if (!slot) slot = std::make_unique<Node>(element);
    return *slot;
}

DestructibleCache::Node* DestructibleCache::FindNode(const DestructibleObjectElement& element) {
    auto it = _nodeMap.find(element.GetInstanceID());
    return it == _nodeMap.end() ? nullptr : it->second.get();
}

void DestructibleCache::Register(DestructibleObjectElement& element) {
    std::vector<Engine::BoxCollider*> colliders;
    element.GetGameObject().GetComponentsInChildren(colliders, true);
    Node& node = GetOrCreateNode(element);
    for (Engine::BoxCollider* c : colliders) {
        const int object = c->GetGameObject().GetInstanceID();
        // Overwrites an earlier owner, so the piece that registered last answers for this object.
        // The id is stored too, so that contacts can be added and removed without touching the
        // piece.
        _go2element[object] = ColliderOwner{&element, element.GetInstanceID()};
        if (std::find(node._colliderObjects.begin(), node._colliderObjects.end(), object) == node._colliderObjects.end())
            node._colliderObjects.push_back(object);
    }

    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(element.GetWorld());
    std::array<Engine::Collider*, 256> found{};
    for (Engine::BoxCollider* c : colliders) {
        if (!c->IsInPhysics()) continue;
        // Half the size plus the margin: an edge of 1 gives a half extent of 0.55, enough to reach
        // a neighbour separated by a hairline gap.
        const glm::vec3 half = c->GetSize() * 0.5f + glm::vec3(kProbeMargin);
        const int count = physics.OverlapBox(c->GetBounds().Center(), half, c->GetTransform().GetRotation(), found);
        for (int i = 0; i < count; ++i) {
            Engine::Collider* hit = found[static_cast<size_t>(i)];
            auto* other = hit->GetComponentInParent<DestructibleObjectElement>(true);
            if (other && other != &element && !node.IsTouching(*other)) {
                node.SetTouching(*other);
            } else if (hit->GetGameObject().GetLayer() == _groundLayer) {
                // Standing on the ground from the start is not an impact: no hit-ground event.
                element.IsGrounded = true;
            }
        }
    }
}

// Contacts with other layers do not enter the graph; a ground contact matters just for the flag
// and event. The flag is set before the event, so later ground contacts stay silent while it
// holds.
void DestructibleCache::OnContactBegan(DestructibleObjectElement& element, const Engine::Collision& collision) {
    if (collision.layer != _destructibleLayer) {
        if (!UseOptimisation && !element.IsGrounded && collision.layer == _groundLayer) {
            element.IsGrounded = true;
            element.RaiseHitGroundEvent();
        }
        return;
    }
    auto owner = _go2element.find(collision.gameObjectInstanceId);
    if (owner == _go2element.end()) return;
    // Records the contact on this side alone; the other piece adds its own entry when its
    // collision is forwarded.
    if (Node* node = FindNode(element)) node->Add(owner->second.elementId, owner->second.element);
}

void DestructibleCache::OnContactEnded(DestructibleObjectElement& element, const Engine::Collision& collision) {
    Node* node = FindNode(element);
    if (!node) return;
    auto owner = _go2element.find(collision.gameObjectInstanceId);
    if (owner != _go2element.end()) node->Remove(owner->second.elementId);
}

// Nodes stay in the map and lose their neighbours, so pieces must be registered again before a
// wake can spread through them. Without a current world the reserve is zero.
void DestructibleCache::Prewarm() {
    Engine::World* world = Engine::World::Current();
    const std::vector<DestructibleObjectElement*> active =
        world ? world->FindObjectsOfType<DestructibleObjectElement>() : std::vector<DestructibleObjectElement*>{};
    for (auto& [id, node] : _nodeMap) node->SetCapacity(128, active);
}

void DestructibleCache::SetTouching(DestructibleObjectElement& element, DestructibleObjectElement& other) {
    if (Node* node = FindNode(element)) node->SetTouching(other);
}

void DestructibleCache::Forget(DestructibleObjectElement& element) {
    auto node = _nodeMap.find(element.GetInstanceID());
    if (node == _nodeMap.end()) return;
    for (int object : node->second->_colliderObjects) {
        auto it = _go2element.find(object);
        // The object may have been registered for another piece since, and that entry must stay.
        if (it != _go2element.end() && it->second.element == &element) _go2element.erase(it);
    }
    // Last, because the loop above reads the id list stored inside the node.
    _nodeMap.erase(node);
}

}  // namespace Corvane
