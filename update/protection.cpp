#include "update/protection.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "backup/atomic_file.h"
#include "backup/database_snapshot.h"
#include "frame/config_dir.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "update/file_blocks.h"

namespace inkmeadow::update {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kProgramCopyBlock = 65536;

// Only a library that is not there yet goes without a snapshot: one reached
// through a link is the author's library too, and the snapshot's own refusal
// of it stops the update.
void snapshot_database(AppHandle& app) {
  std::error_code error;
  if (!fs::is_regular_file(fs::status(library_database_path(app), error))) return;
  try {
    const SnapshotLock lock;
    write_database_snapshot(app, kProtectionSnapshots, lock);
  } catch (const CommandError& failure) {
    throw CommandError(std::string("更新前数据库保护快照失败：") + failure.what());
  }
}

// The running program, opened through the kernel's link to it: this is the
// file that runs even when its name now leads elsewhere.
FileDescriptor open_running_program() {
  FileDescriptor program(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
  if (program.get() < 0) throw_os_error("无法定位当前程序：", errno);
  return program;
}

// Copies `program` to `target` through a new temporary file beside it, made
// executable, flushed and renamed over `target`.
void copy_program(int program, const fs::path& target) {
  const std::string prefix = "保存升级前程序副本失败：";
  std::string temp =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).native();
  FileDescriptor copy(::mkostemp(temp.data(), O_CLOEXEC));
  if (copy.get() < 0) throw_os_error(prefix, errno);
  try {
    const int error =
        read_blocks(program, kProgramCopyBlock, [&](const unsigned char* bytes, std::size_t count) {
          write_fully(copy.get(), std::string_view(reinterpret_cast<const char*>(bytes), count),
                      prefix);
        });
    if (error != 0) throw_os_error(prefix, error);
    if (::fchmod(copy.get(), 0755) != 0) throw_os_error(prefix, errno);
    if (::fsync(copy.get()) != 0) throw_os_error(prefix, errno);
    if (copy.close() != 0) throw_os_error(prefix, errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) throw_os_error(prefix, errno);
  } catch (...) {
    remove_quietly(temp);
    throw;
  }
  sync_folder(target.parent_path(), prefix);
}

void write_note(const fs::path& folder) {
  const std::string prefix = "写入升级回滚说明失败：";
  const auto target = folder / kRollbackNoteName;
  replace_file_atomically(target, folder / ("." + std::string(kRollbackNoteName) + ".tmp"),
                          kRollbackNote, {prefix, prefix, prefix, prefix});
}

}  // namespace

void protect_before_update(AppHandle& app) {
  config_dir(app);  // fails first when there is no configuration folder
  snapshot_database(app);
  const auto program = open_running_program();
  const auto folder = app_subdir(app, kRollbackFolder);
  copy_program(program.get(), folder / kRollbackProgram);
  write_note(folder);
}

}  // namespace inkmeadow::update
