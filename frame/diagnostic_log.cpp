#include "frame/diagnostic_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "frame/config_dir.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogFileName = "inkmeadow.log";
constexpr const char* kPreviousLogFileName = "inkmeadow.log.1";
// Enough bytes for the tail: a character takes at most four bytes, and an
// ill-formed byte is one character.
constexpr std::size_t kTailBytes = kLogTailCharacters * 4;

std::int64_t unix_seconds_now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  if (since_epoch.count() < 0) throw CommandError("system time is before the Unix epoch");
  return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
}

CommandError not_regular(const char* name) {
  return CommandError(std::string("logs/") + name +
                      " is not a regular file (a link, a pipe or a device is in its place)");
}

// The logs folder, opened without following a link: a link in its place
// would send every line to, and read back, a file elsewhere.
FileDescriptor open_logs_folder(const fs::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.get() < 0) {
    if (errno == ELOOP || errno == ENOTDIR) {
      throw CommandError("the logs folder is a link or not a folder");
    }
    throw CommandError(os_error_text(errno));
  }
  return dir;
}

// A log file of the folder, opened without following a link and without
// waiting on a pipe; anything but a regular file is refused. Nothing when it
// does not exist and `flags` do not create it.
std::optional<FileDescriptor> open_log_file(const FileDescriptor& folder, const char* name,
                                            int flags) {
  FileDescriptor file(
      ::openat(folder.get(), name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (file.get() < 0) {
    if (errno == ENOENT && (flags & O_CREAT) == 0) return std::nullopt;
    // A link, or a pipe that nobody reads.
    if (errno == ELOOP || errno == ENXIO) throw not_regular(name);
    throw CommandError(os_error_text(errno));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw CommandError(os_error_text(errno));
  if (!S_ISREG(info.st_mode)) throw not_regular(name);
  return file;
}

std::size_t size_of(const FileDescriptor& file) {
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw CommandError(os_error_text(errno));
  return static_cast<std::size_t>(info.st_size);
}

void write_all(const FileDescriptor& file, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    written += static_cast<std::size_t>(count);
  }
}

// The text of the file's last `max_bytes` bytes, ill-formed bytes as U+FFFD
// (a character cut at the start of that stretch too, which lies before the
// tail the caller keeps).
std::string read_tail(const FileDescriptor& file, std::size_t max_bytes) {
  const std::size_t size = size_of(file);
  const std::size_t start = size > max_bytes ? size - max_bytes : 0;
  std::string bytes(size - start, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t count = ::pread(file.get(), bytes.data() + got, bytes.size() - got,
                                  static_cast<off_t>(start + got));
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    if (count == 0) break;  // cut meanwhile
    got += static_cast<std::size_t>(count);
  }
  bytes.resize(got);
  return decode_utf8_lossy(bytes);
}

void append_line(const fs::path& logs_folder, const std::string& line) {
  const FileDescriptor folder = open_logs_folder(logs_folder);
  auto log = open_log_file(folder, kLogFileName, O_WRONLY | O_APPEND | O_CREAT);
  const std::size_t size = size_of(*log);
  if (size > 0 && size + line.size() > kLogRotateBytes &&
      ::renameat(folder.get(), kLogFileName, folder.get(), kPreviousLogFileName) == 0) {
    log = open_log_file(folder, kLogFileName, O_WRONLY | O_APPEND | O_CREAT);
  }
  // One append per line, so that lines of other writers never cut into it.
  write_all(*log, line);
}

// Every control character, line break or not, becomes a space: a level or a
// message can never start a line of its own or carry a terminal sequence.
std::string flattened(std::string_view text) {
  std::string flat;
  flat.reserve(text.size());
  for_each_code_point(text, [&](std::size_t at, std::size_t length, char32_t c) {
    const bool control = c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
    if (control) {
      flat += ' ';
    } else if (c == 0xFFFD && length == 1) {
      flat += "\xEF\xBF\xBD";  // an ill-formed byte
    } else {
      flat += text.substr(at, length);
    }
    return true;
  });
  return flat;
}

}  // namespace

std::string format_diagnostic_line(std::int64_t unix_seconds, std::string_view level,
                                   std::string_view message) {
  std::string line = "[" + std::to_string(unix_seconds) + "] [";
  line += utf8_head(flattened(level), kLogLevelCharacters);
  line += "] ";
  line += utf8_head(flattened(message), kLogMessageCharacters);
  line += '\n';
  return line;
}

void write_diagnostic_log_in(const fs::path& config_folder, std::string_view level,
                             std::string_view message) {
  const fs::path logs = config_folder / "logs";
  std::error_code error;
  fs::create_directories(logs, error);
  if (error) throw CommandError(error.message());
  append_line(logs, format_diagnostic_line(unix_seconds_now(), level, message));
}

void write_diagnostic_log(const AppHandle& app, std::string_view level, std::string_view message) {
  const fs::path logs = app_subdir(app, "logs");
  append_line(logs, format_diagnostic_line(unix_seconds_now(), level, message));
}

std::string read_diagnostic_log(const AppHandle& app) {
  const FileDescriptor folder = open_logs_folder(app_subdir(app, "logs"));
  const auto log = open_log_file(folder, kLogFileName, O_RDONLY);
  std::string text = log ? read_tail(*log, kTailBytes) : std::string();
  // Just after a rotation the log is short: its tail goes on in the file
  // before it. Anything but a file under that name (a folder, a link, a pipe)
  // is no older log, and is left out.
  struct stat previous_info {};
  const bool has_previous =
      ::fstatat(folder.get(), kPreviousLogFileName, &previous_info, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(previous_info.st_mode);
  if (has_previous && utf8_length(text) < kLogTailCharacters) {
    if (const auto previous = open_log_file(folder, kPreviousLogFileName, O_RDONLY)) {
      text = read_tail(*previous, kTailBytes) + text;
    }
  }
  return std::string(utf8_tail(text, kLogTailCharacters));
}

}  // namespace inkmeadow
