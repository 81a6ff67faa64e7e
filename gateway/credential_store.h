// Where providers' API keys live: one secret per provider id in the desktop's
// credential store, and beside it the origin (scheme, host, port) that the key
// was first sent to. Implemented on the platform side; never in the database.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace inkmeadow::gateway {

class CredentialFailure : public std::runtime_error {
 public:
  enum class Kind {
    kNoAccess,  // the store cannot be reached (no session, locked, refused)
    kPlatform,  // any other failure of the store
    kBadData,   // a stored secret that is not UTF-8 text
  };
  CredentialFailure(Kind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// What this process keeps beside a store (gateway/api_keys.cpp): every key
// write and origin binding happens under `mutex`, and `saves` counts each
// provider's saves and deletes.
struct KeyLedger {
  std::mutex mutex;
  std::map<std::string, std::uint64_t> saves;
};

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  KeyLedger& ledger() { return ledger_; }
  // The stored key, or nothing when the provider has none.
  virtual std::optional<std::string> read_key(const std::string& provider_id) = 0;
  // Creates or replaces the key and forgets the origin it was bound to.
  virtual void write_key(const std::string& provider_id, const std::string& key) = 0;
  // Removes the key and its origin; a provider without a key is no error.
  virtual void remove_key(const std::string& provider_id) = 0;
  // The origin the key is bound to, or nothing before its first use.
  virtual std::optional<std::string> read_origin(const std::string& provider_id) = 0;
  virtual void write_origin(const std::string& provider_id, const std::string& origin) = 0;
  // All of the above throw CredentialFailure.

 private:
  KeyLedger ledger_;
};

// A store for programs that have none: every operation fails as unreachable.
class UnavailableCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> read_key(const std::string&) override { fail(); }
  void write_key(const std::string&, const std::string&) override { fail(); }
  void remove_key(const std::string&) override { fail(); }
  std::optional<std::string> read_origin(const std::string&) override { fail(); }
  void write_origin(const std::string&, const std::string&) override { fail(); }

 private:
  [[noreturn]] static void fail() {
    throw CredentialFailure(CredentialFailure::Kind::kNoAccess,
                            "Couldn't access platform secure storage: no credential store is "
                            "available to this program");
  }
};

}  // namespace inkmeadow::gateway
