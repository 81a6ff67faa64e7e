// Operating-system error texts as the commands pass them on: the system's own
// sentence for the error ("No such file or directory").
#pragma once

#include <string>
#include <system_error>

namespace inkmeadow {

std::string os_error_text(int error_number);
std::string os_error_text(const std::error_code& error);

// Throws CommandError with `prefix` followed by the system's text for
// `error_number` ("创建同步目录失败：Not a directory").
[[noreturn]] void throw_os_error(const std::string& prefix, int error_number);

}  // namespace inkmeadow
