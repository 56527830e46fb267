// Lock-free single-producer single-consumer ring: how the main thread talks to the audio thread.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <new>
#include <vector>

namespace Engine {

/// Fixed-capacity FIFO for one producer thread and one consumer thread; never allocates after construction.
template <typename T>
class SpscQueue {
public:
    /// Creates a queue holding at least `capacity` items (rounded up to a power of two).
    explicit SpscQueue(size_t capacity)
        : _items(std::bit_ceil(capacity < 2 ? size_t{2} : capacity)), _mask(_items.size() - 1) {}

    SpscQueue(const SpscQueue&) = delete;
    SpscQueue& operator=(const SpscQueue&) = delete;

    /// Producer: appends a copy of `item`; false when the queue is full.
    bool TryPush(const T& item) {
        const size_t tail = _tail.load(std::memory_order_relaxed);
        if (tail - _cachedHead > _mask) {
            _cachedHead = _head.load(std::memory_order_acquire);
            if (tail - _cachedHead > _mask) return false;
        }
        _items[tail & _mask] = item;
        _tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    /// Consumer: moves the oldest item into `out`; false when the queue is empty.
    bool TryPop(T& out) {
        const size_t head = _head.load(std::memory_order_relaxed);
        if (head == _cachedTail) {
            _cachedTail = _tail.load(std::memory_order_acquire);
            if (head == _cachedTail) return false;
        }
        out = _items[head & _mask];
        _head.store(head + 1, std::memory_order_release);
        return true;
    }

    /// Number of items the queue can hold.
    size_t Capacity() const { return _items.size(); }

private:
    // Head and tail live on separate cache lines so the two threads do not fight over one line.
    static constexpr size_t kLine = 64;
    std::vector<T> _items;
    size_t _mask;
    alignas(kLine) std::atomic<size_t> _head{0};  // written by the consumer
    size_t _cachedTail = 0;                       // consumer's last view of _tail
    alignas(kLine) std::atomic<size_t> _tail{0};  // written by the producer
    size_t _cachedHead = 0;                       // producer's last view of _head
};

}  // namespace Engine
