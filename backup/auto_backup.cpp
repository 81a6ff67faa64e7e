#include "backup/auto_backup.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <istream>
#include <streambuf>
#include <string_view>
#include <system_error>

#include "backup/atomic_file.h"
#include "backup/backup_file_entry.h"
#include "backup/backup_folder.h"
#include "backup/backup_names.h"
#include "backup/new_backup_file.h"
#include "backup/regular_file.h"
#include "frame/config_dir.h"
#include "frame/json_surrogates.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace {

constexpr std::string_view kFolder = "backups";
constexpr std::string_view kPrefix = "auto-";
constexpr std::string_view kProtectionPrefix = "before-restore-";
// Retention counts each prefix apart; listing and reading take both.
constexpr std::array<std::string_view, 2> kPrefixes{kPrefix, kProtectionPrefix};
constexpr std::string_view kDotExtension = ".json";
constexpr std::uint64_t kMinKept = 2;
constexpr std::uint64_t kMaxKept = 100;
constexpr std::uint64_t kProtectionKept = 50;

constexpr const char* kParseErrorPrefix = "备份 JSON 格式错误：";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Follows the parse without building the document: whether the top level is
// an object whose member "novels" (the last one, when the key repeats) is an
// array.
class PayloadShape : public nlohmann::json_sax<Json> {
 public:
  bool has_novels_array() const { return top_is_object_ && novels_is_array_; }
  const std::string& error() const { return error_; }

  bool null() override { return scalar(); }
  bool boolean(bool) override { return scalar(); }
  bool number_integer(number_integer_t) override { return scalar(); }
  bool number_unsigned(number_unsigned_t) override { return scalar(); }
  bool number_float(number_float_t, const string_t&) override { return scalar(); }
  bool string(string_t&) override { return scalar(); }
  bool binary(binary_t&) override { return scalar(); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) top_is_object_ = true;
    value_starts(false);
    ++depth_;
    return true;
  }
  bool key(string_t& name) override {
    novels_value_next_ = depth_ == 1 && name == "novels";
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    value_starts(true);
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    error_ = error.what();
    return false;
  }

 private:
  bool scalar() {
    value_starts(false);
    return true;
  }
  void value_starts(bool is_array) {
    if (novels_value_next_) novels_is_array_ = is_array;
    novels_value_next_ = false;
  }

  std::size_t depth_ = 0;
  bool top_is_object_ = false;
  bool novels_value_next_ = false;
  bool novels_is_array_ = false;
  std::string error_;
};

// The text of a streamed backup for the parser, a part at a time: each part
// is written to the backup's file before the parser reads it, with its lone
// surrogate escapes as U+FFFD (as write_auto_backup_at writes a payload), and
// checked for what the parser would let pass (a NUL, a byte-order mark). An
// escape may fall across two parts: the end of a part that may hold the start
// of one is held back for the next.
class TeeToFile : public std::streambuf {
 public:
  TeeToFile(const TextParts& next, int fd, const std::string& write_error)
      : next_(next), fd_(fd), write_error_(write_error) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    buffer_ = std::move(held_);
    held_.clear();
    for (;;) {
      const auto part = next_();
      if (part.empty()) break;
      buffer_.append(part);
      if (hold_back()) break;
      // All of it may begin an escape: read on.
      buffer_ = std::move(held_);
      held_.clear();
    }
    if (buffer_.empty()) return traits_type::eof();
    if (const auto nul = buffer_.find('\0'); nul != std::string::npos) {
      throw CommandError(std::string(kParseErrorPrefix) + "第 " +
                         std::to_string(written_ + nul + 1) + " 个字节是 NUL 字符");
    }
    if (head_.size() < kByteOrderMark.size()) {
      head_.append(buffer_, 0, kByteOrderMark.size() - head_.size());
      if (head_ == kByteOrderMark) {
        throw CommandError(std::string(kParseErrorPrefix) + "文本以字节顺序标记（BOM）开头");
      }
    }
    replace_lone_surrogate_escapes(buffer_.data(), buffer_.size());
    write_fully(fd_, buffer_, write_error_);
    written_ += buffer_.size();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  // Moves the end of the buffer from the first escape that cannot be told
  // yet (its bytes, or those of the escape that may pair with it, are not all
  // there) into `held_`. False when nothing is left to hand out yet.
  bool hold_back() {
    const std::string_view text = buffer_;
    std::size_t at = 0;
    for (;;) {
      const auto backslash = text.find('\\', at);
      if (backslash == std::string_view::npos) return true;
      at = backslash;
      const std::size_t left = text.size() - at;
      if (left < 2) break;
      if (text[at + 1] != 'u') {
        at += 2;
        continue;
      }
      if (left < 6) break;
      // A high surrogate is told by the escape after it.
      const bool high = (text[at + 2] == 'd' || text[at + 2] == 'D') &&
                        std::string_view("89abAB").find(text[at + 3]) != std::string_view::npos;
      if (high && left < 12) break;
      at += 6;
    }
    held_.assign(buffer_, at);
    buffer_.resize(at);
    return !buffer_.empty();
  }

