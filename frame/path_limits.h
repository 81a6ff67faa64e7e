// Whether a path text fits the system's limits, checked before any folder of
// it is made, so that no folder of an impossible path is ever created.
#pragma once

#include <string_view>

namespace inkmeadow {

// True when `path` is shorter than PATH_MAX and none of its names (the texts
// between slashes) is longer than NAME_MAX bytes.
bool fits_path_limits(std::string_view path);

}  // namespace inkmeadow
