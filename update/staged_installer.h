// An installer on its way to being started: its bytes are written into a
// folder of its own that only this user may enter, checked through an open
// descriptor of that very file, and that same file is what starts. Nothing
// can change it between the check and the start (a path that was verified and
// then swapped, or a file rewritten after its hash was taken).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frame/file_descriptor.h"

namespace inkmeadow::update {

class StagedInstaller {
 public:
  // Creates a new folder ".installer-XXXXXX" (mode 0700) in `parent` and in
  // it the file `name` (mode 0700, created exclusively, never through a
  // link). Folders of earlier installers that are more than a day old (or
  // dated more than a day ahead, before the clock was set back) are removed
  // first. Errors throw CommandError `error_prefix` + the system's
  // text, as do the writes below.
  StagedInstaller(const std::filesystem::path& parent, const std::string& name,
                  std::string error_prefix);
  // Removes the file and its folder, unless the installer was started.
  ~StagedInstaller();
  StagedInstaller(const StagedInstaller&) = delete;
  StagedInstaller& operator=(const StagedInstaller&) = delete;

  void write(std::string_view bytes);
  // Copies everything that the open file `source` holds.
  void copy_from(int source);
  std::uint64_t size() const { return size_; }

  // Flushes the file, closes it for writing and opens it for reading. Every
  // check afterwards reads `fd()`.
  void seal();
  int fd() const { return reader_ ? reader_->get() : -1; }
  const std::filesystem::path& path() const { return file_; }

  // Throws CommandError `error_prefix` + a text saying so when the sealed file
  // lies on a file system that runs no programs (mounted noexec): known
  // before anything else is done for the update, not first when it starts.
  void check_startable(const std::string& error_prefix) const;

  // Starts the sealed file as a process of its own (a new session, standard
  // streams on /dev/null) with the one installer argument, and does not wait
  // for it. The file then stays for the installer. Throws CommandError
  // `error_prefix` + the system's text, or + a text naming the missing
  // interpreter or program loader when the system finds no such thing.
  void start(const std::string& error_prefix);

 private:
  [[noreturn]] void fail(int error_number) const;

  std::string error_prefix_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::optional<FileDescriptor> writer_;
  std::optional<FileDescriptor> reader_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::uint64_t size_ = 0;
  bool started_ = false;
};

}  // namespace inkmeadow::update
