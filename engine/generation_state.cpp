#include "engine/generation_state.h"

#include <system_error>
#include <vector>

#include "frame/command.h"

namespace inkmeadow {

void CancellationToken::cancel() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  changed_.notify_all();
}

bool CancellationToken::cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

bool CancellationToken::wait_for(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return cancelled_; });
}

std::unique_lock<std::mutex> GenerationState::lock() const {
  try {
    return std::unique_lock(mutex_);
  } catch (const std::system_error&) {
    throw CommandError(std::string(kGenerationLockError));
  }
}

void GenerationState::insert(const std::string& task_id, TokenPtr token) {
  bool ending = false;
  {
    auto held = lock();
    tokens_[task_id] = token;
    ending = ending_;
  }
  if (ending) token->cancel();
}

void GenerationState::remove(const std::string& task_id, const TokenPtr& token) {
  std::unique_lock<std::mutex> held;
  try {
    held = lock();
  } catch (const CommandError&) {
    return;  // the generation's own answer stands
  }
  auto found = tokens_.find(task_id);
  if (found != tokens_.end() && found->second == token) tokens_.erase(found);
}

void GenerationState::cancel(const std::string& task_id) {
  TokenPtr token;
  {
    auto held = lock();
    auto found = tokens_.find(task_id);
    if (found == tokens_.end()) return;
    token = found->second;
  }
  token->cancel();
}

void GenerationState::cancel_all() {
  std::vector<TokenPtr> running;
  {
    auto held = lock();
    ending_ = true;
    for (const auto& [task_id, token] : tokens_) running.push_back(token);
  }
  for (const auto& token : running) token->cancel();
}

std::size_t GenerationState::size() const {
  auto held = lock();
  return tokens_.size();
}

void cancel_generation(GenerationState& state, const std::string& task_id) {
  state.cancel(task_id);
}

}  // namespace inkmeadow
