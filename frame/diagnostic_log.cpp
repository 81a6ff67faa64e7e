#include "frame/diagnostic_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "frame/config_dir.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "frame/utf8.h"

namespace inkmeadow {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogFileName = "inkmeadow.log";

fs::path log_folder(const AppHandle& app) { return app_subdir(app, "logs"); }

std::int64_t unix_seconds_now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  if (since_epoch.count() < 0) throw CommandError("system time is before the Unix epoch");
  return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
}

}  // namespace

std::string format_diagnostic_line(std::int64_t unix_seconds, std::string_view level,
                                   std::string_view message) {
  std::string flat(message);
  for (auto& c : flat) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string line = "[" + std::to_string(unix_seconds) + "] [";
  line += utf8_head(level, kLogLevelCharacters);
  line += "] ";
  line += utf8_head(flat, kLogMessageCharacters);
  line += '\n';
  return line;
}

void write_diagnostic_log(const AppHandle& app, std::string_view level, std::string_view message) {
  const fs::path file = log_folder(app) / kLogFileName;
  const std::int64_t now = unix_seconds_now();
  FileDescriptor log(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  if (log.get() < 0) throw CommandError(os_error_text(errno));
  // One append per line, so that lines of other writers never cut into it.
  const std::string line = format_diagnostic_line(now, level, message);
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t count = ::write(log.get(), line.data() + written, line.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    written += static_cast<std::size_t>(count);
  }
}

std::string read_diagnostic_log(const AppHandle& app) {
  const fs::path file = log_folder(app) / kLogFileName;
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return "";
  FileDescriptor log(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (log.get() < 0) throw CommandError(os_error_text(errno));
  std::string text;
  char buffer[64 * 1024];
  while (true) {
    const ssize_t count = ::read(log.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CommandError(os_error_text(errno));
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  if (!is_valid_utf8(text)) throw CommandError("stream did not contain valid UTF-8");
  return std::string(utf8_tail(text, kLogTailCharacters));
}

}  // namespace inkmeadow
