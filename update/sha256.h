// SHA-256 digests in the text form of the update checks: 64 upper-case
// hexadecimal digits, bytes in digest order.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace inkmeadow::update {

// A manifest's SHA-256 with white space around it removed and letters in upper
// case. Throws CommandError "更新清单中的 SHA256 无效" unless that is 64
// hexadecimal digits.
std::string parse_sha256(std::string_view text);

// The digest of a byte buffer.
std::string sha256_hex(std::span<const unsigned char> bytes);

// The digest of everything the open file `fd` holds, read from its start in
// blocks of 64 KiB. Throws CommandError "计算 SHA256 失败：" + the system's text.
std::string sha256_fd(int fd);

// The digest of the regular file at `path` (links followed). Throws CommandError
// "无法读取待校验文件：" + the system's text, or the text of sha256_fd.
std::string sha256_file(const std::filesystem::path& path);

}  // namespace inkmeadow::update
