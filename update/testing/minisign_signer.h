// Test support: a minisign signer made with libsodium, so that tests sign
// their own fixtures. Its files are those minisign itself reads and writes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace inkmeadow::update::testing {

std::string base64(std::string_view bytes);
std::string unbase64(std::string_view text);

using KeyId = std::array<unsigned char, 8>;

// The trusted comment of a signature whose test names no other.
inline constexpr std::string_view kTestTrustedComment = "timestamp:0\tfile:installer";

class TestSigner {
 public:
  // A new Ed25519 key pair with a random key id.
  TestSigner();
  // A new key pair that claims the id `key_id`.
  explicit TestSigner(const KeyId& key_id);

  const KeyId& key_id() const { return key_id_; }

  // The public-key file ("untrusted comment: …" and the key line).
  std::string public_key_file() const;
  // Its base64, the form the program is configured with.
  std::string public_key_text() const { return base64(public_key_file()); }

  // The signature file of `bytes`: "ED" (over the BLAKE2b-512 hash) when
  // `prehashed`, else the legacy "Ed".
  std::string signature_file(std::string_view bytes, bool prehashed = true,
                             std::string_view trusted_comment = kTestTrustedComment) const;
  // Its base64, the form of the update manifest.
  std::string signature_text(std::string_view bytes, bool prehashed = true,
                             std::string_view trusted_comment = kTestTrustedComment) const {
    return base64(signature_file(bytes, prehashed, trusted_comment));
  }

 private:
  KeyId key_id_{};
  std::array<unsigned char, 32> public_key_{};
  std::array<unsigned char, 64> secret_key_{};
};

}  // namespace inkmeadow::update::testing
