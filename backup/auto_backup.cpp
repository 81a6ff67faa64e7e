#include "backup/auto_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "backup/atomic_file.h"
#include "backup/backup_file_entry.h"
#include "backup/backup_folder.h"
#include "backup/backup_names.h"
#include "frame/config_dir.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace {

constexpr std::string_view kFolder = "backups";
constexpr std::string_view kPrefix = "auto-";
constexpr std::array<std::string_view, 1> kPrefixes{kPrefix};
constexpr std::string_view kDotExtension = ".json";
constexpr std::uint64_t kMinKept = 2;
constexpr std::uint64_t kMaxKept = 100;

const AtomicWriteTexts kWriteTexts{
    "创建临时备份失败：",
    "写入临时备份失败：",
    "同步临时备份失败：",
    "提交备份文件失败：",
};

// Reads a whole regular file as UTF-8 text; any failure is the system's text.
std::string read_text_file(const std::filesystem::path& path) {
  // Non-blocking open, so that a pipe placed under a backup name cannot hang
  // the caller.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw CommandError(os_error_text(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw CommandError(os_error_text(errno));
  if (S_ISDIR(info.st_mode)) throw CommandError(os_error_text(EISDIR));
  if (!S_ISREG(info.st_mode)) throw CommandError(os_error_text(EINVAL));
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  if (!is_valid_utf8(text)) throw CommandError("stream did not contain valid UTF-8");
  return text;
}

}  // namespace

void validate_backup_payload(const std::string& text) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& error) {
    // Besides syntax errors the parser also fails on numbers out of range.
    throw CommandError(std::string("备份 JSON 格式错误：") + error.what());
  }
  const auto novels = document.is_object() ? document.find("novels") : document.end();
  if (!document.is_object() || novels == document.end() || !novels->is_array()) {
    throw CommandError("备份缺少有效 novels 数组");
  }
}

OrderedJson write_auto_backup(AppHandle& app, const std::string& payload,
                              std::uint64_t max_backups) {
  return write_auto_backup_at(app, payload, max_backups, std::chrono::system_clock::now());
}

OrderedJson write_auto_backup_at(AppHandle& app, const std::string& payload,
                                 std::uint64_t max_backups,
                                 std::chrono::system_clock::time_point now) {
  const auto folder = app_subdir(app, kFolder);
  validate_backup_payload(payload);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw CommandError(os_error_text(error));

  const auto target = unique_backup_name(folder, kPrefix, "json", now);
  auto temp = target;
  temp += ".tmp";
  write_file_atomically(target, temp, payload, TempFileMode::kCreateNew, CommitMode::kKeepExisting,
                        kWriteTexts);

  prune_old_files(folder, kPrefixes, kDotExtension, std::clamp(max_backups, kMinKept, kMaxKept),
                  target);
  return backup_file_entry(target).to_json();
}

OrderedJson list_auto_backups(AppHandle& app) {
  const auto folder = app_subdir(app, kFolder);
  OrderedJson list = OrderedJson::array();
  for (const auto& entry : list_dir_entries(folder, kPrefixes, kDotExtension)) {
    list.push_back(entry.to_json());
  }
  return list;
}

std::string read_auto_backup(AppHandle& app, const std::string& filename) {
  if (!is_safe_backup_name(filename, kPrefixes, kDotExtension)) {
    throw CommandError("备份文件名不安全");
  }
  const auto folder = app_subdir(app, kFolder);
  auto text = read_text_file(folder / filename);
  validate_backup_payload(text);
  return text;
}

}  // namespace inkmeadow
