// The contact graph of castle pieces: which piece touches which, so that waking one wakes what rests on it.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/di/Injectable.h"

namespace Engine {
class Transform;
struct Collision;
}  // namespace Engine

namespace Corvane {

class DestructibleObjectElement;

/// One service for the whole game, shared by every castle. The graph is probed from the pieces' geometry
/// when a piece registers and is then kept up to date from the physics engine's contact begins and ends.
/// Heights compare the pieces' world origins with a tolerance of 0.01 either way.
class DestructibleCache : public Engine::Injectable {
public:
    /// The entry of one piece: the pieces it touches (not kept symmetric: each side records what it saw).
    class Node {
    public:
        explicit Node(DestructibleObjectElement& element);

        /// The piece.
        DestructibleObjectElement& Element() const { return *_element; }
        /// Adds `other` to the touching set.
        void SetTouching(DestructibleObjectElement& other);
        /// Removes `other` from the touching set.
        void RemoveTouching(const DestructibleObjectElement& other);
        /// True when `other` is in the touching set.
        bool IsTouching(const DestructibleObjectElement& other) const;
        /// True when a touching piece lower by more than 0.01 is frozen.
        bool HasSleepingBelow() const;
        /// Wakes, with what rests on them, the touching pieces higher by more than 0.01 (WakeFromBelow).
        void UnfreezeTouching(bool byRV);
        /// Replaces the touching set by an empty one sized for min(capacity, elements.size()) entries.
        void SetCapacity(int capacity, const std::vector<DestructibleObjectElement*>& elements);
        /// Number of pieces in the touching set.
        size_t TouchingCount() const { return _touchingElements.size(); }

    private:
        friend class DestructibleCache;
        /// One touching piece; the id is checked before use, so a piece destroyed with another castle is
        /// skipped instead of followed.
        struct Touching {
            int id;
            DestructibleObjectElement* element;
        };
        template <class F>
        void ForEachLive(F&& f) const;
        /// Adds the piece `id` unless it is already listed.
        void Add(int id, DestructibleObjectElement* element);
        /// Removes the piece `id` if listed.
        void Remove(int id);

        DestructibleObjectElement* _element;
        Engine::Transform* _elementTransformCached;
        /// A piece touches a handful of others: a flat list in the order they were first seen, searched
        /// linearly, costs no allocation per contact (a hash map allocated a node for every contact begin).
        std::vector<Touching> _touchingElements;
        /// Objects whose colliders registered for this piece: a destroyed piece's colliders may be gone before
        /// the piece itself, so its collider entries are found through these ids.
        std::vector<int> _colliderObjects;
    };

    /// Set by a castle root that runs in optimised mode; from then on ground hits are reported by
    /// GroundObjectElement instead of here. Never cleared.
    bool UseOptimisation = false;

    DestructibleCache();

    /// The node of `element`, made with an empty touching set on first request.
    Node& GetOrCreateNode(DestructibleObjectElement& element);
    /// The node of `element`, or nullptr.
    Node* FindNode(const DestructibleObjectElement& element);
    /// (Re)learns the piece's colliders and probes its neighbours (box overlap grown by 0.05 per side).
    void Register(DestructibleObjectElement& element);
    /// A collision of `element` began (forwarded by the piece).
    void OnContactBegan(DestructibleObjectElement& element, const Engine::Collision& collision);
    /// A collision of `element` ended (forwarded by the piece).
    void OnContactEnded(DestructibleObjectElement& element, const Engine::Collision& collision);
    /// Empties every touching set before a castle is rebuilt.
    void Prewarm();
    /// Adds `other` to the touching set of `element`'s node, if it has one.
    void SetTouching(DestructibleObjectElement& element, DestructibleObjectElement& other);
    /// Drops a destroyed piece's node and collider entries (ids are never reused, so nothing else can
    /// reach them; keeping them would leave dangling entries behind every unloaded castle).
    void Forget(DestructibleObjectElement& element);

    /// Number of nodes (diagnostics and tests).
    size_t NodeCount() const { return _nodeMap.size(); }
    /// Number of collider entries (diagnostics and tests).
    size_t ColliderEntryCount() const { return _go2element.size(); }

private:
    struct ColliderOwner {
        DestructibleObjectElement* element;
        int elementId;
    };

    std::unordered_map<int, ColliderOwner> _go2element;
    std::unordered_map<int, std::unique_ptr<Node>> _nodeMap;
    int _groundLayer;
    int _destructibleLayer;
};

}  // namespace Corvane
