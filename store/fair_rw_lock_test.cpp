#include "store/fair_rw_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace inkmeadow {
namespace {

using namespace std::chrono_literals;

void wait_for_waiters(const FairRwLock& lock, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (lock.waiting() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(lock.waiting(), count);
}

TEST(FairRwLock, ReadersShareTheLock) {
  FairRwLock lock;
  std::shared_lock first(lock);
  std::promise<void> entered;
  std::thread reader([&] {
    std::shared_lock again(lock);
    entered.set_value();
  });
  // Were the lock exclusive, the second reader would wait for good: the
  // deadline makes that a failure, and letting go of the first reader then
  // lets the thread end.
  const bool shared = entered.get_future().wait_for(5s) == std::future_status::ready;
  first.unlock();
  reader.join();
  EXPECT_TRUE(shared) << "a second reader waited while the first held the lock";
}

TEST(FairRwLock, AWaitingWriterHoldsBackLaterReaders) {
  FairRwLock lock;
  std::vector<std::string> order;
  std::mutex order_mutex;
  auto record = [&](const std::string& who) {
    std::lock_guard guard(order_mutex);
    order.push_back(who);
  };

  lock.lock_shared();  // a reader is inside
  std::thread writer([&] {
    std::lock_guard write(lock);
    record("writer");
  });
  wait_for_waiters(lock, 1);
  // A stream of readers arriving after the writer.
  std::vector<std::thread> readers;
  for (int i = 0; i < 5; ++i) {
    readers.emplace_back([&] {
      std::shared_lock read(lock);
      record("reader");
    });
  }
  wait_for_waiters(lock, 6);
  {
    std::lock_guard guard(order_mutex);
    EXPECT_TRUE(order.empty());
  }
  lock.unlock_shared();
  writer.join();
  for (auto& reader : readers) reader.join();
  ASSERT_EQ(order.size(), 6u);
  EXPECT_EQ(order.front(), "writer");
}

TEST(FairRwLock, WaitersAreServedInArrivalOrder) {
  FairRwLock lock;
  std::vector<int> order;
  lock.lock();
  std::vector<std::thread> threads;
  for (int i = 0; i < 6; ++i) {
    threads.emplace_back([&, i] {
      if (i % 2 == 0) {
        std::lock_guard write(lock);
        order.push_back(i);
      } else {
        // Alone between two writers, so the push needs no other guard.
        std::shared_lock read(lock);
        order.push_back(i);
      }
    });
    wait_for_waiters(lock, static_cast<std::size_t>(i + 1));
  }
  lock.unlock();
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace inkmeadow