  const TextParts& next_;
  int fd_;
  const std::string& write_error_;
  std::string buffer_;
  std::string held_;
  std::size_t written_ = 0;
  std::string head_;
};

const AtomicWriteTexts kWriteTexts{
    "创建临时备份失败：",
    "写入临时备份失败：",
    "同步临时备份失败：",
    "提交备份文件失败：",
};

}  // namespace

void validate_backup_payload(const std::string& text) {
  // The parser would skip a byte-order mark and stop at a NUL as if the text
  // ended there; a backup is stored byte for byte, so both would be kept in a
  // file that no JSON reader accepts.
  if (text.starts_with(kByteOrderMark)) {
    throw CommandError(std::string(kParseErrorPrefix) + "文本以字节顺序标记（BOM）开头");
  }
  if (const auto nul = text.find('\0'); nul != std::string::npos) {
    throw CommandError(std::string(kParseErrorPrefix) + "第 " + std::to_string(nul + 1) +
                       " 个字节是 NUL 字符");
  }
  PayloadShape shape;
  // Besides syntax errors the parser also fails on numbers out of range.
  if (!Json::sax_parse(text, &shape)) throw CommandError(kParseErrorPrefix + shape.error());
  if (!shape.has_novels_array()) throw CommandError("备份缺少有效 novels 数组");
}

