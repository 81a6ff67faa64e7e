/*
 * Stages a downloaded installer in a fresh private folder and later spawns it as a detached
 * process. The constructor clears stale staging folders, creates a 0700 folder and an exclusively
 * created file, and records the file's device and inode. write and copy_from append while counting
 * size_, and seal flushes, closes and reopens the same file for reading. check_startable inspects
 * its file system, and start confirms the name still leads to the recorded inode before spawning.
 * Unless start succeeds, the destructor closes both descriptors and removes the folder.
 */
#include "update/staged_installer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "frame/command.h"
#include "frame/os_error.h"
#include "update/installer_name.h"

// The process environment, passed unchanged to the installer.
extern char** environ;

namespace inkmeadow::update {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderPrefix = ".installer-";
constexpr auto kStaleAfter = std::chrono::hours(24);
constexpr std::size_t kCopyBlock = 65536;
// Another thread's fork may hold a copy of the writing descriptor for a
// moment, during which the file cannot be started (ETXTBSY).
constexpr int kBusyRetries = 40;
// 40 attempts 25 ms apart: ETXTBSY is reported after about one second.
constexpr auto kBusyPause = std::chrono::milliseconds(25);
constexpr std::string_view kMissingInterpreter = "安装包要求的解释器或程序加载器不存在";
constexpr std::string_view kNoPrograms =
    "更新目录所在的文件系统不允许运行程序（以 noexec 挂载），安装包无法从这里启动";

// Folders of installers started more than a day ago: their installers have
// long ended. One dated more than a day ahead was made before the clock was
// set back, and is older still. A failure only leaves clutter behind.
void remove_stale_folders(const fs::path& parent) {
  // A failure to list parent just leaves the loop empty; per-entry errors skip only that entry.
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(parent, error)) {
    const auto name = entry.path().filename().string();
    if (!name.starts_with(kFolderPrefix)) continue;
    std::error_code ignored;
    // symlink_status, so a link carrying the prefix is skipped rather than followed to its target.
    if (!fs::is_directory(fs::symlink_status(entry.path(), ignored))) continue;
    const auto written = fs::last_write_time(entry.path(), ignored);
    const auto age = now - written;
    // An entry written 30 hours ago (age +30h) or dated 30 hours ahead (age −30h) is removed; one
    // written 2 hours ago stays.
    if (ignored || (age < kStaleAfter && age > -kStaleAfter)) continue;
    fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace

StagedInstaller::StagedInstaller(const fs::path& parent, const std::string& name,
                                 std::string error_prefix)
    : error_prefix_(std::move(error_prefix)) {
  // Runs before the new folder exists, so this call's own folder is never a candidate.
  remove_stale_folders(parent);
  std::string pattern = (parent / (std::string(kFolderPrefix) + "XXXXXX")).native();
  // mkdtemp creates the folder with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) fail(errno);
  // mkdtemp has replaced the XXXXXX in pattern with the created folder's name.
  folder_ = pattern;
  file_ = folder_ / name;
  writer_.emplace(
      ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
  if (writer_->get() < 0) fail(errno);
  struct stat status {};
  if (::fstat(writer_->get(), &status) != 0) fail(errno);
  // The identity that seal and start compare against later.
  device_ = status.st_dev;
  inode_ = status.st_ino;
}

StagedInstaller::~StagedInstaller() {
  // A started installer runs from this folder, so it stays; a later staging's remove_stale_folders
  // clears it once it is a day old.
  if (started_) return;
  // Both descriptors are closed before the folder and file are removed.
  writer_.reset();
  reader_.reset();
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

// Always throws, so callers treat fail as not returning.
void StagedInstaller::fail(int error_number) const {
  throw CommandError(error_prefix_ + os_error_text(error_number));
}

void StagedInstaller::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(writer_->get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    // A write of zero bytes would loop forever, so it is reported as EIO.
    if (written == 0) fail(EIO);
    bytes.remove_prefix(static_cast<std::size_t>(written));
    // size_ counts only bytes that reached the file.
    size_ += static_cast<std::uint64_t>(written);
  }
}

void StagedInstaller::copy_from(int source) {
  std::vector<char> block(kCopyBlock);
  while (true) {
    const ssize_t got = ::read(source, block.data(), block.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    // A read of zero is the end of the source.
    if (got == 0) return;
    write(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
}

void StagedInstaller::seal() {
  // Flushed before closing, and reset only after a successful close.
  if (::fsync(writer_->get()) != 0) fail(errno);
  if (writer_->close() != 0) fail(errno);
  writer_.reset();
  reader_.emplace(::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (reader_->get() < 0) fail(errno);
  struct stat status {};
  if (::fstat(reader_->get(), &status) != 0) fail(errno);
  // The reopened file must be the one created; if the name now leads elsewhere, sealing fails with
  // ESTALE.
  if (status.st_dev != device_ || status.st_ino != inode_) fail(ESTALE);
}

void StagedInstaller::check_startable(const std::string& error_prefix) const {
  struct statvfs file_system {};
  if (::fstatvfs(fd(), &file_system) != 0) throw CommandError(error_prefix + os_error_text(errno));
  // Asked of the file's own descriptor, so the mount checked is the one holding this file.
  if ((file_system.f_flag & ST_NOEXEC) != 0) {
    throw CommandError(error_prefix + std::string(kNoPrograms));
  }
}

void StagedInstaller::start(const std::string& error_prefix) {
  const auto start_failed = [&error_prefix](int error_number) {
    throw CommandError(error_prefix + os_error_text(error_number));
  };
  // The name still leads to the file that was checked.
  struct stat status {};
  // lstat does not follow links, so a link put in the file's place fails the S_ISREG test.
  if (::lstat(file_.c_str(), &status) != 0) start_failed(errno);
  if (!S_ISREG(status.st_mode) || status.st_dev != device_ || status.st_ino != inode_) {
    start_failed(ESTALE);
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The installer gets /dev/null as standard input, output and error, and every descriptor from 3
  // up is closed in it, so none of this program's files stay open there.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The installer starts with no signal blocked, every signal at its default action, and a session
  // of its own.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string program = file_.native();
  std::string argument(kInstallerArgument);
  // argv[0] is the staged path and argv[1] is kInstallerArgument.
  char* argv[] = {program.data(), argument.data(), nullptr};
  int result = 0;
  for (int attempt = 0; attempt < kBusyRetries; ++attempt) {
    pid_t child = 0;
    result = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv, environ);
    // Only ETXTBSY is retried; success or any other error ends the loop.
    if (result != ETXTBSY) break;
    std::this_thread::sleep_for(kBusyPause);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The file itself is there (just checked): what the system did not find is
  // the interpreter or program loader it names.
  if (result == ENOENT) throw CommandError(error_prefix + std::string(kMissingInterpreter));
  if (result != 0) start_failed(result);
  // Set only after a successful spawn, which keeps the folder past the destructor.
  started_ = true;
}

}  // namespace inkmeadow::update
