#include "gateway/secret_mask.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace inkmeadow::gateway {

namespace {

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string mask_secret(std::string_view text, std::string_view secret) {
  if (secret.empty() || text.empty()) return std::string(text);
  std::vector<bool> hidden(text.size(), false);
  std::size_t hidden_until = 0;  // overlapping matches mark each byte once
  const auto hide = [&](std::size_t from, std::size_t length) {
    for (std::size_t i = std::max(from, hidden_until); i < from + length; ++i) hidden[i] = true;
    hidden_until = std::max(hidden_until, from + length);
  };
  if (secret.size() < kSecretPieceLength) {
    for (auto at = text.find(secret); at != std::string_view::npos;
         at = text.find(secret, at + 1)) {
      hide(at, secret.size());
    }
  } else {
    // Every common piece of the piece length or longer, the whole secret
    // included, is covered by its windows of the piece length.
    std::unordered_set<std::string_view> windows;
    for (std::size_t i = 0; i + kSecretPieceLength <= secret.size(); ++i) {
      windows.insert(secret.substr(i, kSecretPieceLength));
    }
    for (std::size_t i = 0; i + kSecretPieceLength <= text.size(); ++i) {
      if (windows.contains(text.substr(i, kSecretPieceLength))) hide(i, kSecretPieceLength);
    }
  }
  // Widen each hidden run to whole characters: back to the lead byte of a
  // character it starts inside, on over the continuation bytes it ends in.
  for (std::size_t i = text.size() - 1; i > 0; --i) {
    if (hidden[i] && is_continuation(text[i])) hidden[i - 1] = true;
  }
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (hidden[i - 1] && is_continuation(text[i])) hidden[i] = true;
  }
  std::string masked;
  masked.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!hidden[i]) {
      masked += text[i];
    } else if (i == 0 || !hidden[i - 1]) {
      masked += "***";
    }
  }
  return masked;
}

}  // namespace inkmeadow::gateway
