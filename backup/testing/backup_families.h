// The file families the backup tests list, name and prune: the automatic
// backups, and the database snapshots with the copies a restore keeps.
#pragma once

#include <array>
#include <string_view>

namespace inkmeadow::testing {

inline constexpr std::array<std::string_view, 1> kAuto{"auto-"};
inline constexpr std::array<std::string_view, 2> kSnapshots{"inkmeadow-", "before-restore-"};

}  // namespace inkmeadow::testing
