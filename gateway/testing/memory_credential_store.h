// A credential store kept in memory, for tests of the commands that use one.
#pragma once

#include <map>
#include <mutex>

#include "gateway/credential_store.h"

namespace inkmeadow::gateway::testing {

// Keeps keys and origins in two maps keyed by provider id, guarded by one mutex. Writing or
// removing a key also drops that id's origin, so an origin reads back only if it was written after
// the last key change. A failure armed by fail_with is thrown by each of the five operations
// before it touches either map, until it is cleared with nullopt.
class MemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> read_key(const std::string& id) override {
    std::lock_guard lock(mutex_);
    fail_if_asked();
    return find(keys_, id);
  }
  void write_key(const std::string& id, const std::string& key) override {
    std::lock_guard lock(mutex_);
    fail_if_asked();
    keys_[id] = key;
    // A new key forgets any origin recorded for the old one.
    origins_.erase(id);
  }
  void remove_key(const std::string& id) override {
    std::lock_guard lock(mutex_);
    fail_if_asked();
    keys_.erase(id);
    origins_.erase(id);
  }
  std::optional<std::string> read_origin(const std::string& id) override {
    std::lock_guard lock(mutex_);
    fail_if_asked();
    return find(origins_, id);
  }
  void write_origin(const std::string& id, const std::string& origin) override {
    std::lock_guard lock(mutex_);
    fail_if_asked();
    origins_[id] = origin;
  }

  // Makes every later operation fail with `failure`.
  void fail_with(std::optional<CredentialFailure> failure) {
    std::lock_guard lock(mutex_);
    // Passing nullopt disarms the failure.
    failure_ = std::move(failure);
  }

 private:
  static std::optional<std::string> find(const std::map<std::string, std::string>& map,
                                         const std::string& id) {
    const auto found = map.find(id);
    if (found == map.end()) return std::nullopt;
    return found->second;
  }
  void fail_if_asked() const {
    // Throws a copy while the lock is held; the lock_guard releases it during unwinding.
    if (failure_) throw *failure_;
  }

  std::mutex mutex_;
  std::map<std::string, std::string> keys_;
  std::map<std::string, std::string> origins_;
  std::optional<CredentialFailure> failure_;
};

}  // namespace inkmeadow::gateway::testing
