// The API-key commands of the settings page and the key lookups of
// `generate_text`. Every failure is a CommandError with the author's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gateway/base_url.h"
#include "gateway/credential_store.h"

namespace inkmeadow::gateway {

// The service name under which every key is stored.
inline constexpr char kCredentialService[] = "com.inkmeadow.studio.ai";

// Checks a provider id before its entry is used: refuses a blank id, one with
// a control character (the store would cut it at a NUL and so name another
// provider's entry) and one longer than the store allows. The entry itself
// uses the id untrimmed.
void check_credential_entry(const std::string& provider_id);

bool has_api_key(CredentialStore& store, const std::string& provider_id);
// Stores the key without its surrounding white space. With `base_url` (the
// settings page passes its provider's) the key is bound to that URL's origin
// at once, and a URL that may not be used refuses the save; without it, or
// while the field holds no URL yet (a new provider's "https://"), the key is
// bound to the origin of its first use.
void save_api_key(CredentialStore& store, const std::string& provider_id,
                  const std::string& api_key,
                  const std::optional<std::string>& base_url = std::nullopt);
void delete_api_key(CredentialStore& store, const std::string& provider_id);

// The key for a generation: the stored key, unchanged.
std::string read_api_key(CredentialStore& store, const std::string& provider_id);

// The right of one generation to send a provider's key to one origin. Taking
// it refuses an origin other than the one the key is bound to. The binding
// itself is written by commit(), once the connection stands and the request
// is about to leave, and there the origin is checked again: of two first
// calls to different origins only the first to get through sends the key,
// and a call that never gets through holds no other origin back.
class KeyOriginClaim {
 public:
  // Throws CommandError with the author's text when the origin is refused.
  KeyOriginClaim(CredentialStore& store, std::string provider_id, const Origin& origin);
  KeyOriginClaim(const KeyOriginClaim&) = delete;
  KeyOriginClaim& operator=(const KeyOriginClaim&) = delete;

  // Binds the key to the claimed origin unless it is bound already or was
  // saved again meanwhile. Throws CommandError with the author's text when
  // another call bound the key to another origin meanwhile, or when the store
  // fails.
  void commit();

 private:
  CredentialStore& store_;
  std::string provider_id_;
  std::string origin_;
  std::uint64_t saves_seen_ = 0;
  bool done_ = false;  // bound to the origin, or committed
};

}  // namespace inkmeadow::gateway
