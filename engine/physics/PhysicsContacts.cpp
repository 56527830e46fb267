// Contact reports: gather touching collider pairs from Bullet's manifolds, diff against the last step,
// then deliver begins and ends. Every begin delivered is matched by exactly one end.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::PhysicsObject;
using detail::RecordOf;
using detail::ToGlm;

namespace {
// Gives the same key whichever way round the ids come: (7, 3) and (3, 7) both put 3 in the upper
// half and 7 in the lower. The casts through uint32_t stop a negative id from spreading its sign
// bits over the other half.
uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Null when the id is no longer known or belongs to something other than a collider.
Collider* FindCollider(int id) { return dynamic_cast<Collider*>(Object::FindById(id)); }

// Removes by moving the last key into the gap, so the order of keys is not kept. The result tells
// DispatchEvents whether an end is still owed.
bool RemoveKey(std::vector<uint64_t>& keys, uint64_t key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return false;
    *it = keys.back();
    keys.pop_back();
    return true;
}
}  // namespace

glm::vec3 PhysicsWorld::VelocityOf(const Collider& c) const {
    const Rigidbody* b = c.GetAttachedRigidbody();
    // Static colliders, and bodies without a Bullet body, count as standing still.
    if (!b || !b->GetBulletBody()) return glm::vec3(0.0f);
    // By the time contacts are gathered the solver may have changed a dynamic body's velocity, so
    // the stored _preStepVelocity is reported instead. A kinematic body is not pushed by contacts,
    // so its current velocity will do.
    return b->IsKinematic() ? ToGlm(b->GetBulletBody()->getLinearVelocity()) : b->_preStepVelocity;
}

