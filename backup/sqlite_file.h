// SQLite database files as the snapshot and restore code handles them: the
// header test, a consistent copy of a live database, the integrity check of a
// copy, and folding a database's write-ahead log into its main file.
//
// The live database is only ever opened through SQLite itself: closing any
// other descriptor of that file would drop the locks that SQLite holds on it
// in this process.
#pragma once

#include <filesystem>
#include <string>

#include "frame/command.h"

namespace inkmeadow {

// A file that is damaged (no SQLite header, or SQLite reports it corrupt), as
// opposed to one that could not be read at all.
class DamagedDatabaseError : public CommandError {
 public:
  using CommandError::CommandError;
};

// The first 16 bytes of the file must be "SQLite format 3" and a zero byte.
// Throws CommandError "无法读取 SQLite 文件：" + the system's text when the file
// cannot be opened (links are not followed), DamagedDatabaseError "SQLite
// 文件过短或损坏：" + the cause for a shorter file, or "文件不是有效 SQLite 3
// 数据库".
void is_sqlite_file(const std::filesystem::path& path);

// The same test for the live database, read through SQLite's own handle.
void is_live_sqlite_file(const std::filesystem::path& database);

// Copies every committed change of `database` (its write-ahead log included)
// into `destination`, an empty file that nothing else uses, with SQLite's
// online backup: writers may go on meanwhile, and a checkpoint cannot tear the
// copy. Throws CommandError with `error_prefix` + SQLite's text, or
// DamagedDatabaseError when SQLite finds the database corrupt.
void copy_live_database(const std::filesystem::path& database,
                        const std::filesystem::path& destination, const std::string& error_prefix);

// Whether SQLite's quick check finds `path`, a copy that nothing else uses
// (opened read-only, without side files), sound. False when it finds damage;
// throws CommandError with `error_prefix` + SQLite's text when it cannot run.
bool passes_quick_check(const std::filesystem::path& path, const std::string& error_prefix);

// Runs "PRAGMA integrity_check" on a database file that nothing else uses
// (opened read-only, without side files), tests that the core tables
// novels, chapters, ai_providers and workspace_state exist and that every
// piece the stored workspace document names is there. Throws
// CommandError "快照完整性检查失败：" + the check's answer ("unknown" when it
// gave none) or SQLite's text.
void verify_database_file(const std::filesystem::path& path);

// Writes the write-ahead log of `database` into its main file and empties the
// log ("PRAGMA wal_checkpoint(TRUNCATE)"). Answers whether the main file then
// holds every commit: false when the log could not be read (the file is
// damaged) or another connection reading from before the latest commits kept
// them in the log. A reader may keep the log itself from being emptied.
bool checkpoint_database(const std::filesystem::path& database) noexcept;

// The last time `database` was written: its own last-write time, or its
// write-ahead log's when that is later (commits that are not checkpointed yet
// live there), as retention ranks them (backup/write_time.h). Throws
// CommandError with the system's text.
timespec database_last_write(const std::filesystem::path& database);

}  // namespace inkmeadow
