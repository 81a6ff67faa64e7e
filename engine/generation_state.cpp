#include "engine/generation_state.h"

#include <algorithm>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

void CancellationToken::cancel() {
  std::function<void()> answer;
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    answer = std::move(answer_);
    answer_ = nullptr;
  }
  // Outside the lock: the answer goes to the page through the window.
  if (answer) answer();
  {
    std::lock_guard lock(mutex_);
    // Under the lock, so that set_wake() never returns while it still runs.
    if (wake_) wake_();
  }
  changed_.notify_all();
}

void CancellationToken::set_answer(std::function<void()> answer) {
  {
    std::lock_guard lock(mutex_);
    if (!cancelled_) {
      answer_ = std::move(answer);
      return;
    }
  }
  if (answer) answer();
}

void CancellationToken::set_wake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
  if (wake_ && cancelled_) wake_();
}

bool CancellationToken::cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

bool CancellationToken::wait_for(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return cancelled_; });
}

template <typename Operation>
auto GenerationState::locked(Operation&& operation) const {
  std::lock_guard held(mutex_);
  if (broken_) throw CommandError(std::string(kGenerationLockError));
  try {
    inside_lock();
    return operation();
  } catch (...) {
    broken_ = true;
    throw CommandError(std::string(kGenerationLockError));
  }
}

void GenerationState::insert(const std::string& task_id, TokenPtr token) {
  const bool ending = locked([&] {
    tokens_[task_id] = {token};
    return ending_;
  });
  if (ending) token->cancel();
}

void GenerationState::insert_beside(const std::string& task_id, TokenPtr token) {
  const bool ending = locked([&] {
    tokens_[task_id].push_back(token);
    return ending_;
  });
  if (ending) token->cancel();
}

void GenerationState::take_over(const std::string& task_id, const TokenPtr& token) {
  try {
    locked([&] {
      auto found = tokens_.find(task_id);
      if (found == tokens_.end()) return true;
      // Calls delivered after this one, still being read, stay beside it.
      auto& tokens = found->second;
      const auto own = std::ranges::find(tokens, token);
      if (own != tokens.end()) tokens.erase(tokens.begin(), own);
      return true;
    });
  } catch (const CommandError&) {
    // A broken registry cancels nothing any more; the call goes on.
  }
}

void GenerationState::remove(const std::string& task_id, const TokenPtr& token) {
  try {
    locked([&] {
      auto found = tokens_.find(task_id);
      if (found == tokens_.end()) return true;
      std::erase(found->second, token);
      if (found->second.empty()) tokens_.erase(found);
      return true;
    });
  } catch (const CommandError&) {
    // The generation's own answer stands; its entry stays.
  }
}

void GenerationState::cancel(const std::string& task_id) {
  const std::vector<TokenPtr> tokens = locked([&] {
    auto found = tokens_.find(task_id);
    return found == tokens_.end() ? std::vector<TokenPtr>() : found->second;
  });
  for (const auto& token : tokens) token->cancel();
}

void GenerationState::cancel_registered(bool ending) {
  // Also in a broken registry: a generation left waiting on its provider
  // would keep the program from ending, or go on for a page that is gone.
  std::vector<TokenPtr> running;
  {
    std::lock_guard held(mutex_);
    if (ending) ending_ = true;
    for (const auto& [task_id, tokens] : tokens_) {
      running.insert(running.end(), tokens.begin(), tokens.end());
    }
  }
  for (const auto& token : running) token->cancel();
}

void GenerationState::cancel_all() { cancel_registered(true); }

void GenerationState::cancel_running() { cancel_registered(false); }

std::size_t GenerationState::size() const {
  return locked([&] { return tokens_.size(); });
}

void cancel_generation(GenerationState& state, const std::string& task_id) {
  state.cancel(task_id);
}

}  // namespace inkmeadow
