// Multicast events: raising with no listener does nothing, listeners run in subscription order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
/// Type-erased handle to an event's listener list, so subscriptions can outlive the event safely.
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

/// Removes its listener when destroyed (or on Reset). Move-only; safe if the event died first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _core = std::move(other._core);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Removes the listener now; does nothing when already removed.
    void Reset() {
        if (auto core = _core.lock(); core && _id) core->Remove(_id);
        _core.reset();
        _id = 0;
    }
    /// True while the listener is attached to a live event.
    bool Connected() const { return _id != 0 && !_core.expired(); }
    /// Detaches the handle without removing the listener (the listener then lives as long as the event).
    void Release() { _core.reset(); _id = 0; }

private:
    std::weak_ptr<detail::EventCore> _core;
    uint64_t _id = 0;
};

/// Keeps many subscriptions and removes them all at once (a component's "unsubscribe on destroy").
class SubscriptionSet {
public:
    /// Adopts a subscription.
    void Add(Subscription s) { _items.push_back(std::move(s)); }
    /// Same as Add, for `set += event.Subscribe(...)`.
    SubscriptionSet& operator+=(Subscription s) { Add(std::move(s)); return *this; }
    /// Removes every listener held.
    void Clear() { _items.clear(); }

private:
    std::vector<Subscription> _items;
};

/// A multicast event. Listeners may add or remove any listener (themselves included) while it is raised:
/// removed listeners are skipped at once, listeners added during a raise run from the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener; keep the returned subscription (or Release it) to control its lifetime.
    [[nodiscard]] Subscription Subscribe(Handler handler, const void* owner = nullptr) {
        uint64_t id = _core->Add(std::move(handler), owner);
        return Subscription(_core, id);
    }
    /// Adds a listener that stays until removed by owner or until the event dies.
    void Add(Handler handler, const void* owner) { _core->Add(std::move(handler), owner); }
    /// Removes every listener added with `owner`.
    void RemoveOwner(const void* owner) { _core->RemoveOwner(owner); }
    /// Removes every listener.
    void Clear() { _core->RemoveAll(); }
    /// Number of live listeners.
    size_t Count() const { return _core->LiveCount(); }
    /// Calls every listener in subscription order.
    void Raise(Args... args) const {
        std::shared_ptr<Core> keep = _core;  // a listener may destroy the owner of this event
        keep->Raise(args...);
    }
    /// Same as Raise.
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        const void* owner;
        std::shared_ptr<Handler> handler;
        bool alive;
    };
    struct Core final : detail::EventCore {
        std::vector<Slot> slots;
        uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;

        uint64_t Add(Handler h, const void* owner) {
            uint64_t id = nextId++;
            slots.push_back(Slot{id, owner, std::make_shared<Handler>(std::move(h)), true});
            return id;
        }
        void Kill(Slot& s) {
            s.alive = false;
            if (raising == 0) s.handler = nullptr;
            dirty = true;
        }
        void Remove(uint64_t id) override {
            for (Slot& s : slots)
                if (s.id == id && s.alive) Kill(s);
            Compact();
        }
        void RemoveOwner(const void* owner) {
            for (Slot& s : slots)
                if (s.owner == owner && s.alive) Kill(s);
            Compact();
        }
        void RemoveAll() {
            for (Slot& s : slots)
                if (s.alive) Kill(s);
            Compact();
        }
        size_t LiveCount() const {
            size_t n = 0;
            for (const Slot& s : slots) n += s.alive;
            return n;
        }
        void Compact() {
            if (raising > 0 || !dirty) return;
            std::erase_if(slots, [](const Slot& s) { return !s.alive; });
            dirty = false;
        }
        void Raise(Args... args) {
            ++raising;
            const size_t n = slots.size();
            for (size_t i = 0; i < n; ++i) {
                if (!slots[i].alive) continue;
                std::shared_ptr<Handler> h = slots[i].handler;  // the vector may grow while it runs
                (*h)(args...);
            }
            --raising;
            Compact();
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace Engine
