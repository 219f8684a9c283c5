#pragma once
// A fixed ring of values from one thread to one other, without locks and
// without allocation after it is made: the event thread hands the sound
// card new voices through one, and the card hands ended ones back through
// another.

#include <array>
#include <atomic>
#include <cstddef>

namespace plat {

template <class T, std::size_t N>
class SpscRing {
  static_assert(N > 1 && (N & (N - 1)) == 0, "a power of two");

 public:
  // The producer. False when the ring is full.
  bool push(T value) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == N) return false;
    slots_[tail % N] = value;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // The consumer: the oldest value, left in place; null when empty.
  const T* front() const {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return nullptr;
    return &slots_[head % N];
  }
  void popFront() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

  bool pop(T& value) {
    const T* first = front();
    if (!first) return false;
    value = *first;
    popFront();
    return true;
  }

 private:
  std::array<T, N> slots_{};
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace plat
