// The way back taken before any installer starts: a snapshot of the library
// database, a copy of the running program and a note on how to return to it.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/app_handle.h"

namespace inkmeadow::update {

inline constexpr std::string_view kRollbackFolder = "update-rollback";
inline constexpr std::string_view kRollbackProgram = "inkmeadow-before-update";
inline constexpr std::string_view kRollbackNoteName = "README.txt";
// UTF-8, no line break at the end.
inline constexpr std::string_view kRollbackNote =
    "如果升级后无法启动，请在终端中运行本文件夹中的 ./inkmeadow-before-update，"
    "并从数据库快照恢复。";
// The protection snapshot keeps this many "inkmeadow-" snapshots.
inline constexpr std::uint64_t kProtectionSnapshots = 20;

// Takes a snapshot of the library database when there is one (every committed
// change, those still in the write-ahead log too), copies the running program
// into the rollback folder and writes the note there. Files of an earlier
// update are replaced, each through a temporary file and a rename, so the copy
// can be refreshed while it is itself the running program. Throws CommandError
// with the first failing step's text; files of earlier steps stay.
void protect_before_update(AppHandle& app);

}  // namespace inkmeadow::update
