// The registry of running generations: task id -> cancellation token.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace inkmeadow {

// Cancelled once, from any thread; waits race against it.
class CancellationToken {
 public:
  void cancel();
  bool cancelled() const;
  // Sleeps up to `timeout`; true when the token was cancelled meanwhile.
  bool wait_for(std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool cancelled_ = false;
};
using TokenPtr = std::shared_ptr<CancellationToken>;

class GenerationState {
 public:
  // Registers the token of a running generation; an entry under the same id is
  // replaced without being cancelled.
  void insert(const std::string& task_id, TokenPtr token);
  // Removes the entry of `task_id` only while it still holds `token`, so an
  // older call that ends late never unregisters a newer one.
  void remove(const std::string& task_id, const TokenPtr& token);
  // Cancels the token registered under `task_id`; an unknown id does nothing.
  void cancel(const std::string& task_id);
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, TokenPtr> tokens_;
};

}  // namespace inkmeadow
