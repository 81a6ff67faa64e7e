/*
 * Parses minisign public-key and signature files, each given as the base64 of the whole file, and
 * checks an open installer against them with libsodium. Both parsers decode the outer base64,
 * split it into lines, check each line's prefix and decoded length, then copy fixed byte ranges
 * into the structs. verify_minisign compares key ids first, then checks the Ed25519 signature over
 * the file or its BLAKE2b hash, and only then the global signature over the trusted comment.
 * signed_file_name reads that comment, so its answer counts only after verify_minisign has passed.
 */
#include "update/minisign.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "frame/os_error.h"
#include "update/file_blocks.h"

namespace inkmeadow::update {

namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";
// A signature file is a few hundred bytes; its trusted comment is one line.
constexpr std::size_t kMaxSignatureText = 8192;

// Runs sodium_init at most once per process, even with concurrent callers; a failed initialisation
// is remembered, so every later call throws as well.
void init_sodium() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = sodium_init() >= 0; });
  if (!ready) throw SignatureError("cannot initialise the signature library");
}

// The output buffer is as long as the text, which base64 never decodes beyond; `what` names the
// part in the message.
std::string decode_base64(std::string_view text, const char* what) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // Requiring `end` to reach the text's end refuses any text that was not consumed entirely, such
  // as trailing characters after valid base64.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    throw SignatureError(std::string(what) + " is not valid base64");
  }
  // Shrinks the buffer to the decoded length.
  bytes.resize(length);
  return bytes;
}

// The lines of a small text file, without their line breaks ("\n" or "\r\n").
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final line break adds no empty line: for "a\n\n" the loop yields "a" then "" and stops when
  // start equals the size, so a file's closing newline does not change the line counts the parsers
  // check.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Copies exactly N bytes from `offset`; callers check the decoded length first, so offset plus N
// never passes the string's end.
template <std::size_t N>
void copy_bytes(std::array<unsigned char, N>& out, const std::string& bytes, std::size_t offset) {
  std::memcpy(out.data(), bytes.data() + offset, N);
}

// Hands the installer's bytes from its start to its end, a piece at a time,
// to `take`. Read rather than mapped: the author may be copying a new
// installer over this one, and a mapped file shortened meanwhile faults.
template <class Take>
void read_installer(int fd, Take take) {
  // Asks for 64 KiB pieces; a nonzero error number from read_blocks becomes a SignatureError
  // naming it.
  if (const int error = read_blocks(fd, 64 * 1024, take)) {
    throw SignatureError("cannot read the installer: " + os_error_text(error));
  }
}

}  // namespace

// Walks the bytes last to first, two digits each: bytes 01 02 … 08 give "0807060504030201".
std::string key_id_text(const std::array<unsigned char, 8>& key_id) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (auto byte = key_id.rbegin(); byte != key_id.rend(); ++byte) {
    text.push_back(kDigits[*byte >> 4]);
    text.push_back(kDigits[*byte & 0x0F]);
  }
  return text;
}

MinisignPublicKey parse_minisign_public_key(std::string_view text) {
  // The whole text decodes to the key file, which must split into exactly two lines, the first an
  // untrusted comment.
  const auto lines = lines_of(decode_base64(text, "the public key"));
  if (lines.size() != 2 || !lines[0].starts_with(kUntrusted)) {
    throw SignatureError("the public key is not a minisign public-key file");
  }
  const auto key = decode_base64(lines[1], "the public key line");
  // 42 bytes: the algorithm "Ed", the 8-byte key id at offset 2 and the 32-byte key at offset 10.
  if (key.size() != 42 || key.compare(0, 2, "Ed") != 0) {
    throw SignatureError("the public key is not a minisign Ed25519 key");
  }
  MinisignPublicKey parsed;
  copy_bytes(parsed.key_id, key, 2);
  copy_bytes(parsed.key, key, 10);
  return parsed;
}

