/*
 * Runs tasks on detached worker threads sharing one mutex-guarded queue: spawn wakes a waiting
 * worker or starts a new one, and work runs tasks until the queue empties, then ends after 30 idle
 * seconds. spawn_in_order feeds a second queue that one spawned task at a time drains. idle_ wakes
 * wait_idle and the destructor.
 */
#include "frame/task_runtime.h"

#include <chrono>
#include <thread>

namespace inkmeadow {

namespace {
constexpr auto kIdleWorkerLifetime = std::chrono::seconds(30);
}

TaskRuntime::~TaskRuntime() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
  idle_.wait(lock, [this] { return workers_ == 0; });
}

TaskRuntime& TaskRuntime::shared() {
  static TaskRuntime runtime;
  return runtime;
}

void TaskRuntime::spawn(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
  // Every queued task needs a worker of its own, or a blocked task would hold
  // back the ones behind it.
  if (queue_.size() <= waiting_) {
    wake_.notify_one();
    return;
  }
  // Counted before the thread starts, so the destructor also waits for a worker that has not yet
  // run.
  ++workers_;
  std::thread([this] { work(); }).detach();
}

void TaskRuntime::spawn_in_order(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    ordered_.push_back(std::move(task));
    if (ordered_running_) return;
    ordered_running_ = true;
  }
  spawn([this] { run_ordered(); });
}

// One worker empties the ordered lane; the next task given starts another.
void TaskRuntime::run_ordered() {
  std::unique_lock lock(mutex_);
  while (!ordered_.empty()) {
    auto task = std::move(ordered_.front());
    ordered_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  // Cleared under the lock that saw the lane empty, so a task given meanwhile either ran here or
  // starts a new drainer.
  ordered_running_ = false;
}

void TaskRuntime::wait_idle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void TaskRuntime::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!queue_.empty()) {
      auto task = std::move(queue_.front());
      queue_.pop_front();
      ++running_;
      lock.unlock();
      task();
      lock.lock();
      if (--running_ == 0 && queue_.empty()) idle_.notify_all();
      continue;
    }
    // Stopping ends a worker only once the queue is empty, so queued tasks still run before the
    // destructor returns.
    if (stopping_) break;
    ++waiting_;
    const bool woken =
        wake_.wait_for(lock, kIdleWorkerLifetime, [this] { return !queue_.empty() || stopping_; });
    --waiting_;
    if (!woken) break;
  }
  --workers_;
  idle_.notify_all();
}

}  // namespace inkmeadow
