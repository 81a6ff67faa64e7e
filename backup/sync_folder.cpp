#include "backup/sync_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "backup/atomic_file.h"
#include "backup/regular_file.h"
#include "frame/command.h"
#include "frame/isolated_profile.h"
#include "frame/os_error.h"
#include "frame/path_limits.h"
#include "frame/temporary_file.h"
#include "frame/utf8.h"
#include "gateway/unicode_text.h"

namespace inkmeadow {

namespace {

constexpr const char* kLatest = "inkmeadow-sync-latest.json";
constexpr const char* kPrevious = "inkmeadow-sync-previous.json";
// Temporary files: "<stem>.<12 random hex digits>.tmp", one for each push, so
// that two pushes into one folder (two machines, two profiles) never write
// through each other's file. Earlier versions used "<stem>.tmp".
constexpr std::string_view kLatestStem = "inkmeadow-sync-latest";
constexpr std::string_view kPreviousStem = "inkmeadow-sync-previous";
constexpr std::string_view kSyncTempSuffix = ".tmp";
constexpr std::size_t kTempTokenDigits = 12;
// A push on another machine may take long over a network, and that machine's
// clock may run ahead: only a temporary file older than this, or dated
// further ahead, is taken for one that a crash left.
constexpr std::chrono::hours kTempStaleAfter{1};
// How long a push waits for another push into the same folder to finish.
constexpr std::chrono::seconds kPushLockPatience{10};

constexpr const char* kNotAbsolute = "同步目录必须是非根目录的规范绝对路径";
constexpr const char* kHasLink = "同步目录不得包含符号链接";
constexpr const char* kTooLong =
    "同步目录路径过长：整个路径最多 4095 字节，每一级名称最多 255 字节";
constexpr const char* kWriteError = "写入同步临时文件失败：";
constexpr const char* kPreviousError = "保存上一版同步快照失败：";
constexpr const char* kCommitError = "提交同步文件失败：";

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Whether `name` is a temporary file of a push, of this version or an earlier.
bool is_sync_temporary_name(std::string_view name) {
  for (const auto stem : {kLatestStem, kPreviousStem}) {
    if (!name.starts_with(stem) || !name.ends_with(kSyncTempSuffix)) continue;
    auto middle = name.substr(stem.size(), name.size() - stem.size() - kSyncTempSuffix.size());
    if (middle.empty()) return true;
    if (middle.size() == kTempTokenDigits + 1 && middle.front() == '.' &&
        std::all_of(middle.begin() + 1, middle.end(), is_hex_digit)) {
      return true;
    }
  }
  return false;
}

// A new temporary file "<stem>.<random>.tmp" in the folder.
TemporaryFile create_sync_temporary(int folder_fd, std::string_view stem,
                                    const std::string& error_prefix) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(stem);
    name += '.';
    for (std::size_t i = 0; i < kTempTokenDigits; ++i) name += kDigits[random() % 16];
    name += kSyncTempSuffix;
    auto file = TemporaryFile::create(folder_fd, std::move(name), error_prefix);
    if (file) return std::move(*file);
  }
  throw_os_error(error_prefix, EEXIST);
}