MinisignSignature parse_minisign_signature(std::string_view text) {
  // The size limit comes before any decoding, so an oversized text is refused without work.
  if (text.size() > kMaxSignatureText) throw SignatureError("the signature is too long");
  const auto lines = lines_of(decode_base64(text, "the signature"));
  // Exactly four lines; the third's prefix includes the space after the colon.
  if (lines.size() != 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted)) {
    throw SignatureError("the signature is not a minisign signature file");
  }
  const auto signature = decode_base64(lines[1], "the signature line");
  // 74 bytes: two algorithm bytes, the 8-byte key id at offset 2 and the 64-byte signature at
  // offset 10; this check precedes both copies.
  if (signature.size() != 74) throw SignatureError("the signature line has the wrong length");
  MinisignSignature parsed;
  if (signature.compare(0, 2, "ED") == 0) {
    parsed.prehashed = true;
  } else if (signature.compare(0, 2, "Ed") != 0) {
    throw SignatureError("unsupported signature algorithm");
  }
  copy_bytes(parsed.key_id, signature, 2);
  copy_bytes(parsed.signature, signature, 10);
  // Everything after the prefix is kept byte for byte, because the global signature covers exactly
  // these bytes.
  parsed.trusted_comment = lines[2].substr(kTrusted.size());
  const auto global = decode_base64(lines[3], "the global signature");
  if (global.size() != 64) throw SignatureError("the global signature has the wrong length");
  copy_bytes(parsed.global_signature, global, 0);
  return parsed;
}

void verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature, int fd) {
  init_sodium();
  // Ids are compared first, so a signature by another key gets a message naming both ids rather
  // than a plain mismatch.
  if (signature.key_id != key.key_id) {
    throw SignatureError("the signature's key id " + key_id_text(signature.key_id) +
                         " is not the key id " + key_id_text(key.key_id) + " of the public key");
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    throw SignatureError("cannot read the installer: " + os_error_text(errno));
  }
  // A pipe or device is refused before reading; the size from fstat only sizes the whole-file
  // buffer below.
  if (!S_ISREG(status.st_mode)) throw SignatureError("the installer is not a regular file");
  int verified = -1;
  // The hashed form feeds the file through unkeyed BLAKE2b with 64-byte output and verifies
  // Ed25519 over those 64 bytes, so memory stays bounded whatever the file's size.
  if (signature.prehashed) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    read_installer(fd, [&state](const unsigned char* bytes, std::size_t count) {
      crypto_generichash_update(&state, bytes, count);
    });
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&state, hash, sizeof hash);
    verified =
        crypto_sign_verify_detached(signature.signature.data(), hash, sizeof hash, key.key.data());
  } else {
    // The older form signs the whole file, which must then be held.
    std::vector<unsigned char> file;
    // Only a hint: the vector still grows if the file is longer by the time it is read.
    file.reserve(static_cast<std::size_t>(status.st_size));
    read_installer(fd, [&file](const unsigned char* bytes, std::size_t count) {
      file.insert(file.end(), bytes, bytes + count);
    });
    verified = crypto_sign_verify_detached(signature.signature.data(), file.data(), file.size(),
                                           key.key.data());
  }
  // The comment is checked only after the file passes, so a changed file reports the file mismatch
  // first.
  if (verified != 0) throw SignatureError("the signature does not match the installer");
  // The trusted comment is signed together with the signature.
  std::string global(signature.signature.begin(), signature.signature.end());
  global += signature.trusted_comment;
  if (crypto_sign_verify_detached(signature.global_signature.data(),
                                  reinterpret_cast<const unsigned char*>(global.data()),
                                  global.size(), key.key.data()) != 0) {
    throw SignatureError("the trusted comment's signature does not match");
  }
}

std::optional<std::string_view> signed_file_name(const MinisignSignature& signature) {
  constexpr std::string_view kFileField = "file:";
  std::string_view rest = signature.trusted_comment;
  // Returns the first tab-separated field beginning "file:": "timestamp:1\tfile:a.exe\thashed"
  // gives "a.exe", "timestamp:1\tfile:" an empty name, and "profile:a.exe" or spaces instead of
  // tabs give nothing. The view points into the signature's comment and lives only as long as it.
  while (true) {
    const auto tab = rest.find('\t');
    const std::string_view field = rest.substr(0, tab);
    if (field.starts_with(kFileField)) return field.substr(kFileField.size());
    if (tab == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(tab + 1);
  }
}

}  // namespace inkmeadow::update
