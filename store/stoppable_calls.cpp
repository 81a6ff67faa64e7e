/*
 * Keeps, under one mutex, a flag for each named call that is running and a short list of names
 * stopped before their call began. begin turns such an early stop into a flag that is already set.
 * end removes an entry only while it still holds that caller's flag.
 */
#include "store/stoppable_calls.h"

#include <algorithm>

namespace inkmeadow {

StoppableCalls::Flag StoppableCalls::begin(const std::string& name) {
  std::lock_guard lock(mutex_);
  const auto early = std::find(stopped_early_.begin(), stopped_early_.end(), name);
  const bool stopped = early != stopped_early_.end();
  if (stopped) stopped_early_.erase(early);
  auto flag = std::make_shared<std::atomic<bool>>(stopped);
  running_[name] = flag;
  return flag;
}

void StoppableCalls::end(const std::string& name, const Flag& flag) {
  std::lock_guard lock(mutex_);
  const auto found = running_.find(name);
  if (found != running_.end() && found->second == flag) running_.erase(found);
}

bool StoppableCalls::stop(const std::string& name) {
  std::lock_guard lock(mutex_);
  const auto found = running_.find(name);
  if (found == running_.end()) {
    stopped_early_.push_back(name);
    // Only the 16 newest early stops are kept; older ones are dropped first.
    if (stopped_early_.size() > kEarlyStopsKept) stopped_early_.pop_front();
    return false;
  }
  found->second->store(true);
  return true;
}

void StoppableCalls::stop_running() {
  std::lock_guard lock(mutex_);
  for (const auto& [name, flag] : running_) flag->store(true);
}

}  // namespace inkmeadow
