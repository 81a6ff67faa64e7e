#include "engine/generation_state.h"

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

void GenerationState::insert(const std::string& task_id, TokenPtr token) {
  std::lock_guard lock(mutex_);
  tokens_[task_id] = std::move(token);
}

void GenerationState::remove(const std::string& task_id, const TokenPtr& token) {
  std::lock_guard lock(mutex_);
  auto found = tokens_.find(task_id);
  if (found != tokens_.end() && found->second == token) tokens_.erase(found);
}

void GenerationState::cancel(const std::string& task_id) {
  TokenPtr token;
  {
    std::lock_guard lock(mutex_);
    auto found = tokens_.find(task_id);
    if (found == tokens_.end()) return;
    token = found->second;
  }
  token->cancel();
}

std::size_t GenerationState::size() const {
  std::lock_guard lock(mutex_);
  return tokens_.size();
}

}  // namespace inkmeadow