// Holds the folder locked against other pushes (flock on the folder itself)
// while it lives. A file system that has no such locks leaves it to the check
// after the rename.
class PushLock {
 public:
  explicit PushLock(int folder_fd) : fd_(folder_fd) {
    const auto give_up = std::chrono::steady_clock::now() + kPushLockPatience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks here
      if (std::chrono::steady_clock::now() > give_up) {
        throw CommandError(std::string(kCommitError) + "另一次推送正在写入同步目录，请稍后再试");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    locked_ = true;
  }
  ~PushLock() {
    if (locked_) ::flock(fd_, LOCK_UN);
  }
  PushLock(const PushLock&) = delete;
  PushLock& operator=(const PushLock&) = delete;

 private:
  int fd_;
  bool locked_ = false;
};

// What stands under the latest file's name when it is no plain file (a link,
// a folder another tool made), in words for the author; empty otherwise. A
// push or pull cannot go on until the author moves it away.
std::string latest_in_the_way(int folder_fd) {
  struct stat info {};
  if (::fstatat(folder_fd, kLatest, &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(info.st_mode)) {
    return {};
  }
  const char* what = S_ISLNK(info.st_mode)   ? "是符号链接，不是同步文件"
                     : S_ISDIR(info.st_mode) ? "是文件夹，不是同步文件"
                                             : "不是普通文件";
  return std::string("同步目录中的 ") + kLatest + " " + what + "；请把它移出同步目录或改名后再试";
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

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

}  // namespace

SyncFolder validate_sync_dir(const std::string& text, bool create) {
  const auto trimmed = gateway::trim_white_space(text);
  if (trimmed.empty()) throw CommandError("同步目录不能为空");
  if (!fits_path_limits(trimmed)) throw CommandError(kTooLong);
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
  return write_sync_snapshot_with(directory, [&](int fd, const std::string& error_prefix) {
    write_fully(fd, payload, error_prefix);
  });
}

std::string write_sync_snapshot_with(const std::string& directory, const SyncTextWriter& write) {
  const auto folder = validate_sync_dir(directory, true);
  const int fd = folder.fd.get();
  const PushLock lock(fd);
  remove_abandoned_temporary_files_at(fd, is_sync_temporary_name, kTempStaleAfter);
  if (const auto problem = latest_in_the_way(fd); !problem.empty()) {
    throw CommandError(kPreviousError + problem);
  }

  TemporaryFile latest = create_sync_temporary(fd, kLatestStem, kWriteError);
  write(latest.fd(), kWriteError);
  latest.sync(kWriteError);
  struct stat written {};
  if (::fstat(latest.fd(), &written) != 0) throw_os_error(kWriteError, errno);

  struct stat current {};
  if (::fstatat(fd, kLatest, &current, AT_SYMLINK_NOFOLLOW) == 0) {
    // The previous copy goes through its own temporary file, so that a
    // reader never sees it half-written either.
    std::string text;
    try {
      text = read_regular_file_at(fd, kLatest, kMaxWorkspaceFileBytes);
    } catch (const CommandError& error) {
      throw CommandError(kPreviousError + std::string(error.what()));
    }
    TemporaryFile previous = create_sync_temporary(fd, kPreviousStem, kPreviousError);
    write_fully(previous.fd(), text, kPreviousError);
    previous.sync(kPreviousError);
    previous.commit_over(kPrevious, kPreviousError);
  }
  latest.commit_over(kLatest, kCommitError);
  if (::fsync(fd) != 0 && errno != EINVAL) throw_os_error(kCommitError, errno);
  // A push answers ok only while the latest file is its own: where the folder
  // cannot be locked, another push may have renamed its file over it.
  struct stat committed {};
  if (::fstatat(fd, kLatest, &committed, AT_SYMLINK_NOFOLLOW) != 0 ||
      !same_file(committed, written)) {
    throw CommandError(std::string(kCommitError) + "另一次推送同时替换了同步文件");
  }
  return decode_utf8_lossy((folder.path / kLatest).native());
}

namespace {

constexpr const char* kReadError = "读取同步快照失败：";

void check_sync_text(const std::string& text) {
  if (!is_valid_utf8(text)) throw CommandError("stream did not contain valid UTF-8");
}

// A failed pull, in plain words when something else stands under the latest name.
[[noreturn]] void throw_read_error(int folder_fd, const CommandError& error) {
  const auto problem = latest_in_the_way(folder_fd);
  throw CommandError(kReadError + (problem.empty() ? std::string(error.what()) : problem));
}

}  // namespace

std::string read_sync_snapshot(const std::string& directory) {
  const auto folder = validate_sync_dir(directory, false);
  try {
    auto text = read_regular_file_at(folder.fd.get(), kLatest, kMaxWorkspaceFileBytes);
    check_sync_text(text);
    return text;
  } catch (const CommandError& error) {
    throw_read_error(folder.fd.get(), error);
  }
}

FileSlice read_sync_snapshot_slice(const std::string& directory, std::uint64_t from,
                                   const std::optional<std::string>& file) {
  const auto folder = validate_sync_dir(directory, false);
  try {
    return read_file_slice_at(folder.fd.get(), kLatest, from, file, kMaxWorkspaceFileBytes,
                              check_sync_text);
  } catch (const CommandError& error) {
    throw_read_error(folder.fd.get(), error);
  }
}

}  // namespace inkmeadow
