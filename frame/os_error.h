// Operating-system error texts as the commands show them: the system's own
// sentence followed by its error number.
#pragma once

#include <string>
#include <system_error>

namespace inkmeadow {

// "No such file or directory (os error 2)".
std::string os_error_text(int error_number);
std::string os_error_text(const std::error_code& error);

}  // namespace inkmeadow
