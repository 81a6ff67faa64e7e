/*
 * Checks a path's length against PATH_MAX and each name between slashes against NAME_MAX.
 */
#include "frame/path_limits.h"

#include <limits.h>

#include <algorithm>

namespace inkmeadow {

bool fits_path_limits(std::string_view path) {
  if (path.size() >= PATH_MAX) return false;
  std::size_t start = 0;
  // Using <= also checks the name after the last slash, even an empty one.
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    if (end - start > NAME_MAX) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace inkmeadow
