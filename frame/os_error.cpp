/*
 * Turns an errno value or an error_code into the system's message text, and throws that text after
 * a prefix as CommandError.
 */
#include "frame/os_error.h"

#include "frame/command.h"

namespace inkmeadow {

std::string os_error_text(int error_number) { return std::system_category().message(error_number); }

std::string os_error_text(const std::error_code& error) { return error.message(); }

void throw_os_error(const std::string& prefix, int error_number) {
  throw CommandError(prefix + os_error_text(error_number));
}

}  // namespace inkmeadow
