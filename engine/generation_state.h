// The registry of running generations, and of the update client's requests,
// which the program's end stops in the same way: task id -> cancellation
// token.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace inkmeadow {

// The answer when the registry's lock cannot be taken.
inline constexpr std::string_view kGenerationLockError = "生成任务状态锁定失败";

// Cancelled once, from any thread; waits race against it.
class CancellationToken {
 public:
  void cancel();
  bool cancelled() const;
  // Sleeps up to `timeout`; true when the token was cancelled meanwhile.
  bool wait_for(std::chrono::milliseconds timeout) const;
  // `wake` runs on the cancelling thread when the token is cancelled (at once,
  // here, when it already is), to end a wait that cannot look at the token,
  // such as a wait for the network. A token holds one wake: a later call
  // replaces it, and an empty one removes it. Once this returns, the wake it
  // replaced runs nowhere any more.
  void set_wake(std::function<void()> wake);
  // `answer` runs once, on the cancelling thread and before the wake, when the
  // token is cancelled (at once, here, when it already is): the call's caller
  // hears of the cancel at once, not only after the call has wound down.
  void set_answer(std::function<void()> answer);

 private:
  mutable std::mutex mutex_;
  std::function<void()> wake_;
  std::function<void()> answer_;
  mutable std::condition_variable changed_;
  bool cancelled_ = false;
};
using TokenPtr = std::shared_ptr<CancellationToken>;

// The lock is held for one map operation only, never across a wait. An
// exception that leaves a locked section marks the registry broken for good:
// from then on registering and cancelling answer kGenerationLockError and
// removing leaves the entry in place.
class GenerationState {
 public:
  GenerationState() = default;
  virtual ~GenerationState() = default;
  GenerationState(const GenerationState&) = delete;
  GenerationState& operator=(const GenerationState&) = delete;

  // Registers the token of a running generation; an entry under the same id is
  // replaced without being cancelled. Throws CommandError when the registry is
  // broken.
  void insert(const std::string& task_id, TokenPtr token);
  // Registers the token of a call whose arguments are still to be read, beside
  // whatever runs under the same id: a cancel reaches both, and a call that
  // turns out unreadable leaves the running one as it was. take_over() makes
  // it replace the others. Throws CommandError when the registry is broken.
  void insert_beside(const std::string& task_id, TokenPtr token);
  // The call of `token` was read: its token replaces those registered under its
  // id before it, without cancelling them; calls delivered after it and still
  // being read stay beside it. Nothing when it is no longer registered, or
  // when the registry is broken.
  void take_over(const std::string& task_id, const TokenPtr& token);
  // Removes `token` from the entry of `task_id`, so an older call that ends
  // late never unregisters a newer one. A broken registry leaves the entry in
  // place.
  void remove(const std::string& task_id, const TokenPtr& token);
  // Cancels the tokens registered under `task_id`; an unknown id does nothing.
  // Throws CommandError when the registry is broken.
  void cancel(const std::string& task_id);
  // Cancels every registered generation and, from then on, each one as it
  // registers: the program is ending, and no provider may keep it waiting.
  // Works in a broken registry too.
  void cancel_all();
  // Cancels every generation registered now, and none registered later: the
  // page that started them is gone, and nothing can take their answers.
  // Works in a broken registry too.
  void cancel_running();
  std::size_t size() const;

 protected:
  // Runs at the start of every locked section. Tests override it to throw
  // there, as a failed allocation inside the section would.
  virtual void inside_lock() const {}

 private:
  // Runs `operation` under the lock; throws CommandError when the registry is
  // broken, or becomes broken because an exception left the section.
  template <typename Operation>
  auto locked(Operation&& operation) const;
  // Cancels the registered tokens; `ending` also cancels each later one.
  void cancel_registered(bool ending);

  mutable std::mutex mutex_;
  mutable bool broken_ = false;
  // Mostly one token per id; more only while calls under it are being read.
  std::map<std::string, std::vector<TokenPtr>> tokens_;
  bool ending_ = false;
};

// Keeps `token` registered under `task_id` while it lives: the entry is
// removed on every way out, unless a later call under the same id has
// replaced it meanwhile. A registration `beside` the calls under its id
// (GenerationState::insert_beside) replaces them only at take_over().
class GenerationRegistration {
 public:
  GenerationRegistration(GenerationState& state, std::string task_id, TokenPtr token,
                         bool beside = false)
      : state_(state), task_id_(std::move(task_id)), token_(std::move(token)) {
    if (beside) {
      state_.insert_beside(task_id_, token_);
    } else {
      state_.insert(task_id_, token_);
    }
  }
  ~GenerationRegistration() { state_.remove(task_id_, token_); }
  CancellationToken& token() const { return *token_; }
  void take_over() const { state_.take_over(task_id_, token_); }
  GenerationRegistration(const GenerationRegistration&) = delete;
  GenerationRegistration& operator=(const GenerationRegistration&) = delete;

 private:
  GenerationState& state_;
  std::string task_id_;
  TokenPtr token_;
};

// The cancel_generation command: cancels the running generation of `task_id`.
// The entry stays; the generation removes it when it ends.
void cancel_generation(GenerationState& state, const std::string& task_id);

}  // namespace inkmeadow
