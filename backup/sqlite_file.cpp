#include "backup/sqlite_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "backup/write_time.h"
#include "frame/file_descriptor.h"
#include "frame/os_error.h"
#include "store/database_swap.h"
#include "store/sqlite_connection.h"
#include "store/stored_document.h"

namespace inkmeadow {

namespace {

constexpr const char* kUnreadablePrefix = "无法读取 SQLite 文件：";
constexpr const char* kShortPrefix = "SQLite 文件过短或损坏：";
constexpr const char* kShortCause = "file is shorter than 16 bytes";
constexpr const char* kNotADatabase = "文件不是有效 SQLite 3 数据库";
constexpr const char* kIntegrityPrefix = "快照完整性检查失败：";
constexpr const char* kCoreTables[] = {"novels", "chapters", "ai_providers", "workspace_state"};
constexpr int kBusyTimeoutMs = 5000;
constexpr int kCheckpointPatienceMs = 500;

struct Database {
  sqlite3* db = nullptr;
  ~Database() { sqlite3_close_v2(db); }
  std::string message() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }
};

struct Statement {
  sqlite3_stmt* statement = nullptr;
  ~Statement() { sqlite3_finalize(statement); }
};

// `path` with its folder resolved. SQLite's no-follow refuses a link anywhere
// on the path, yet only the file itself must not be one: a data folder (or a
// ~/.config) that the author links in from another disk is theirs.
std::filesystem::path in_real_folder(const std::filesystem::path& path) {
  std::error_code error;
  const auto folder = std::filesystem::canonical(path.parent_path(), error);
  return error ? path : folder / path.filename();
}

// Opens an existing database file, which must not be a link. Answers the
// SQLite result code, `db` holding the handle (also on failure, for its text).
int open_database(const std::filesystem::path& path, int flags, std::string_view query,
                  Database& db) {
  const auto file = in_real_folder(path);
  const int code = sqlite3_open_v2(sqlite_file_uri(file.native(), query).c_str(), &db.db,
                                   flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (code == SQLITE_OK) {
    // Snapshots come from outside: nothing in one may run code or reach files.
    sqlite3_db_config(db.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(db.db, kBusyTimeoutMs);
  }
  return code;
}

bool is_damage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void check_header(const std::array<char, 16>& header) {
  if (header != kSqliteHeader) throw DamagedDatabaseError(kNotADatabase);
}

// The first column of the first row of `sql`, or nothing without a row.
std::optional<std::string> first_value(sqlite3* db, const char* sql, const char* bound = nullptr) {
  Statement query;
  if (sqlite3_prepare_v2(db, sql, -1, &query.statement, nullptr) != SQLITE_OK) {
    throw CommandError(sqlite3_errmsg(db));
  }
  if (bound != nullptr) sqlite3_bind_text(query.statement, 1, bound, -1, SQLITE_STATIC);
  const int code = sqlite3_step(query.statement);
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) throw CommandError(sqlite3_errmsg(db));
  const auto* text = sqlite3_column_text(query.statement, 0);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

}  // namespace

void is_sqlite_file(const std::filesystem::path& path) {
  const SqliteHeaderRead header = read_sqlite_header(path);
  switch (header.kind) {
    case SqliteHeaderRead::kSqlite:
      return;
    case SqliteHeaderRead::kOther:
      throw DamagedDatabaseError(kNotADatabase);
    case SqliteHeaderRead::kShort:
      throw DamagedDatabaseError(kShortPrefix + (header.error_number != 0
                                                     ? os_error_text(header.error_number)
                                                     : std::string(kShortCause)));
    case SqliteHeaderRead::kUnreadable:
      break;
  }
  throw CommandError(kUnreadablePrefix + os_error_text(header.error_number));
}

void is_live_sqlite_file(const std::filesystem::path& database) {
  Database db;
  if (open_database(database, SQLITE_OPEN_READWRITE, "", db) != SQLITE_OK) {
    throw CommandError(kUnreadablePrefix + db.message());
  }
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db.db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr) {
    throw CommandError(std::string(kUnreadablePrefix) + "no file handle");
  }
  std::array<char, 16> header{};
  const int code = file->pMethods->xRead(file, header.data(), header.size(), 0);
  if (code == SQLITE_IOERR_SHORT_READ) {
    throw DamagedDatabaseError(std::string(kShortPrefix) + kShortCause);
  }
  if (code != SQLITE_OK)
    throw DamagedDatabaseError(kShortPrefix + std::string(sqlite3_errstr(code)));
  check_header(header);
}

void copy_live_database(const std::filesystem::path& database,
                        const std::filesystem::path& destination, const std::string& error_prefix) {
  Database source;
  if (open_database(database, SQLITE_OPEN_READWRITE, "", source) != SQLITE_OK) {
    throw CommandError(error_prefix + source.message());
  }
  Database copy;
  if (open_database(destination, SQLITE_OPEN_READWRITE, "", copy) != SQLITE_OK) {
    throw CommandError(error_prefix + copy.message());
  }
  // The copy is a temporary file that is thrown away when anything fails: it
  // needs no journal, and the caller flushes it once.
  sqlite3_exec(copy.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
               nullptr);
  sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", source.db, "main");
  if (backup == nullptr) throw CommandError(error_prefix + copy.message());
  int code = SQLITE_OK;
  // One step copies every page inside one read transaction of the source, so
  // the copy is the database as of one commit. A writer holding the file
  // locked (outside write-ahead-log mode) makes the step busy: try again.
  for (int attempt = 0; attempt < 50; ++attempt) {
    code = sqlite3_backup_step(backup, -1);
    if (code != SQLITE_BUSY && code != SQLITE_LOCKED) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  sqlite3_backup_finish(backup);
  if (code == SQLITE_DONE) return;
  const std::string text = is_damage(code) || code == SQLITE_BUSY || code == SQLITE_LOCKED
                               ? sqlite3_errstr(code)
                               : copy.message();
  if (is_damage(code) || is_damage(sqlite3_extended_errcode(source.db))) {
    throw DamagedDatabaseError(error_prefix + text);
  }
  throw CommandError(error_prefix + text);
}

bool passes_quick_check(const std::filesystem::path& path, const std::string& error_prefix) {
  Database db;
  if (open_database(path, SQLITE_OPEN_READONLY, "immutable=1", db) != SQLITE_OK) {
    throw CommandError(error_prefix + db.message());
  }
  Statement query;
  int code = sqlite3_prepare_v2(db.db, "PRAGMA quick_check", -1, &query.statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(query.statement);
  if (code == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(query.statement, 0);
    return text != nullptr && std::string_view(reinterpret_cast<const char*>(text)) == "ok";
  }
  // A page too broken to walk ends the check itself.
  if (is_damage(code)) return false;
  throw CommandError(error_prefix + db.message());
}

void verify_database_file(const std::filesystem::path& path) {
  Database db;
  // Immutable: no locks and no side files beside a file that nothing else uses.
  if (open_database(path, SQLITE_OPEN_READONLY, "immutable=1", db) != SQLITE_OK) {
    throw CommandError(kIntegrityPrefix + db.message());
  }
  std::string result;
  try {
    result = first_value(db.db, "PRAGMA integrity_check").value_or("unknown");
    if (result == "ok") {
      for (const char* table : kCoreTables) {
        const auto count = first_value(
            db.db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", table);
        if (!count || *count == "0") {
          result = std::string("缺少核心表 ") + table;
          break;
        }
      }
    }
    if (result == "ok" && first_value(db.db, kHasPiecesSql) != "0") {
      if (first_value(db.db, kHasPiecesTableSql) == "0") {
        result = "缺少数据表 workspace_pieces";
      } else if (first_value(db.db, kCountUnreadablePartsSql) != "0") {
        result = "工作区数据的片段清单无法读取";
      } else {
        const auto missing = first_value(db.db, kCountMissingPiecesSql).value_or("0");
        if (missing != "0") result = "工作区数据缺少 " + missing + " 个片段";
      }
    }
  } catch (const CommandError& error) {
    result = error.what();
  }
  if (result != "ok") throw CommandError(kIntegrityPrefix + result);
}

bool checkpoint_database(const std::filesystem::path& database) noexcept {
  Database db;
  if (open_database(database, SQLITE_OPEN_READWRITE, "", db) != SQLITE_OK) return false;
  // A reader that holds the log back will not let go soon; the caller copes.
  sqlite3_busy_timeout(db.db, kCheckpointPatienceMs);
  // A new connection finds the log only when it first reads the file: until
  // then a checkpoint does nothing and answers that there is no log.
  if (sqlite3_exec(db.db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  int log_frames = 0;
  int done_frames = 0;
  const int code = sqlite3_wal_checkpoint_v2(db.db, "main", SQLITE_CHECKPOINT_TRUNCATE, &log_frames,
                                             &done_frames);
  if (code == SQLITE_OK) return log_frames <= 0;
  // A reader keeps the log from being emptied, not from being copied: only
  // one that reads from before the latest commits keeps them out of the file.
  return code == SQLITE_BUSY && log_frames >= 0 && done_frames == log_frames;
}

timespec database_last_write(const std::filesystem::path& database) {
  struct stat info {};
  if (::stat(database.c_str(), &info) != 0) throw CommandError(os_error_text(errno));
  timespec latest = info.st_mtim;
  auto wal = database;
  wal += "-wal";
  struct stat wal_info {};
  if (::lstat(wal.c_str(), &wal_info) == 0 && S_ISREG(wal_info.st_mode) && wal_info.st_size > 0) {
    if (written_before(latest, wal_info.st_mtim, present())) latest = wal_info.st_mtim;
  }
  return latest;
}

}  // namespace inkmeadow
