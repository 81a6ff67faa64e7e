// Minisign signatures of release installers, checked with libsodium: Ed25519
// over the file itself ("Ed") or over its BLAKE2b-512 hash ("ED"), by the key
// whose id the signature names, and the signed trusted comment. Anything else
// is refused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace inkmeadow::update {

class SignatureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MinisignPublicKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> key{};
};

struct MinisignSignature {
  bool prehashed = false;  // "ED": the signature covers the BLAKE2b-512 hash
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 64> signature{};
  std::string trusted_comment;
  std::array<unsigned char, 64> global_signature{};
};

// The key id as minisign prints it: 16 upper-case hexadecimal digits, the last
// byte first.
std::string key_id_text(const std::array<unsigned char, 8>& key_id);

// `text` is the base64 of a minisign public-key file (an "untrusted comment:"
// line, then the key line). Throws SignatureError.
MinisignPublicKey parse_minisign_public_key(std::string_view text);

// `text` is the base64 of a minisign signature file (untrusted comment,
// signature line, "trusted comment:" line, global signature line). Throws
// SignatureError.
MinisignSignature parse_minisign_signature(std::string_view text);

// Checks the signature of everything the open regular file `fd` holds (read
// through a mapping of it). Throws SignatureError.
void verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature, int fd);

// The name of the file signed, as minisign writes it into the trusted comment
// (a "file:" field among its tab-separated fields); nothing when the comment
// has none. Only a verified signature's comment is to be believed.
std::optional<std::string_view> signed_file_name(const MinisignSignature& signature);

}  // namespace inkmeadow::update