namespace {

// Whole megabytes, rounded up so that a bound never reads as 0.
std::string megabytes(std::size_t bytes) {
  constexpr std::size_t kMebibyte = 1024 * 1024;
  return std::to_string((bytes + kMebibyte - 1) / kMebibyte);
}

// Keeps the newest `keep` files of the family `prefix` alone, `target` among them.
OrderedJson keep_newest(const std::filesystem::path& folder, std::string_view prefix,
                        std::uint64_t keep, const std::filesystem::path& target) {
  const std::array<std::string_view, 1> family{prefix};
  prune_old_files(folder, family, kDotExtension, keep, target);
  return backup_file_entry(target).to_json();
}

// Writes `document` as a new file of the family `prefix`, then keeps the
// newest `keep` files of that prefix.
OrderedJson write_backup_file(AppHandle& app, const std::string& document, std::string_view prefix,
                              std::uint64_t keep, std::chrono::system_clock::time_point now,
                              std::size_t max_bytes) {
  const auto folder = app_subdir(app, kFolder);
  // A lone UTF-16 surrogate (a title cut inside a character, brought in by an
  // imported file) is written by the page's JSON as "\udXXX", which no strict
  // parser accepts. It is stored as U+FFFD, as the bridge reads arguments, so
  // that a backup is never refused for one; the text is copied only then.
  std::string mended;
  if (has_lone_surrogate_escape(document)) {
    mended = document;
    replace_lone_surrogate_escapes(mended.data(), mended.size());
  }
  const std::string& payload = mended.empty() ? document : mended;
  // A backup is read back whole up to `max_bytes`: a longer one would be
  // written and then refused.
  if (payload.size() > max_bytes) {
    throw CommandError("工作区超过 " + megabytes(max_bytes) + " MB，备份写入后将无法读回，未写入");
  }
  validate_backup_payload(payload);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw CommandError(os_error_text(error));

  remove_stale_temporary_files(folder, kPrefixes, kDotExtension);
  NewBackupFile file(folder, prefix, "json", now, kWriteTexts.create);
  write_fully(file.fd(), payload, kWriteTexts.write);
  file.sync(kWriteTexts.sync);
  return keep_newest(folder, prefix, keep, file.commit(kWriteTexts.commit));
}

// The same for a text handed out in parts (never held whole).
OrderedJson write_streamed_file(AppHandle& app, const TextParts& next, std::string_view prefix,
                                std::uint64_t keep, std::chrono::system_clock::time_point now) {
  const auto folder = app_subdir(app, kFolder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw CommandError(os_error_text(error));

  remove_stale_temporary_files(folder, kPrefixes, kDotExtension);
  NewBackupFile file(folder, prefix, "json", now, kWriteTexts.create);
  {
    TeeToFile source(next, file.fd(), kWriteTexts.write);
    std::istream text(&source);
    PayloadShape shape;
    if (!Json::sax_parse(text, &shape)) throw CommandError(kParseErrorPrefix + shape.error());
    if (!shape.has_novels_array()) throw CommandError("备份缺少有效 novels 数组");
  }
  file.sync(kWriteTexts.sync);
  return keep_newest(folder, prefix, keep, file.commit(kWriteTexts.commit));
}

}  // namespace

OrderedJson write_auto_backup(AppHandle& app, const std::string& payload,
                              std::uint64_t max_backups) {
  return write_auto_backup_at(app, payload, max_backups, std::chrono::system_clock::now());
}

OrderedJson write_auto_backup_at(AppHandle& app, const std::string& payload,
                                 std::uint64_t max_backups,
                                 std::chrono::system_clock::time_point now, std::size_t max_bytes) {
  return write_backup_file(app, payload, kPrefix, std::clamp(max_backups, kMinKept, kMaxKept), now,
                           max_bytes);
}

OrderedJson write_auto_backup_streamed(AppHandle& app, const TextParts& next,
                                       std::uint64_t max_backups,
                                       std::chrono::system_clock::time_point now) {
  return write_streamed_file(app, next, kPrefix, std::clamp(max_backups, kMinKept, kMaxKept), now);
}

OrderedJson write_restore_protection_backup(AppHandle& app, const std::string& payload,
                                            std::chrono::system_clock::time_point now) {
  return write_backup_file(app, payload, kProtectionPrefix, kProtectionKept, now,
                           kMaxWorkspaceFileBytes);
}

OrderedJson write_restore_protection_backup_streamed(AppHandle& app, const TextParts& next,
                                                     std::chrono::system_clock::time_point now) {
  return write_streamed_file(app, next, kProtectionPrefix, kProtectionKept, now);
}

OrderedJson list_auto_backups(AppHandle& app) {
  const auto folder = app_subdir(app, kFolder);
  return entries_to_json(list_dir_entries(folder, kPrefixes, kDotExtension));
}

namespace {

// The checks of a backup read back: its name, that it is still there, its size.
std::filesystem::path readable_backup(AppHandle& app, const std::string& filename,
                                      std::size_t max_bytes) {
  if (!is_safe_backup_name(filename, kPrefixes, kDotExtension)) {
    throw CommandError("备份文件名不安全");
  }
  const auto path = app_subdir(app, kFolder) / filename;
  // A listed backup that retention or the author removed since.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!name_is_taken(path)) {
    throw CommandError("备份文件已不存在（可能已被自动清理或移走）：" + filename);
  }
  if (!error && size > max_bytes && is_regular_file_no_follow(path)) {
    throw CommandError("备份文件超过 " + megabytes(max_bytes) + " MB，无法读取：" + filename);
  }
  return path;
}

// The checks of a backup's text read back, which leave its lone surrogate
// escapes as U+FFFD.
void check_backup_text(std::string& text) {
  if (!is_valid_utf8(text)) throw CommandError("stream did not contain valid UTF-8");
  replace_lone_surrogate_escapes(text.data(), text.size());
  validate_backup_payload(text);
}

}  // namespace

std::string read_auto_backup(AppHandle& app, const std::string& filename, std::size_t max_bytes) {
  auto text = read_regular_file(readable_backup(app, filename, max_bytes), max_bytes);
  check_backup_text(text);
  return text;
}

FileSlice read_auto_backup_slice(AppHandle& app, const std::string& filename, std::uint64_t from,
                                 const std::optional<std::string>& file, std::size_t max_bytes) {
  const auto path = readable_backup(app, filename, max_bytes);
  return read_file_slice_at(AT_FDCWD, path.c_str(), from, file, max_bytes, check_backup_text);
}

}  // namespace inkmeadow
