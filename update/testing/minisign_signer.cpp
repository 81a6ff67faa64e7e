/*
 * Builds minisign key and signature files for tests with libsodium. The constructor makes an
 * Ed25519 key pair and a key id, and public_key_file packs them as "Ed" + id + key. signature_file
 * signs either the bytes or their BLAKE2b-512 hash, then signs that signature together with the
 * trusted comment. The base64 helpers use the original padded alphabet, which both files use for
 * their binary lines.
 */
#include "update/testing/minisign_signer.h"

#include <sodium.h>

#include <stdexcept>

namespace inkmeadow::update::testing {

std::string base64(std::string_view bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating NUL
  return text;
}

std::string unbase64(std::string_view text) {
  // Decoded bytes are never more than the text's characters, so this buffer always suffices;
  // newlines are skipped, and any other stray character makes sodium_base642bin fail.
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), "\n", &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw std::runtime_error("not base64");
  }
  bytes.resize(length);
  return bytes;
}

namespace {

std::string as_text(const unsigned char* bytes, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace

TestSigner::TestSigner() {
  // sodium_init must succeed before any key or random bytes are made; calling it again is
  // harmless.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  crypto_sign_keypair(public_key_.data(), secret_key_.data());
  randombytes_buf(key_id_.data(), key_id_.size());
}

// The delegated constructor still makes a fresh key pair and only the random id is replaced, so
// two signers can claim one id with different keys.
TestSigner::TestSigner(const KeyId& key_id) : TestSigner() { key_id_ = key_id; }

std::string TestSigner::public_key_file() const {
  const std::string key = "Ed" + as_text(key_id_.data(), key_id_.size()) +
                          as_text(public_key_.data(), public_key_.size());
  return "untrusted comment: minisign public key of a test\n" + base64(key) + "\n";
}

std::string TestSigner::signature_file(std::string_view bytes, bool prehashed,
                                       std::string_view trusted_comment) const {
  std::string message(bytes);
  if (prehashed) {
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    message = as_text(hash, sizeof hash);
  }
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), secret_key_.data());
  // The prefix tells a verifier what was signed: "ED" for the 64-byte hash, "Ed" for the raw
  // bytes.
  const std::string signature_line = std::string(prehashed ? "ED" : "Ed") +
                                     as_text(key_id_.data(), key_id_.size()) +
                                     as_text(signature, sizeof signature);
  // The global signature covers the file signature followed by the trusted comment, so neither can
  // be changed alone without the check failing.
  const std::string global_message = as_text(signature, sizeof signature) + std::string(trusted_comment);
  unsigned char global[crypto_sign_BYTES];
  crypto_sign_detached(global, nullptr, reinterpret_cast<const unsigned char*>(global_message.data()),
                       global_message.size(), secret_key_.data());
  return "untrusted comment: signature from a test key\n" + base64(signature_line) +
         "\ntrusted comment: " + std::string(trusted_comment) + "\n" +
         base64(as_text(global, sizeof global)) + "\n";
}

}  // namespace inkmeadow::update::testing
