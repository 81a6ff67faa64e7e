/*
 * Implements the credential store over libsecret's synchronous calls: lookup, store and clear each
 * address one item by a service attribute and the provider id as the account, under one schema.
 * Keys live under the key service and origin bindings under the origin service. Writing a key
 * stores it and then clears the binding, so a new key starts unbound; removing a key clears both
 * items. Every libsecret error goes through fail, which throws a CredentialFailure sorted into
 * no-access or platform failure, and a stored value that is not UTF-8 throws bad data.
 */
#include "platform/secret_service_store.h"

#include <libsecret/secret.h>

#include <memory>

namespace inkmeadow::platform {

namespace {

using gateway::CredentialFailure;

// The two service attribute values. Both item labels below are built from kKeyService, the
// origin's label included.
constexpr char kKeyService[] = "com.inkmeadow.studio.ai";
constexpr char kOriginService[] = "com.inkmeadow.studio.ai.origin";

// Items are found by `service` and `account` alone, so a key stored by
// another tool under the same attributes is found too.
const SecretSchema* schema() {
  // The entry with a null name ends the attribute list; the trailing zero and nulls fill the
  // schema's remaining fields.
  static const SecretSchema definition = {"com.inkmeadow.studio.ai",
                                          SECRET_SCHEMA_DONT_MATCH_NAME,
                                          {
                                              {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                              {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                              {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          },
                                          0,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr};
  return &definition;
}

// Lets fail own the GError, so it is freed as the exception leaves.
struct ErrorDeleter {
  void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

// Takes ownership of raw and never returns. The message is copied into a string before either
// throw, because the error is freed during unwinding.
[[noreturn]] void fail(GError* raw) {
  const ErrorPtr error(raw);
  // A null message falls back to a fixed text instead of building a string from null.
  const std::string message = error->message ? error->message : "unknown error";
  // The store cannot be reached: no session bus, no Secret Service on it, a
  // locked collection or a dismissed unlock prompt. Any other failure is one
  // of the store itself.
  if ((error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) ||
      error->domain == G_IO_ERROR || error->domain == G_DBUS_ERROR) {
    throw CredentialFailure(CredentialFailure::Kind::kNoAccess,
                            "Couldn't access platform secure storage: " + message);
  }
  throw CredentialFailure(CredentialFailure::Kind::kPlatform,
                          "Platform secure storage failure: " + message);
}

// Returns nullopt when no item matches and the stored bytes as a string otherwise; a libsecret
// error throws through fail.
std::optional<std::string> lookup(const char* service, const std::string& account) {
  GError* error = nullptr;
  SecretValue* value = secret_password_lookup_binary_sync(
      schema(), nullptr, &error, "service", service, "account", account.c_str(), nullptr);
  if (error != nullptr) fail(error);
  if (value == nullptr) return std::nullopt;
  gsize length = 0;
  const gchar* bytes = secret_value_get(value, &length);
  // Built from the returned length, not a terminator, so every stored byte reaches the check
  // below.
  std::string text(bytes, length);
  // Released before the UTF-8 check, so the value is not leaked when that check throws.
  secret_value_unref(value);
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    throw CredentialFailure(CredentialFailure::Kind::kBadData, "Data is not UTF-8 encoded");
  }
  return text;
}

// Stores the secret as text/plain bytes in the default collection. A later store under the same
// service and account replaces the item.
void store(const char* service, const std::string& account, const std::string& label,
           const std::string& secret) {
  GError* error = nullptr;
  SecretValue* value =
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value,
                                    nullptr, &error, "service", service, "account", account.c_str(),
                                    nullptr);
  // Unref comes before fail, so the value is freed even when fail throws.
  secret_value_unref(value);
  if (error != nullptr) fail(error);
}

void clear(const char* service, const std::string& account) {
  GError* error = nullptr;
  secret_password_clear_sync(schema(), nullptr, &error, "service", service, "account",
                             account.c_str(), nullptr);
  // A clear that matches no item sets no error, so removing an absent key or origin is no failure.
  if (error != nullptr) fail(error);
}

}  // namespace

std::optional<std::string> SecretServiceStore::read_key(const std::string& provider_id) {
  return lookup(kKeyService, provider_id);
}

void SecretServiceStore::write_key(const std::string& provider_id, const std::string& key) {
  // For provider id "openai" the label is "openai." followed by the key service.
  store(kKeyService, provider_id, provider_id + "." + kKeyService, key);
  // Runs only after the store succeeded, so a failed write leaves the old binding in place.
  clear(kOriginService, provider_id);
}

void SecretServiceStore::remove_key(const std::string& provider_id) {
  clear(kKeyService, provider_id);
  clear(kOriginService, provider_id);
}

std::optional<std::string> SecretServiceStore::read_origin(const std::string& provider_id) {
  return lookup(kOriginService, provider_id);
}

void SecretServiceStore::write_origin(const std::string& provider_id, const std::string& origin) {
  // Reuses the key's label with " origin" appended, e.g. "openai.<key service> origin".
  store(kOriginService, provider_id, provider_id + "." + kKeyService + " origin", origin);
}

}  // namespace inkmeadow::platform
