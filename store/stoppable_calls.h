// Long writes that the page may stop: an `execute` call given a name runs with
// a flag that a `stop` of that name sets, and its statements end soon after,
// rolled back (SqlBridge::execute). The table mirror's long runs go so, and a
// closing window stops one rather than keep its last save waiting behind it.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace inkmeadow {

class StoppableCalls {
 public:
  using Flag = std::shared_ptr<std::atomic<bool>>;

  // The flag of a call about to run under `name`; registered before the call
  // is queued, so that a `stop` sent after it always finds it. Set already
  // when a `stop` of the name came first (the page stops a call it has not
  // sent yet).
  Flag begin(const std::string& name);
  // Forgets the call once it has ended (unless another took its name since).
  void end(const std::string& name, const Flag& flag);
  // Sets the flag of the call under `name`; answers whether one was running.
  // Otherwise the name is kept for a call that begins later (the last few
  // such names only).
  bool stop(const std::string& name);
  // Sets the flag of every call running now (the page that sent them is
  // gone); calls that begin later run as usual.
  void stop_running();

 private:
  static constexpr std::size_t kEarlyStopsKept = 16;
  std::mutex mutex_;
  std::map<std::string, Flag> running_;
  std::deque<std::string> stopped_early_;
};

}  // namespace inkmeadow
