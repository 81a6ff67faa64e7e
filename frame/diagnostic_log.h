// The diagnostic log: logs/inkmeadow.log in the configuration folder, one line
// per entry the page writes, never rotated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow {

inline constexpr std::size_t kLogLevelCharacters = 12;
inline constexpr std::size_t kLogMessageCharacters = 2000;
inline constexpr std::size_t kLogTailCharacters = 20000;

// "[secs] [level] message\n" with the level cut to 12 characters and the
// message's line breaks turned into spaces, then cut to 2,000 characters.
std::string format_diagnostic_line(std::int64_t unix_seconds, std::string_view level,
                                   std::string_view message);

// Appends one line stamped with the current time. Throws CommandError.
void write_diagnostic_log(const AppHandle& app, std::string_view level, std::string_view message);

// The last 20,000 characters of the log; empty when there is no log yet.
// Throws CommandError.
std::string read_diagnostic_log(const AppHandle& app);

}  // namespace inkmeadow