// Stamps each touching pair with the current step and queues a begin for those not yet begun, then
// queues ends for pairs left without the stamp. No callback runs here. _step must differ between
// calls, or pairs that separated would still look fresh and never end.
void PhysicsWorld::GatherContacts() {
    _events.clear();
    _eventContacts.clear();
    btCollisionDispatcher& dispatcher = _scene->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        // Bullet keeps a manifold while the bounds overlap, even with no touching points. Skipping
        // it leaves the pair unstamped, so an earlier contact ends below.
        if (points == 0) continue;
        const PhysicsObject* oa = RecordOf(manifold->getBody0());
        const PhysicsObject* ob = RecordOf(manifold->getBody1());
        // A pair that filtering now refuses is not stamped either, so a contact already begun ends
        // in this step.
        if (!oa || !ob || !PairAllowed(*oa, *ob)) continue;
        // A compound's points name their child shape; a plain shape has one collider.
        Collider* seen[8][2];
        // A Bullet manifold caches at most four points, so eight slots are enough for its distinct
        // collider pairs.
        int seenCount = 0;
        for (int p = 0; p < points && seenCount < 8; ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            Collider* ca = oa->ColliderAt(oa->children.empty() ? -1 : pt.m_index0);
            Collider* cb = ob->ColliderAt(ob->children.empty() ? -1 : pt.m_index1);
            if (!ca || !cb) continue;
            bool dup = false;
            // Several points often belong to the same two colliders. Points on children 0, 0 and 1
            // of a compound against a plain shape give two pairs, not three.
            for (int s = 0; s < seenCount && !dup; ++s) dup = seen[s][0] == ca && seen[s][1] == cb;
            if (dup) continue;
            seen[seenCount][0] = ca;
            seen[seenCount][1] = cb;
            ++seenCount;

            const int ida = ca->GetInstanceID(), idb = cb->GetInstanceID();
            const uint64_t key = PairKey(ida, idb);
            // An existing entry is left alone, so the trigger flag is fixed when the pair is first
            // seen. The end is then reported as the same kind as the begin, even if a collider's
            // flag changes in between.
            auto [it, inserted] = _pairs.try_emplace(key);
            Pair& pair = it->second;
            if (inserted) {
                pair.colliderA = std::min(ida, idb);
                pair.colliderB = std::max(ida, idb);
                pair.trigger = ca->_trigger || cb->_trigger;
            }
            const bool firstThisStep = pair.stamp != _step;
            pair.stamp = _step;
            // A pair that is stamped but not begun is offered again on later steps, which covers
            // begins that DispatchEvents had to skip. A second manifold for the same pair in one
            // step adds nothing.
            if (pair.begun || !firstThisStep) continue;

            // A begin: copy its points now, before any callback can change the world.
            const bool aFirst = ida < idb;
            Collider* first = aFirst ? ca : cb;
            Collider* second = aFirst ? cb : ca;
            Event e;
            e.key = key;
            e.begin = true;
            e.trigger = pair.trigger;
            e.a = first;
            e.b = second;
            e.idA = first->GetInstanceID();
            e.idB = second->GetInstanceID();
            e.velocityA = VelocityOf(*first);
            e.velocityB = VelocityOf(*second);
            // Stored as an index because the vector may reallocate as more points arrive. With
            // three points already stored, a contact of two gets first 3 and count 2.
            e.contactFirst = static_cast<int>(_eventContacts.size());
            if (!pair.trigger) {
                for (int q = 0; q < points; ++q) {
                    const btManifoldPoint& cp = manifold->getContactPoint(q);
                    // One manifold can cover several children of a compound, so only the points of
                    // this collider pair are copied.
                    if (!oa->children.empty() && oa->ColliderAt(cp.m_index0) != ca) continue;
                    if (!ob->children.empty() && ob->ColliderAt(cp.m_index1) != cb) continue;
                    ContactPoint c;
                    // The surfaces overlap or leave a small gap, so the midpoint stands for both:
                    // heights 1.00 and 0.98 give 0.99.
                    c.point = (ToGlm(cp.m_positionWorldOnA) + ToGlm(cp.m_positionWorldOnB)) * 0.5f;
                    // Bullet's normal points from body 1 to body 0: towards `ca`.
                    c.normal = ToGlm(cp.m_normalWorldOnB) * (aFirst ? 1.0f : -1.0f);
                    c.separation = cp.getDistance();
                    c.thisCollider = first;
                    c.otherCollider = second;
                    _eventContacts.push_back(c);
                }
            }
            e.contactCount = static_cast<int>(_eventContacts.size()) - e.contactFirst;
            _events.push_back(e);
        }
    }
    // Pairs not seen this step have ended.
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->second.stamp == _step) {
            ++it;
            continue;
        }
        // A pair whose begin was never delivered is dropped without an end.
        if (it->second.begun) {
            Event e;
            e.key = it->first;
            e.begin = false;
            e.trigger = it->second.trigger;
            e.idA = it->second.colliderA;
            e.idB = it->second.colliderB;
            e.a = FindCollider(e.idA);
            e.b = FindCollider(e.idB);
            if (e.a && e.b) {
                e.velocityA = VelocityOf(*e.a);
                e.velocityB = VelocityOf(*e.b);
                _events.push_back(e);
            }
        }
        // The pair goes before its end is delivered; from here on, the key in both colliders'
        // _contacts lists is what records that an end is owed.
        it = _pairs.erase(it);
    }
}

// Delivers the queued events in order, begins before ends. An earlier callback may already have
// settled a later event through EndContactsOf, so the pair table and the contact lists decide
// whether each one still applies.
void PhysicsWorld::DispatchEvents() {
    // Callbacks may wake, freeze, disable or destroy anything; each event re-checks what it needs.
    const size_t count = _events.size();
    for (size_t i = 0; i < count; ++i) {
        const Event e = _events[i];
        Collider* a = e.a;
        Collider* b = e.b;
        if (e.begin) {
            auto it = _pairs.find(e.key);
            // EndContactsOf erases the pair, so a begin queued for a collider that has since ended
            // its contacts is dropped here.
            if (it == _pairs.end() || it->second.begun) continue;
            if (!a->IsAlive() || !b->IsAlive() || !a->_owner || !b->_owner) continue;
            // Marked and listed before any callback runs, so that a callback which ends the
            // contact finds it in _contacts and an end is produced.
            it->second.begun = true;
            a->_contacts.push_back(e.key);
            b->_contacts.push_back(e.key);
            // While this key is set, EndContactsOf stores the end instead of delivering it. If A's
            // enter callback ends the contact, B is still offered its enter before either side is
            // offered the exit.
            _deliveringKey = e.key;
            Deliver(e, FromCollider(*a), FromCollider(*b), true);
            Deliver(e, FromCollider(*b), FromCollider(*a), false);
            // Cleared before the deferred end goes out, so contacts ended from those exit
            // callbacks are delivered at once.
            _deliveringKey = 0;
            if (_deferredEnd) {
                // One side ended the contact from inside its enter callback; the end follows the enter.
                _deferredEnd = false;
                const Event end = _deferred;
                Deliver(end, FromCollider(*end.a), FromCollider(*end.b), true);
                Deliver(end, FromCollider(*end.b), FromCollider(*end.a), false);
            }
        } else {
            // Owed only while both still list it (a removal may have delivered it already).
            if (!RemoveKey(a->_contacts, e.key)) continue;
            // Both lists lose the key before either callback, so ending contacts from inside an
            // exit finds nothing left for this pair.
            RemoveKey(b->_contacts, e.key);
            Deliver(e, FromCollider(*a), FromCollider(*b), true);
            Deliver(e, FromCollider(*b), FromCollider(*a), false);
        }
    }
    _events.clear();
    _eventContacts.clear();
}

