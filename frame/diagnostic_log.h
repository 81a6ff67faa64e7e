// The diagnostic log: logs/inkmeadow.log in the configuration folder, one line
// per entry. The file is opened only as a regular file, never through a link,
// and is moved to inkmeadow.log.1 (replacing the one before) once it would
// grow past kLogRotateBytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow {

inline constexpr std::size_t kLogLevelCharacters = 12;
inline constexpr std::size_t kLogMessageCharacters = 2000;
inline constexpr std::size_t kLogTailCharacters = 20000;
inline constexpr std::size_t kLogRotateBytes = 2 * 1024 * 1024;

// "[secs] [level] message\n" with the level cut to 12 characters and the
// message to 2,000, after every line break and control character of both
// (C0, DEL, C1, U+2028, U+2029) became a space: one call, one line.
std::string format_diagnostic_line(std::int64_t unix_seconds, std::string_view level,
                                   std::string_view message);

// Appends one line stamped with the current time. Throws CommandError.
void write_diagnostic_log(const AppHandle& app, std::string_view level, std::string_view message);

// The same into the logs folder of `config_folder` (created when missing),
// for start-up, which has no application yet. Throws CommandError.
void write_diagnostic_log_in(const std::filesystem::path& config_folder, std::string_view level,
                             std::string_view message);

// The last 20,000 characters of the log (and of the previous file when the
// log is shorter), read from the end with U+FFFD for bytes that are not
// UTF-8; empty when there is no log yet. Throws CommandError.
std::string read_diagnostic_log(const AppHandle& app);

}  // namespace inkmeadow
