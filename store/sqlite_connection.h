// One open SQLite connection with the bridge's settings: foreign keys on, a
// 5-second busy timeout, defensive mode, no extension loading, no ATTACH or
// DETACH, and a small cache of prepared statements.
#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace inkmeadow {

class SqliteConnection {
 public:
  using Clock = std::chrono::steady_clock;

  // Opens an existing file for reading and writing; with `read_only`, for
  // reading only, as a file that nothing changes while it is open (no locks,
  // no side files beside it). Throws SqlBridgeError.
  explicit SqliteConnection(const std::string& file, bool read_only = false);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* handle() const { return db_; }
  Clock::time_point opened_at() const { return opened_at_; }

  // A prepared statement for the first statement of `sql`, reset and with
  // its bindings cleared; `tail` receives the offset after it. Statements
  // come from the cache when one was prepared from the same text before. The
  // statement belongs to the connection: do not finalize it. Nullptr when the
  // text holds no statement (only spaces or comments). Throws SqlBridgeError.
  sqlite3_stmt* prepare(std::string_view sql, std::size_t& tail);

  // Runs every statement of `sql` without parameters, discarding rows.
  void execute_script(std::string_view sql);

  // Runs a trivial query; false when the connection no longer works.
  bool ping();

  // Creates a new database file in write-ahead-log mode, then closes it.
  static void create_file(const std::string& file);

 private:
  struct CachedStatement {
    sqlite3_stmt* statement;
    std::size_t tail;
    std::list<std::string>::iterator age;
  };

  sqlite3* db_ = nullptr;
  Clock::time_point opened_at_;
  std::unordered_map<std::string, CachedStatement> cache_;
  std::list<std::string> ages_;  // most recently used first
};

// A "file:" URI for `path`, so that SQLite's query options can follow: every
// byte but the unreserved ones and "/" is percent-encoded ("?", "#" and "%"
// included); an absolute path goes after an empty authority ("file:///a").
// `query` (without its "?") is appended when not empty.
std::string sqlite_file_uri(const std::string& path, std::string_view query);

// Steps `statement` to the end, discarding rows. Throws SqlBridgeError.
void step_to_end(sqlite3* db, sqlite3_stmt* statement);

}  // namespace inkmeadow