// Ends the begun contacts of one collider at once, without waiting for the next step to notice
// they are gone.
void PhysicsWorld::EndContactsOf(Collider& c) {
    if (c._contacts.empty()) return;
    std::vector<uint64_t> keys;
    // The list is emptied before any callback, so a nested call for this collider returns at once
    // and the loop walks a copy that callbacks cannot change.
    keys.swap(c._contacts);
    const int self = c.GetInstanceID();
    for (uint64_t key : keys) {
        // The names mean the halves of the key, not the size of the ids: the upper half holds the
        // smaller one. For ids 3 and 7 with self 7, high is 3 and is therefore the other collider.
        const int high = static_cast<int>(key >> 32), low = static_cast<int>(key & 0xFFFFFFFFu);
        const int otherId = high == self ? low : high;
        Collider* other = FindCollider(otherId);
        bool trigger = c._trigger;
        // GatherContacts may already have erased the pair and queued its end; the collider's own
        // flag is then used, and the queued end is skipped because its key is gone from the lists.
        // Erasing the pair here also lets a later touch begin anew.
        if (auto it = _pairs.find(key); it != _pairs.end()) {
            trigger = it->second.trigger;
            _pairs.erase(it);
        }
        if (!other) continue;
        RemoveKey(other->_contacts, key);
        Event e;
        e.key = key;
        e.begin = false;
        e.trigger = trigger;
        e.a = high == self ? &c : other;  // the lower id is A
        e.b = high == self ? other : &c;
        if (e.a->GetInstanceID() > e.b->GetInstanceID()) std::swap(e.a, e.b);
        e.idA = e.a->GetInstanceID();
        e.idB = e.b->GetInstanceID();
        e.velocityA = VelocityOf(*e.a);
        e.velocityB = VelocityOf(*e.b);
        if (key == _deliveringKey) {
            _deferred = e;
            _deferredEnd = true;
            continue;
        }
        Deliver(e, FromCollider(*e.a), FromCollider(*e.b), true);
        Deliver(e, FromCollider(*e.b), FromCollider(*e.a), false);
    }
}

PhysicsWorld::Party PhysicsWorld::FromCollider(Collider& c) const {
    Party p;
    p.colliderId = c.GetInstanceID();
    GameObject& o = c.GetGameObject();
    p.objectId = o.GetInstanceID();
    p.layer = o.GetLayer();
    // Ids and layer are filled in even for a dying collider, so the other side can still tell what
    // it touched. Without the pointers, Deliver sends nothing to this side.
    if (!c.IsAlive() || !o.IsAlive()) return p;
    p.collider = &c;
    p.object = &o;
    p.body = c._attached;
    p.transform = p.body ? &p.body->GetTransform() : &o.GetTransform();
    return p;
}

