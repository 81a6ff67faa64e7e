#include "backup/sync_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backup/atomic_file.h"
#include "backup/regular_file.h"
#include "frame/command.h"
#include "frame/isolated_profile.h"
#include "frame/os_error.h"
#include "frame/utf8.h"
#include "gateway/unicode_text.h"

namespace inkmeadow {

namespace {

constexpr const char* kLatest = "inkmeadow-sync-latest.json";
constexpr const char* kLatestTemp = "inkmeadow-sync-latest.tmp";
constexpr const char* kPrevious = "inkmeadow-sync-previous.json";
constexpr const char* kPreviousTemp = "inkmeadow-sync-previous.tmp";

constexpr const char* kNotAbsolute = "同步目录必须是非根目录的规范绝对路径";
constexpr const char* kHasLink = "同步目录不得包含符号链接";

// The names of an absolute path ("/a//b/" has a and b), or nothing when the
// text is not absolute, holds a NUL, a "." or ".." component, or no name.
std::optional<std::vector<std::string>> absolute_names(std::string_view text) {
  if (!text.starts_with('/') || text.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = std::min(text.find('/', start), text.size());
    const auto name = text.substr(start, end - start);
    if (name == "." || name == "..") return std::nullopt;
    if (!name.empty()) names.emplace_back(name);
    start = end + 1;
  }
  if (names.empty()) return std::nullopt;
  return names;
}

// Makes the missing folders of the path one by one, refusing to go through a
// link.
void create_folders(const std::vector<std::string>& names) {
  std::filesystem::path path = "/";
  for (const auto& name : names) {
    path /= name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
      if (S_ISLNK(info.st_mode)) throw CommandError(kHasLink);
      continue;
    }
    if (errno != ENOENT) throw_os_error("创建同步目录失败：", errno);
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
      throw_os_error("创建同步目录失败：", errno);
  }
}

// Opens the canonical folder one component at a time without following
// links: what is opened is the folder that was checked.
FileDescriptor open_folder(const std::filesystem::path& canonical) {
  FileDescriptor folder(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) throw_os_error("无法检查同步目录：", errno);
  for (const auto& name : canonical.relative_path()) {
    FileDescriptor next(
        ::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) {
      if (errno == ELOOP) throw CommandError(kHasLink);
      throw_os_error("无法检查同步目录：", errno);
    }
    folder = std::move(next);
  }
  return folder;
}

// Removes whatever has the name (a link itself, never its target) and creates
// the file afresh with `data`, flushed. Throws `error_prefix` + the cause.
void create_fresh_file(int folder_fd, const char* name, std::string_view data,
                       const std::string& error_prefix) {
  if (::unlinkat(folder_fd, name, 0) != 0 && errno != ENOENT) throw_os_error(error_prefix, errno);
  FileDescriptor file(
      ::openat(folder_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (file.get() < 0) throw_os_error(error_prefix, errno);
  write_fully(file.get(), data, error_prefix);
  if (::fsync(file.get()) != 0) throw_os_error(error_prefix, errno);
  if (file.close() != 0) throw_os_error(error_prefix, errno);
}

void rename_in(int folder_fd, const char* from, const char* to, const std::string& error_prefix) {
  if (::renameat(folder_fd, from, folder_fd, to) != 0) throw_os_error(error_prefix, errno);
}

}  // namespace

SyncFolder validate_sync_dir(const std::string& text, bool create) {
  const auto trimmed = gateway::trim_white_space(text);
  if (trimmed.empty()) throw CommandError("同步目录不能为空");
  const auto names = absolute_names(trimmed);
  if (!names) throw CommandError(kNotAbsolute);
  const std::filesystem::path path(trimmed);
  if (create) create_folders(*names);
  if (check_path_components(path)) throw CommandError(kHasLink);

  std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
  if (!resolved) throw_os_error("无法定位同步目录：", errno);
  const std::filesystem::path canonical(resolved.get());
  struct stat info {};
  if (::stat(canonical.c_str(), &info) != 0) throw_os_error("无法检查同步目录：", errno);
  if (!S_ISDIR(info.st_mode) || canonical == canonical.root_path()) {
    throw CommandError("同步目录必须是普通的非根目录");
  }
  return SyncFolder{canonical, open_folder(canonical)};
}

std::string write_sync_snapshot(const std::string& directory, const std::string& payload) {
  const auto folder = validate_sync_dir(directory, true);
  const int fd = folder.fd.get();
  try {
    create_fresh_file(fd, kLatestTemp, payload, "写入同步临时文件失败：");
    struct stat latest {};
    if (::fstatat(fd, kLatest, &latest, AT_SYMLINK_NOFOLLOW) == 0) {
      // The previous copy goes through its own temporary file, so that a
      // reader never sees it half-written either.
      constexpr const char* kPreviousError = "保存上一版同步快照失败：";
      std::string text;
      try {
        text = read_regular_file_at(fd, kLatest, kMaxWorkspaceFileBytes);
      } catch (const CommandError& error) {
        throw CommandError(kPreviousError + std::string(error.what()));
      }
      try {
        create_fresh_file(fd, kPreviousTemp, text, kPreviousError);
        rename_in(fd, kPreviousTemp, kPrevious, kPreviousError);
      } catch (const CommandError&) {
        ::unlinkat(fd, kPreviousTemp, 0);
        throw;
      }
    }
    rename_in(fd, kLatestTemp, kLatest, "提交同步文件失败：");
    if (::fsync(fd) != 0 && errno != EINVAL) throw_os_error("提交同步文件失败：", errno);
  } catch (const CommandError&) {
    ::unlinkat(fd, kLatestTemp, 0);
    throw;
  }
  return decode_utf8_lossy((folder.path / kLatest).native());
}

std::string read_sync_snapshot(const std::string& directory) {
  const auto folder = validate_sync_dir(directory, false);
  constexpr const char* kReadError = "读取同步快照失败：";
  std::string text;
  try {
    text = read_regular_file_at(folder.fd.get(), kLatest, kMaxWorkspaceFileBytes);
  } catch (const CommandError& error) {
    throw CommandError(kReadError + std::string(error.what()));
  }
  if (!is_valid_utf8(text))
    throw CommandError(std::string(kReadError) + "stream did not contain valid UTF-8");
  return text;
}

}  // namespace inkmeadow
