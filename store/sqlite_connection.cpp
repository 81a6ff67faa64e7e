/*
 * Opens SQLite handles with the bridge's settings, keeps a per-connection cache of up to 100
 * prepared statements that evicts the least recently used first, and runs scripts one statement at
 * a time. The constructor opens the handle, then applies flags, busy timeout and authorizer, and
 * closes the handle if any of them fails. prepare keys its cache by the full SQL text, so the same
 * text always gets the same statement back, reset, with the stored offset of its tail. The free
 * helpers build the file URI used for read-only opens and step a statement to its end.
 */
#include "store/sqlite_connection.h"

#include <sqlite3.h>

#include <cctype>

#include "store/sql_error.h"

namespace inkmeadow {

namespace {

// A locked database is retried for up to 5000 ms before a statement gives up with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;
constexpr std::size_t kStatementCacheSize = 100;

// The page runs its own statements: it may not reach other files.
int refuse_attach(void*, int action, const char*, const char*, const char*, const char*) {
  // Every other action is allowed; a denied ATTACH or DETACH makes the statement's preparation
  // fail.
  return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

void check(sqlite3* db, int code) {
  if (code != SQLITE_OK) throw SqlBridgeError::from_database(db, code);
}

void set_flag(sqlite3* db, int option, int value) {
  check(db, sqlite3_db_config(db, option, value, nullptr));
}

sqlite3* open_handle(const std::string& file, int flags) {
  sqlite3* db = nullptr;
  // SQLITE_OPEN_EXRESCODE makes this handle report extended result codes, so errors carry the
  // finer code.
  const int code = sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  if (code != SQLITE_OK) {
    // A failed open can still hand back a handle holding the message; the error is built before
    // the handle is closed because it reads from it, and with no handle only the code's text is
    // left.
    SqlBridgeError error = db != nullptr ? SqlBridgeError::from_database(db, code)
                                         : SqlBridgeError::sql(sqlite3_errstr(code));
    sqlite3_close_v2(db);
    throw error;
  }
  return db;
}

}  // namespace

// The read-only open goes through a URI because immutable=1 is a URI option, hence
// SQLITE_OPEN_URI. Neither branch passes SQLITE_OPEN_CREATE, so a missing file fails here and only
// create_file makes new ones.
SqliteConnection::SqliteConnection(const std::string& file, bool read_only)
    : db_(read_only ? open_handle(sqlite_file_uri(file, "mode=ro&immutable=1"),
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX)
                    : open_handle(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX)),
      opened_at_(Clock::now()) {
  // The constructor has not finished, so the destructor will not run if a setting fails: the catch
  // below closes the handle itself.
  try {
    set_flag(db_, SQLITE_DBCONFIG_ENABLE_FKEY, 1);
    set_flag(db_, SQLITE_DBCONFIG_DEFENSIVE, 1);
    // Turning this off refuses extension loading through both the C API and SQL's
    // load_extension().
    set_flag(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0);
    // The two-argument fts3_tokenizer() takes raw pointers from SQL.
    set_flag(db_, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0);
    check(db_, sqlite3_busy_timeout(db_, kBusyTimeoutMs));
    check(db_, sqlite3_set_authorizer(db_, refuse_attach, nullptr));
  } catch (...) {
    sqlite3_close_v2(db_);
    throw;
  }
}

SqliteConnection::~SqliteConnection() {
  // Cached statements are finalized first; otherwise sqlite3_close_v2 would keep the connection
  // alive as a zombie until they were.
  for (auto& [text, cached] : cache_) sqlite3_finalize(cached.statement);
  sqlite3_close_v2(db_);
}

sqlite3_stmt* SqliteConnection::prepare(std::string_view sql, std::size_t& tail) {
  std::string key(sql);
  if (auto found = cache_.find(key); found != cache_.end()) {
    // splice moves the list node without invalidating the iterator stored in the cache. Reset and
    // cleared bindings make a reused statement start fresh.
    ages_.splice(ages_.begin(), ages_, found->second.age);
    sqlite3_reset(found->second.statement);
    sqlite3_clear_bindings(found->second.statement);
    tail = found->second.tail;
    return found->second.statement;
  }
  sqlite3_stmt* statement = nullptr;
  const char* rest = nullptr;
  const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, &rest);
  if (code != SQLITE_OK) throw SqlBridgeError::from_database(db_, code);
  // For "SELECT 1; SELECT 2" rest points just past the semicolon, so tail is 9.
  tail = static_cast<std::size_t>(rest - sql.data());
  // Text holding only spaces or comments yields no statement, and nothing is cached for it.
  if (statement == nullptr) return nullptr;
  // Once 100 entries are held, the back of ages_, the least recently used, is finalized and
  // dropped before the new one goes in, so the cache never exceeds 100.
  if (cache_.size() >= kStatementCacheSize) {
    auto oldest = cache_.find(ages_.back());
    sqlite3_finalize(oldest->second.statement);
    cache_.erase(oldest);
    ages_.pop_back();
  }
  // The key is copied into the list before it is moved into the map.
  ages_.push_front(key);
  cache_.emplace(std::move(key), CachedStatement{statement, tail, ages_.begin()});
  return statement;
}

void SqliteConnection::execute_script(std::string_view sql) {
  std::size_t offset = 0;
  while (offset < sql.size()) {
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    // Unlike prepare, scripts bypass the cache: each statement is prepared, run and finalized in
    // turn, including when it fails.
    const int code = sqlite3_prepare_v2(db_, sql.data() + offset,
                                        static_cast<int>(sql.size() - offset), &statement, &rest);
    if (code != SQLITE_OK) throw SqlBridgeError::from_database(db_, code);
    offset = static_cast<std::size_t>(rest - sql.data());
    // An empty statement, such as a trailing ";" or a comment, produces no statement and is
    // skipped.
    if (statement == nullptr) continue;
    try {
      step_to_end(db_, statement);
    } catch (...) {
      sqlite3_finalize(statement);
      throw;
    }
    sqlite3_finalize(statement);
  }
}

bool SqliteConnection::ping() {
  try {
    std::size_t tail = 0;
    sqlite3_stmt* statement = prepare("SELECT 1", tail);
    // The reset releases the statement after one step, so a ping leaves no read open; a step error
    // simply counts as not alive.
    const bool alive = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    return alive;
  } catch (const SqlBridgeError&) {
    return false;
  }
}

void SqliteConnection::create_file(const std::string& file) {
  sqlite3* db = open_handle(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  char* message = nullptr;
  // WAL journal mode is stored in the file, so every later connection to it opens in that mode.
  const int code = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, &message);
  sqlite3_free(message);
  if (code != SQLITE_OK) {
    SqlBridgeError error = SqlBridgeError::from_database(db, code);
    sqlite3_close_v2(db);
    throw error;
  }
  sqlite3_close_v2(db);
}

std::string sqlite_file_uri(const std::string& path, std::string_view query) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // An absolute path follows an empty authority: one written with a leading
  // "//" would otherwise name its first folder as the authority, which SQLite
  // refuses.
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      // Upper nibble then lower: a space (0x20) becomes "%20", so "a b.db" gives "file:a%20b.db".
      uri.push_back(kDigits[c >> 4]);
      uri.push_back(kDigits[c & 0x0F]);
    }
  }
  if (!query.empty()) uri += "?" + std::string(query);
  return uri;
}

void step_to_end(sqlite3* db, sqlite3_stmt* statement) {
  while (true) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) continue;
    if (code == SQLITE_DONE) break;
    // The error is taken from the handle before the reset; the statement is reset on both paths so
    // it holds nothing afterwards.
    SqlBridgeError error = SqlBridgeError::from_database(db, code);
    sqlite3_reset(statement);
    throw error;
  }
  sqlite3_reset(statement);
}

}  // namespace inkmeadow
