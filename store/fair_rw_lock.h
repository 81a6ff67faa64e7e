// A read/write lock that serves waiters in arrival order: any number of
// readers or one writer, and a waiting writer holds back every reader that
// comes after it, so a stream of readers cannot starve it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace inkmeadow {

class FairRwLock {
 public:
  void lock_shared();
  void unlock_shared();
  void lock();
  void unlock();

  // Callers waiting for the lock now.
  std::size_t waiting() const;

 private:
  struct Waiter {
    std::uint64_t ticket;
    bool writer;
  };
  void wait_turn(bool writer);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Waiter> queue_;
  std::uint64_t next_ticket_ = 0;
  std::size_t readers_ = 0;
  bool writer_ = false;
};

}  // namespace inkmeadow
