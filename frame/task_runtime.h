// The multi-threaded runtime on which long commands run: a pool of worker
// threads that grows while every worker is busy and shrinks when they idle.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace inkmeadow {

class TaskRuntime {
 public:
  TaskRuntime() = default;
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;
  // Waits for the queued and running tasks to finish.
  ~TaskRuntime();

  void spawn(std::function<void()> task);
  // Tasks given here run one at a time, in the order they were given, on the
  // runtime's workers and beside its other tasks: one lane for work whose
  // order matters (the API-key commands: a save is never overtaken by the
  // check that follows it).
  void spawn_in_order(std::function<void()> task);
  // Waits until no task is queued or running.
  void wait_idle();

  // The runtime of the process.
  static TaskRuntime& shared();

 private:
  void work();
  void run_ordered();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t workers_ = 0;
  std::size_t waiting_ = 0;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::deque<std::function<void()>> ordered_;
  bool ordered_running_ = false;
};

}  // namespace inkmeadow
