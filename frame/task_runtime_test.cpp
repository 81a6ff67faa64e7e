#include "frame/task_runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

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

}  // namespace
}  // namespace inkmeadow
