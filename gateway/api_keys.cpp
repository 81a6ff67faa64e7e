#include "gateway/api_keys.h"

#include "frame/command.h"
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

}  // namespace

void check_credential_entry(const std::string& provider_id) {
  if (is_blank(provider_id)) throw CommandError("供应商标识不能为空");
  if (provider_id.size() > kMaxProviderIdBytes) {
    throw CommandError("无法访问 Windows 凭据管理器：" + limit_text("user", kMaxProviderIdBytes));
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
                  const std::string& api_key) {
  const std::string key = trim_white_space(api_key);
  if (key.empty()) throw CommandError("API 密钥不能为空");
  check_credential_entry(provider_id);
  if (utf16_length(key) * 2 > kMaxKeyBytes) {
    throw CommandError("保存 API 密钥失败：" + limit_text("password", kMaxKeyBytes));
  }
  try {
    store.write_key(provider_id, key);
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("保存 API 密钥失败：") + failure.what());
  }
}

void delete_api_key(CredentialStore& store, const std::string& provider_id) {
  check_credential_entry(provider_id);
  try {
    store.remove_key(provider_id);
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

void bind_api_key(CredentialStore& store, const std::string& provider_id, const Origin& origin) {
  const std::string wanted = origin.text();
  std::optional<std::string> bound;
  try {
    bound = store.read_origin(provider_id);
    if (!bound) {
      store.write_origin(provider_id, wanted);
      return;
    }
  } catch (const CredentialFailure& failure) {
    throw CommandError(std::string("读取 API 密钥失败：") + failure.what());
  }
  if (*bound != wanted) {
    throw CommandError("该供应商的 API 密钥只发送给 " + *bound + "，当前接口地址指向 " + wanted +
                       "。如确认要改用新地址，请在模型设置中重新保存 API 密钥。");
  }
}

}  // namespace inkmeadow::gateway
