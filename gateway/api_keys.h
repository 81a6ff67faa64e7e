// The API-key commands of the settings page and the key lookups of
// `generate_text`. Every failure is a CommandError with the author's text.
#pragma once

#include <string>

#include "gateway/base_url.h"
#include "gateway/credential_store.h"

namespace inkmeadow::gateway {

// The service name under which every key is stored.
inline constexpr char kCredentialService[] = "com.inkmeadow.studio.ai";

// Checks a provider id before its entry is used: refuses a blank id and one
// longer than the store allows. The entry itself uses the id untrimmed.
void check_credential_entry(const std::string& provider_id);

bool has_api_key(CredentialStore& store, const std::string& provider_id);
void save_api_key(CredentialStore& store, const std::string& provider_id,
                  const std::string& api_key);
void delete_api_key(CredentialStore& store, const std::string& provider_id);

// The key for a generation: the stored key, unchanged.
std::string read_api_key(CredentialStore& store, const std::string& provider_id);

// Binds the key to `origin` on its first use; refuses any other origin until
// the key is saved again.
void bind_api_key(CredentialStore& store, const std::string& provider_id, const Origin& origin);

}  // namespace inkmeadow::gateway
