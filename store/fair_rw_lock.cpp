/*
 * Serves the lock in ticket order. Each caller queues a waiter under the mutex and sleeps on the
 * one condition variable until it is at the front and the holders allow it. Every grant and
 * release wakes all sleepers to check again.
 */
#include "store/fair_rw_lock.h"

namespace inkmeadow {

void FairRwLock::wait_turn(bool writer) {
  std::unique_lock lock(mutex_);
  const std::uint64_t ticket = next_ticket_++;
  queue_.push_back({ticket, writer});
  changed_.wait(lock, [&] {
    if (queue_.front().ticket != ticket) return false;
    // A writer needs no holder at all; a reader needs only that no writer holds the lock.
    return writer ? !writer_ && readers_ == 0 : !writer_;
  });
  queue_.pop_front();
  if (writer) {
    writer_ = true;
  } else {
    ++readers_;
  }
  // The next in line may be a reader that can join this one.
  changed_.notify_all();
}

void FairRwLock::lock_shared() { wait_turn(false); }

void FairRwLock::lock() { wait_turn(true); }

void FairRwLock::unlock_shared() {
  {
    std::lock_guard lock(mutex_);
    --readers_;
  }
  changed_.notify_all();
}

void FairRwLock::unlock() {
  {
    std::lock_guard lock(mutex_);
    writer_ = false;
  }
  changed_.notify_all();
}

std::size_t FairRwLock::waiting() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace inkmeadow
