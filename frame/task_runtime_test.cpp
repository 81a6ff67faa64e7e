#include "frame/task_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace inkmeadow {
namespace {

using namespace std::chrono_literals;

TEST(TaskRuntime, WaitIdleReturnsOnlyAfterEveryQueuedAndRunningTaskEnded) {
  TaskRuntime runtime;
  runtime.wait_idle();  // nothing to wait for

  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> finished{0};
  for (int i = 0; i < 3; ++i) {
    runtime.spawn([released, &finished] {
      released.wait();
      finished.fetch_add(1);
    });
  }
  auto waiting = std::async(std::launch::async, [&] { runtime.wait_idle(); });
  EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout);
  release.set_value();
  ASSERT_EQ(waiting.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(finished.load(), 3);

  // A task spawned after an idle wait is waited for again.
  runtime.spawn([&finished] {
    std::this_thread::sleep_for(50ms);
    finished.fetch_add(1);
  });
  runtime.wait_idle();
  EXPECT_EQ(finished.load(), 4);
}

TEST(TaskRuntime, OrderedTasksRunOneAtATimeInTheirOrderBesideOtherTasks) {
  TaskRuntime runtime;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // A task outside the lane that blocks does not hold the lane back.
  runtime.spawn([released] { released.wait(); });

  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> inside{0};
  std::atomic<int> most_inside{0};
  for (int i = 0; i < 20; ++i) {
    runtime.spawn_in_order([&, i] {
      most_inside = std::max(most_inside.load(), ++inside);
      // Earlier tasks take longer: only the lane keeps them in order.
      std::this_thread::sleep_for(std::chrono::milliseconds(20 - i));
      {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }
      --inside;
    });
  }
  std::promise<void> lane_done;
  runtime.spawn_in_order([&] { lane_done.set_value(); });
  ASSERT_EQ(lane_done.get_future().wait_for(10s), std::future_status::ready);
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[i] = i;
  EXPECT_EQ(order, expected);
  EXPECT_EQ(most_inside.load(), 1);
  release.set_value();
  runtime.wait_idle();
}

}  // namespace
}  // namespace inkmeadow
