// The system's own text for an errno value, as error answers pass it on.
#pragma once

#include <string>
#include <system_error>

namespace inkmeadow {

inline std::string os_error_text(int error_number) {
  return std::system_category().message(error_number);
}

}  // namespace inkmeadow