// Tells one side of a contact about the other, so callers run it twice with the parties swapped.
void PhysicsWorld::Deliver(const Event& e, const Party& self, const Party& other, bool selfIsA) {
    if (!self.collider || !self.object || !self.object->ActiveInHierarchy()) return;
    // Recipients: the collider's object and, when different, its body's object; snapshot them first
    // (ids too: a callback may destroy any of them). Only types that override a contact callback are listed.
    // The snapshot lives on a stack shared by nested deliveries (a callback may end other contacts): this
    // delivery owns the entries from `snapshotBegin` on and drops them when it returns.
    const size_t snapshotBegin = _recipients.size();
    auto listen = [this](const GameObject& o) {
        for (const auto& comp : o.GetComponents())
            if (comp->Hooks() & kHookContacts) _recipients.push_back({comp.get(), comp->GetInstanceID()});
    };
    listen(*self.object);
    // A collider on a child object reports to the body's object too. The test keeps components
    // from being listed twice when both are the same object.
    if (self.body && &self.body->GetGameObject() != self.object) listen(self.body->GetGameObject());
    const size_t snapshotEnd = _recipients.size();
    if (snapshotEnd == snapshotBegin) return;
    // A destructor does the trimming so that the early return in the delivery loop also releases
    // the entries.
    struct Truncate {
        std::vector<Recipient>& stack;
        size_t size;
        ~Truncate() { stack.resize(size); }
    } truncate{_recipients, snapshotBegin};

    Collision collision;
    // B's view of the points is written to a buffer kept between deliveries (no allocation per contact); a
    // begin delivered from inside another begin's callback, should one ever be, gets its own.
    std::vector<ContactPoint> nested;
    std::vector<ContactPoint>& flipped = _flippingContacts ? nested : _flippedContacts;
    if (!e.trigger) {
        collision.collider = other.collider;
        collision.rigidbody = other.body;
        collision.gameObject = other.object;
        collision.transform = other.transform;
        collision.thisCollider = self.collider;
        collision.colliderInstanceId = other.colliderId;
        collision.gameObjectInstanceId = other.objectId;
        collision.layer = other.layer;
        // Other minus self, seen from the receiver. If A falls at (0,-5,0) onto a resting B, A
        // gets (0,5,0) and B gets (0,-5,0).
        collision.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        // Ends carry no points, so their contacts stay empty. For begins the span views a shared
        // buffer and must not be kept after the callback.
        if (e.begin && e.contactCount > 0) {
            const ContactPoint* first = &_eventContacts[static_cast<size_t>(e.contactFirst)];
            if (selfIsA) {
                collision.contacts = std::span<const ContactPoint>(first, static_cast<size_t>(e.contactCount));
            } else {
                // Stored normals point towards A. B's copy is negated, so each receiver sees the
                // normal pointing towards itself: (0,1,0) for A becomes (0,-1,0) for B.
                flipped.assign(first, first + e.contactCount);
                for (ContactPoint& p : flipped) {
                    p.normal = -p.normal;
                    std::swap(p.thisCollider, p.otherCollider);
                }
                collision.contacts = flipped;
            }
        }
    }
    // Restores the previous value on every exit path, so a nested delivery does not release the
    // buffer while an outer one is still using it.
    struct Flipping {
        bool& flag;
        bool before;
        ~Flipping() { flag = before; }
    } flipping{_flippingContacts, _flippingContacts};
    if (!e.trigger && e.begin && !selfIsA) _flippingContacts = true;
    Collider* otherCollider = selfIsA ? e.b : e.a;
    for (size_t i = snapshotBegin; i < snapshotEnd; ++i) {
        // Copied because a nested delivery may grow _recipients and move its storage.
        const Recipient rec = _recipients[i];
        // The id is looked up and compared before the pointer is used, since an earlier callback
        // may have destroyed the component.
        if (Object::FindById(rec.id) != rec.component || !rec.component->IsAlive() || !rec.component->IsActiveAndEnabled())
            continue;
        // An earlier recipient may have switched the object off, which silences the remaining
        // ones.
        if (!self.object->ActiveInHierarchy()) return;
        Component& r = *rec.component;
        if (e.trigger) {
            if (e.begin)
                r.OnTriggerEnter(*otherCollider);
            else
                r.OnTriggerExit(*otherCollider);
        } else if (e.begin) {
            r.OnCollisionEnter(collision);
        } else {
            r.OnCollisionExit(collision);
        }
    }
}

}  // namespace Engine
