#include "gateway/api_keys.h"

#include "frame/command.h"
#include "frame/utf8.h"
#include "gateway/unicode_text.h"

namespace inkmeadow::gateway {

namespace {

// The limits of the credential store: the provider id in UTF-8 bytes and the
// key in UTF-16 bytes.
constexpr std::size_t kMaxProviderIdBytes = 513;
constexpr std::size_t kMaxKeyBytes = 2560;

std::string limit_text(const char* attribute, std::size_t limit) {
  return std::string("Attribute '") + attribute + "' is longer than platform limit of " +
         std::to_string(limit) + " chars";
}

std::string refused_origin_text(const std::string& bound, const std::string& wanted) {
  return "该供应商的 API 密钥只发送给 " + bound + "，当前接口地址指向 " + wanted +
         "。如确认要改用新地址，请在模型设置中重新保存 API 密钥。";
}

std::optional<std::string> bound_origin(CredentialStore& store, const std::string& provider_id) {
  try {
    return store.read_origin(provider_id);
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("读取 API 密钥失败：") + failure.what());
  }
}

}  // namespace

void check_credential_entry(const std::string& provider_id) {
  if (is_blank(provider_id)) throw CommandError("供应商标识不能为空");
  if (has_control_character(provider_id)) throw CommandError("供应商标识不能包含控制字符");
  if (provider_id.size() > kMaxProviderIdBytes) {
    throw CommandError("无法访问系统密钥环：" + limit_text("user", kMaxProviderIdBytes));
  }
}

bool has_api_key(CredentialStore& store, const std::string& provider_id) {
  check_credential_entry(provider_id);
  try {
    const auto key = store.read_key(provider_id);
    return key && !is_blank(*key);
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("读取 API 密钥状态失败：") + failure.what());
  }
}

void save_api_key(CredentialStore& store, const std::string& provider_id,
                  const std::string& api_key, const std::optional<std::string>& base_url) {
  // A key copied from a web page may carry a zero-width space at an end; sent
  // along, the provider would refuse the key as wrong.
  const std::string key = trim_invisible(api_key);
  if (key.empty()) throw CommandError("API 密钥不能为空");
  // A line break or NUL inside a pasted key would end its request header.
  if (has_control_character(key)) throw CommandError("API 密钥不能包含换行、空字符等控制字符");
  check_credential_entry(provider_id);
  if (utf16_length(key) * 2 > kMaxKeyBytes) {
    throw CommandError("保存 API 密钥失败：" + limit_text("password", kMaxKeyBytes));
  }
  std::optional<Origin> origin;
  // A base URL not typed in yet binds nothing: the key is bound at its first use.
  if (base_url) {
    if (const auto checked = read_base_url(*base_url)) origin = checked->origin;
  }
  KeyLedger& ledger = store.ledger();
  std::lock_guard lock(ledger.mutex);
  try {
    store.write_key(provider_id, key);
    ++ledger.saves[provider_id];
    if (origin) store.write_origin(provider_id, origin->text());
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("保存 API 密钥失败：") + failure.what());
  }
}

void delete_api_key(CredentialStore& store, const std::string& provider_id) {
  check_credential_entry(provider_id);
  KeyLedger& ledger = store.ledger();
  std::lock_guard lock(ledger.mutex);
  try {
    store.remove_key(provider_id);
    ++ledger.saves[provider_id];
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("删除 API 密钥失败：") + failure.what());
  }
}

std::string read_api_key(CredentialStore& store, const std::string& provider_id) {
  check_credential_entry(provider_id);
  std::optional<std::string> key;
  try {
    key = store.read_key(provider_id);
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("读取 API 密钥失败：") + failure.what());
  }
  if (!key) throw CommandError("尚未保存该供应商的 API 密钥");
  return *key;
}

KeyOriginClaim::KeyOriginClaim(CredentialStore& store, std::string provider_id,
                               const Origin& origin)
    : store_(store), provider_id_(std::move(provider_id)), origin_(origin.text()) {
  KeyLedger& ledger = store_.ledger();
  std::lock_guard lock(ledger.mutex);
  if (const auto bound = bound_origin(store_, provider_id_)) {
    if (*bound != origin_) throw CommandError(refused_origin_text(*bound, origin_));
    done_ = true;  // bound to this origin already: nothing to write
    return;
  }
  saves_seen_ = ledger.saves[provider_id_];
}

void KeyOriginClaim::commit() {
  if (done_) return;
  KeyLedger& ledger = store_.ledger();
  std::lock_guard lock(ledger.mutex);
  // A key saved or deleted since the claim is not the key this request
  // carries: the new one is bound by its own first use.
  if (ledger.saves[provider_id_] == saves_seen_) {
    // Another call may have got through first, and bound the key elsewhere.
    if (const auto bound = bound_origin(store_, provider_id_)) {
      if (*bound != origin_) throw CommandError(refused_origin_text(*bound, origin_));
    } else {
      try {
        store_.write_origin(provider_id_, origin_);
      } catch (const CredentialFailure& failure) {
        throw CommandError(std::string("保存 API 密钥失败：") + failure.what());
      }
    }
  }
  done_ = true;
}

}  // namespace inkmeadow::gateway
