// Hides a secret in a text that may echo it, such as a provider's error
// answer that quotes the key it refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inkmeadow::gateway {

// A piece of the secret this long or longer is hidden wherever it appears.
inline constexpr std::size_t kSecretPieceLength = 8;

// `text` with every occurrence of the whole secret, and every run of at least
// 8 bytes that also occurs in the secret (a provider may quote only the end of
// a key it refused), replaced by "***". A replaced run
// is widened to whole UTF-8 characters. Mask before cutting a text to length:
// a cut can leave a piece of the key that no longer matches it whole.
std::string mask_secret(std::string_view text, std::string_view secret);

}  // namespace inkmeadow::gateway
