// Replacing a database file by another one so that a crash at any moment
// leaves the old database whole (with every commit of its write-ahead log) or
// the new one whole, never a mix and never silently fewer commits.
//
// The files of a swap lie beside the database "<stem>.db":
//   <stem>.restore.staged        the new database, written, flushed and checked
//   <stem>.restore.previous      a second name (a hard link) of the old database
//   <stem>.restore.previous-wal  the old database's write-ahead log and its
//   <stem>.restore.previous-shm  index, moved aside when the log could not be
//                                folded into the file (another program reads it)
//   <stem>.restore.rollback      a third name of the old database while a
//                                roll-back puts it back in one rename
//
// The swapper (backup/snapshot_restore.cpp) links `previous` before it changes
// anything, sets the log aside, renames `staged` over the database, and removes
// `previous` last of all. So while `previous` exists a swap is under way or was
// cut off, and the file at the database path tells how far it got: the same
// file as `previous` means not swapped (roll back: the log goes back beside
// the old file); another file with the SQLite header means swapped (roll
// forward: the old file's names go).
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace inkmeadow {

// The file that a database path names, links resolved as SQLite resolves them
// when it opens the file: a library linked in from another disk is swapped,
// and its side files found, beside the file itself.
std::filesystem::path linked_database_file(const std::filesystem::path& path);

struct DatabaseSwapFiles {
  explicit DatabaseSwapFiles(const std::filesystem::path& database);

  std::filesystem::path database;
  std::filesystem::path wal;
  std::filesystem::path shm;
  std::filesystem::path staged;
  std::filesystem::path previous;
  std::filesystem::path previous_wal;
  std::filesystem::path previous_shm;
  std::filesystem::path rollback;
};

// The first 16 bytes of every SQLite 3 database file.
inline constexpr std::array<char, 16> kSqliteHeader{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// What the first 16 bytes of a file (not followed when a link) are.
struct SqliteHeaderRead {
  enum Kind { kSqlite, kOther, kShort, kUnreadable } kind;
  int error_number = 0;  // of kUnreadable, and of kShort when a read failed
};
SqliteHeaderRead read_sqlite_header(const std::filesystem::path& path);

enum class SwapRecovery { kNothing, kRolledBack, kRolledForward };

// Finishes a swap of `files.database` that a crash cut off (see above) and
// removes what is left of one: a staged copy and its SQLite side files.
// Throws CommandError with `error_prefix` + the system's text when a file
// cannot be renamed or removed; what was done stays done, and the next call
// goes on from there. Call it while nothing has the database open: before the
// SQL bridge opens it, or while a restore holds the bridge off.
SwapRecovery finish_interrupted_swap(const DatabaseSwapFiles& files,
                                     const std::string& error_prefix);

// Puts the old database back whole after a swap that failed once `previous`
// was linked: its file at the database path (the new one, if any, replaced in
// one rename) and its log beside it. Does nothing when there is no `previous`.
// Failures are ignored: what is left is finished by `finish_interrupted_swap`
// at the next start.
void roll_back_swap(const DatabaseSwapFiles& files) noexcept;

// Ends a swap whose new file is in place, flushed and checked: the old
// database's names go, `previous` last. Throws CommandError with
// `error_prefix` + the system's text.
void complete_swap(const DatabaseSwapFiles& files, const std::string& error_prefix);

}  // namespace inkmeadow
