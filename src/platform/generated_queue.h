#pragma once
// The frames of one generated sound between the event thread, which makes
// them block by block well ahead of need, and the sound card, which takes
// them a period at a time. A fixed ring, made once.
//
//   event thread                           device thread
//   append(block) at `written`             take(n): claims [read, read + k)
//   remakeFrom(): cuts `written` back to   under the spin flag, mixes them
//   the first block the card has not       without it, then moves `read` on
//   begun, so those are made again
//
// The spin flag guards three integers on each side, never a copy or a call:
// neither thread ever waits on the other for longer than that.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace plat {

class GeneratedQueue {
 public:
  explicit GeneratedQueue(std::size_t capacityFrames = std::size_t(1) << 16);

  // Event thread.
  // Frames queued and not yet taken by the card.
  std::size_t queued() const;
  // Frames that append() can still take.
  std::size_t room() const;
  // Marks that the next block begins at `at` (written() plus what the
  // caller still holds of earlier blocks); one mark per block asked for,
  // an empty one too.
  void markBlock(std::uint64_t at);
  // Appends up to room() of the frames; returns how many it took.
  std::size_t append(const float* interleaved, std::size_t frames);
  std::uint64_t written() const { return written_.load(std::memory_order_relaxed); }
  // Drops every block the card has not begun to take; returns how many
  // blocks (marks) were dropped and sets `cut` to where the first of them
  // began, which may lie past written() for frames the caller still holds.
  // What the card has begun it plays to its end.
  std::size_t remakeFrom(std::uint64_t& cut);

  // Device thread: adds up to `frames` frames times the gains to `out`;
  // returns how many there were.
  std::size_t take(float* out, std::size_t frames, float gainL, float gainR);

 private:
  void lock() const;
  void unlock() const;

  std::size_t capacity_;  // frames, a power of two
  std::unique_ptr<float[]> ring_;
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> read_{0};
  std::uint64_t claimed_ = 0;  // under the flag: the end of what the card is reading
  mutable std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
  // The event thread's own: where each block not yet fully taken begins.
  std::deque<std::uint64_t> marks_;
};

}  // namespace plat
