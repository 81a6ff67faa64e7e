#include "frame/os_error.h"

namespace inkmeadow {

std::string os_error_text(int error_number) { return std::system_category().message(error_number); }

std::string os_error_text(const std::error_code& error) { return error.message(); }

}  // namespace inkmeadow
