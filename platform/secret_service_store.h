// Providers' API keys in the desktop's Secret Service (libsecret): one item
// per provider with the attributes `service` = com.inkmeadow.studio.ai and
// `account` = the provider id, labelled "{providerId}.com.inkmeadow.studio.ai",
// in the default collection. The origin a key is bound to is a second item of
// the same account under the service "com.inkmeadow.studio.ai.origin".
#pragma once

#include "gateway/credential_store.h"

namespace inkmeadow::platform {

class SecretServiceStore : public gateway::CredentialStore {
 public:
  std::optional<std::string> read_key(const std::string& provider_id) override;
  void write_key(const std::string& provider_id, const std::string& key) override;
  void remove_key(const std::string& provider_id) override;
  std::optional<std::string> read_origin(const std::string& provider_id) override;
  void write_origin(const std::string& provider_id, const std::string& origin) override;
};

}  // namespace inkmeadow::platform
