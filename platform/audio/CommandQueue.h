#pragma once
// A fixed-size queue from one producer thread (the frame) to one consumer
// thread (the audio callback). Neither side blocks or allocates.
#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

template <class T, size_t N>
class CommandQueue {
  static_assert((N & (N - 1)) == 0, "capacity must be a power of two");

 public:
  // Producer side. False when the queue is full.
  bool Push(const T& item) {
    size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) >= N) return false;
    items_[head & (N - 1)] = item;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }
  // Consumer side. False when empty.
  bool Pop(T& item) {
    size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    item = items_[tail & (N - 1)];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }
  // Consumer side: the next item without taking it, or null.
  const T* Peek() const {
    size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return nullptr;
    return &items_[tail & (N - 1)];
  }
  size_t Size() const { return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire); }
  static constexpr size_t Capacity() { return N; }

 private:
  std::array<T, N> items_{};
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace engine
