#include "store/database_swap.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "frame/file_descriptor.h"
#include "frame/os_error.h"

namespace inkmeadow {

namespace {

std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix) {
  auto result = path;
  result += suffix;
  return result;
}

std::filesystem::path beside(const std::filesystem::path& database, std::string_view suffix) {
  return database.parent_path() / (database.stem().string() + std::string(suffix));
}

// No entry can have the name: none has it, or a file stands where a folder
// of its path should be (which the caller opening the database reports).
bool no_such_entry(int error_number) { return error_number == ENOENT || error_number == ENOTDIR; }

// The file's identity, or nothing when no entry has the name (a link is
// looked at itself).
std::optional<struct stat> entry(const std::filesystem::path& path,
                                 const std::string& error_prefix) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return info;
  if (!no_such_entry(errno)) throw_os_error(error_prefix, errno);
  return std::nullopt;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void remove_name(const std::filesystem::path& path, const std::string& error_prefix) {
  if (::unlink(path.c_str()) != 0 && !no_such_entry(errno)) throw_os_error(error_prefix, errno);
}

// Renames `from` over `to` when `from` exists.
void move_back(const std::filesystem::path& from, const std::filesystem::path& to,
               const std::string& error_prefix) {
  if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
    throw_os_error(error_prefix, errno);
  }
}

// The staged copy and the side files SQLite may have left beside it, and a
// spare name of a roll-back.
void remove_leftovers(const DatabaseSwapFiles& files, const std::string& error_prefix) {
  for (const auto& path :
       {files.staged, with_suffix(files.staged, "-journal"), with_suffix(files.staged, "-wal"),
        with_suffix(files.staged, "-shm"), files.rollback}) {
    remove_name(path, error_prefix);
  }
}

// The database path holds the old file (the same as `previous`): its log and
// index go back beside it, then `previous` goes.
void roll_back_in_place(const DatabaseSwapFiles& files, const std::string& error_prefix) {
  // The index first: one made for a log begun meanwhile must not stay beside
  // the old log. Without one aside, the index at the path is the log's own.
  move_back(files.previous_shm, files.shm, error_prefix);
  move_back(files.previous_wal, files.wal, error_prefix);
  remove_name(files.previous, error_prefix);
}

// Puts the old file (`previous`) back at the database path in one rename, the
// path never going empty when it holds a file.
void put_back_old_file(const DatabaseSwapFiles& files, const std::string& error_prefix) {
  remove_name(files.rollback, error_prefix);
  if (::link(files.previous.c_str(), files.rollback.c_str()) != 0) {
    throw_os_error(error_prefix, errno);
  }
  if (::rename(files.rollback.c_str(), files.database.c_str()) != 0) {
    throw_os_error(error_prefix, errno);
  }
}

}  // namespace

std::filesystem::path linked_database_file(const std::filesystem::path& path) {
  std::error_code ignored;
  auto canonical = std::filesystem::weakly_canonical(path, ignored);
  return ignored ? path.lexically_normal() : canonical;
}

DatabaseSwapFiles::DatabaseSwapFiles(const std::filesystem::path& database)
    : database(database),
      wal(with_suffix(database, "-wal")),
      shm(with_suffix(database, "-shm")),
      staged(beside(database, ".restore.staged")),
      previous(beside(database, ".restore.previous")),
      previous_wal(beside(database, ".restore.previous-wal")),
      previous_shm(beside(database, ".restore.previous-shm")),
      rollback(beside(database, ".restore.rollback")) {}

SqliteHeaderRead read_sqlite_header(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (file.get() < 0) return {SqliteHeaderRead::kUnreadable, errno};
  std::array<char, 16> header{};
  std::size_t filled = 0;
  while (filled < header.size()) {
    const ssize_t count = ::read(file.get(), header.data() + filled, header.size() - filled);
    if (count < 0) {
      if (errno == EINTR) continue;
      return {SqliteHeaderRead::kShort, errno};
    }
    if (count == 0) return {SqliteHeaderRead::kShort};
    filled += static_cast<std::size_t>(count);
  }
  return {header == kSqliteHeader ? SqliteHeaderRead::kSqlite : SqliteHeaderRead::kOther};
}

SwapRecovery finish_interrupted_swap(const DatabaseSwapFiles& files,
                                     const std::string& error_prefix) {
  const auto previous = entry(files.previous, error_prefix);
  if (!previous) {
    // No swap under way: only what a swap cut off before linking may be left.
    remove_name(files.previous_wal, error_prefix);
    remove_name(files.previous_shm, error_prefix);
    remove_leftovers(files, error_prefix);
    return SwapRecovery::kNothing;
  }
  SwapRecovery outcome = SwapRecovery::kRolledBack;
  const auto current = entry(files.database, error_prefix);
  if (current && same_file(*current, *previous)) {
    roll_back_in_place(files, error_prefix);
  } else if (current && S_ISREG(current->st_mode) &&
             read_sqlite_header(files.database).kind == SqliteHeaderRead::kSqlite) {
    complete_swap(files, error_prefix);
    outcome = SwapRecovery::kRolledForward;
  } else {
    put_back_old_file(files, error_prefix);
    roll_back_in_place(files, error_prefix);
  }
  remove_leftovers(files, error_prefix);
  return outcome;
}

void roll_back_swap(const DatabaseSwapFiles& files) noexcept {
  try {
    const auto previous = entry(files.previous, "");
    if (!previous) return;
    const auto current = entry(files.database, "");
    if (!current || !same_file(*current, *previous)) put_back_old_file(files, "");
    roll_back_in_place(files, "");
  } catch (const std::exception&) {
    // The next start finishes it.
  }
}

void complete_swap(const DatabaseSwapFiles& files, const std::string& error_prefix) {
  remove_name(files.previous_wal, error_prefix);
  remove_name(files.previous_shm, error_prefix);
  remove_name(files.previous, error_prefix);
}

}  // namespace inkmeadow
