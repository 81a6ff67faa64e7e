/*
 * Computes SHA-256 digests with OpenSSL's EVP interface, for byte buffers and for open or named
 * files, and normalises digests read from manifests, all as 64 upper-case hexadecimal digits.
 */
#include "update/sha256.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "frame/command.h"
#include "frame/file_descriptor.h"
#include "frame/file_names.h"
#include "frame/os_error.h"
#include "gateway/unicode_text.h"
#include "update/file_blocks.h"

namespace inkmeadow::update {

namespace {

constexpr std::size_t kBlockBytes = 65536;
constexpr std::size_t kDigits = 64;

// Lets unique_ptr free the EVP context on every path, the throws in finish and sha256_fd included.
struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

DigestContext start_sha256() {
  DigestContext context(EVP_MD_CTX_new());
  // A null context and a failed initialisation give the same error.
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    throw CommandError("计算 SHA256 失败：cannot start a SHA-256 digest");
  }
  return context;
}

std::string finish(EVP_MD_CTX* context) {
  // EVP_MAX_MD_SIZE bounds any digest; for SHA-256 size becomes 32, and hex_upper turns those 32
  // bytes into 64 characters.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context, digest, &size) != 1) {
    throw CommandError("计算 SHA256 失败：cannot finish a SHA-256 digest");
  }
  return hex_upper(std::span<const unsigned char>(digest, size));
}

}  // namespace

std::string parse_sha256(std::string_view text) {
  // Any white space around it, the full-width space of a Chinese text too.
  std::string digits = gateway::trim_white_space(text);
  // Only ASCII letters change case, so "ab12" becomes "AB12"; a letter outside A-F, such as 'G',
  // still fails the check below.
  for (char& c : digits) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const bool valid =
      digits.size() == kDigits && digits.find_first_not_of("0123456789ABCDEF") == std::string::npos;
  if (!valid) throw CommandError("更新清单中的 SHA256 无效");
  return digits;
}

std::string sha256_hex(std::span<const unsigned char> bytes) {
  auto context = start_sha256();
  if (EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) {
    throw CommandError("计算 SHA256 失败：cannot update a SHA-256 digest");
  }
  return finish(context.get());
}

std::string sha256_fd(int fd) {
  auto context = start_sha256();
  // read_blocks returns 0 on success, otherwise an error number that is turned into the system's
  // text.
  const int error =
      read_blocks(fd, kBlockBytes, [&](const unsigned char* bytes, std::size_t count) {
        EVP_DigestUpdate(context.get(), bytes, count);
      });
  if (error != 0) throw CommandError("计算 SHA256 失败：" + os_error_text(error));
  return finish(context.get());
}

std::string sha256_file(const std::filesystem::path& path) {
  // Not blocking on a FIFO put in the file's place: only a regular file is read.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) throw CommandError("无法读取待校验文件：" + os_error_text(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    throw CommandError("无法读取待校验文件：" + os_error_text(errno));
  }
  if (!S_ISREG(status.st_mode)) throw CommandError("无法读取待校验文件：" + os_error_text(EINVAL));
  return sha256_fd(file.get());
}

}  // namespace inkmeadow::update
