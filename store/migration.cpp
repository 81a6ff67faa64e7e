/*
 * Applies ordered SQL migrations to a SQLite database and records each one in _schema_migrations
 * with a SHA-384 checksum of its text, taken after line endings become LF. resolve_migrations
 * keeps the Up definitions and computes those checksums. migrate_database first rewrites stored
 * checksums that match a text's CRLF form, then run_migrations rejects rows marked unsuccessful,
 * recorded versions no longer resolved and changed checksums. It then applies each unrecorded
 * version in its own transaction on one leased connection.
 */
#include "store/migration.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "store/connection_pool.h"
#include "store/sql_error.h"

namespace inkmeadow {

namespace {

constexpr std::string_view kCreateBookkeeping = R"(CREATE TABLE IF NOT EXISTS _schema_migrations (
    version BIGINT PRIMARY KEY,
    description TEXT NOT NULL,
    installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    success BOOLEAN NOT NULL,
    checksum BLOB NOT NULL,
    execution_time BIGINT NOT NULL
))";

// A statement of the runner itself, finalized with the object.
class RunnerStatement {
 public:
  // Only the first statement of sql is prepared. A failed prepare throws from the constructor, so
  // the destructor never runs for it.
  RunnerStatement(sqlite3* db, std::string_view sql) : db_(db) {
    const int code =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (code != SQLITE_OK) throw SqlBridgeError::from_database(db, code);
  }
  ~RunnerStatement() { sqlite3_finalize(statement_); }
  RunnerStatement(const RunnerStatement&) = delete;
  RunnerStatement& operator=(const RunnerStatement&) = delete;

  RunnerStatement& bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
  RunnerStatement& bind_text(int index, std::string_view value) {
    check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  RunnerStatement& bind_blob(int index, std::string_view value) {
    check(sqlite3_bind_blob(statement_, index, value.data(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  // True while a row is available.
  bool step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw SqlBridgeError::from_database(db_, code);
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  // A NULL or empty blob reads as an empty string. The bytes are copied because the pointer lasts
  // only until the next step.
  std::string bytes(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data == nullptr ? std::string() : std::string(static_cast<const char*>(data), size);
  }

 private:
  void check(int code) {
    if (code != SQLITE_OK) throw SqlBridgeError::from_database(db_, code);
  }
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Inserts a CR before every LF: after normalizing, "a\nb" becomes "a\r\nb", the text a checksum
// taken over CRLF input would cover.
std::string crlf_form(std::string_view lf_text) {
  std::string out;
  out.reserve(lf_text.size() + lf_text.size() / 16);
  for (char c : lf_text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Phase 1: a checksum stored from the CRLF copy of a text becomes the checksum
// of its LF form; any other difference is left for phase 2 to report.
void repair_checksums(ConnectionPool& pool, const std::vector<ResolvedMigration>& migrations) {
  {
    // A database never migrated has no bookkeeping table, and so nothing to repair.
    auto connection = pool.acquire();
    RunnerStatement probe(connection->handle(),
                          "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = "
                          "'_schema_migrations' LIMIT 1");
    if (!probe.step()) return;
  }
  for (const auto& migration : migrations) {
    std::string stored;
    {
      auto connection = pool.acquire();
      RunnerStatement read(connection->handle(),
                           "SELECT checksum FROM _schema_migrations WHERE version = ?");
      read.bind(1, migration.version);
      if (!read.step()) continue;
      stored = read.bytes(0);
    }
    if (stored == migration.checksum) continue;
    // Only a stored checksum equal to the SHA-384 of the CRLF form is rewritten. Any other
    // mismatch stays for run_migrations to report as modified.
    if (stored != sha384(crlf_form(normalize_line_endings(migration.sql)))) continue;
    auto connection = pool.acquire();
    RunnerStatement update(
        connection->handle(),
        "UPDATE _schema_migrations SET checksum = ? WHERE version = ? AND checksum = ?");
    update.bind_blob(1, migration.checksum).bind(2, migration.version).bind_blob(3, stored);
    update.step();
    // Logged nowhere: the repair is silent by design.
  }
}

std::string inner_text(const std::exception& error) { return error.what(); }

void run_migrations(ConnectionPool& pool, const std::vector<ResolvedMigration>& migrations) {
  // One lease is held for the whole run, so BEGIN, the script, the insert and COMMIT share one
  // connection.
  std::optional<ConnectionPool::Lease> lease;
  std::vector<std::pair<std::int64_t, std::string>> applied;
  try {
    lease.emplace(pool.acquire());
    sqlite3* db = (*lease)->handle();
    (*lease)->execute_script(kCreateBookkeeping);
    RunnerStatement dirty(db,
                          "SELECT version FROM _schema_migrations WHERE success = false ORDER BY "
                          "version LIMIT 1");
    if (dirty.step()) {
      throw SqlBridgeError::migration("migration " + std::to_string(dirty.integer(0)) +
                                      " is partially applied; fix and remove row from "
                                      "`_schema_migrations` table");
    }
    RunnerStatement all(db, "SELECT version, checksum FROM _schema_migrations ORDER BY version");
    while (all.step()) applied.emplace_back(all.integer(0), all.bytes(1));
  } catch (const SqlBridgeError& error) {
    // Migration errors pass through unchanged; any other SQL failure is rewrapped with its
    // message.
    if (error.kind() == SqlErrorKind::Migration) throw;
    throw SqlBridgeError::migration("while executing migrations: " + inner_text(error));
  }
  sqlite3* db = (*lease)->handle();

  // Every recorded version must still be resolved, and this is checked before any new migration
  // runs.
  for (const auto& [version, checksum] : applied) {
    const bool known =
        std::any_of(migrations.begin(), migrations.end(),
                    [&](const ResolvedMigration& m) { return m.version == version; });
    if (!known) {
      throw SqlBridgeError::migration("migration " + std::to_string(version) +
                                      " was previously applied but is missing in the resolved "
                                      "migrations");
    }
  }

  for (const auto& migration : migrations) {
    const auto row = std::find_if(applied.begin(), applied.end(), [&](const auto& entry) {
      return entry.first == migration.version;
    });
    if (row != applied.end()) {
      // Compares raw digest bytes. A CRLF-only difference was already repaired in the first phase.
      if (row->second != migration.checksum) {
        throw SqlBridgeError::migration("migration " + std::to_string(migration.version) +
                                        " was previously applied but has been modified");
      }
      continue;
    }
    const auto started = std::chrono::steady_clock::now();
    try {
      (*lease)->execute_script("BEGIN");
    } catch (const SqlBridgeError& error) {
      throw SqlBridgeError::migration("while executing migrations: " + inner_text(error));
    }
    try {
      (*lease)->execute_script(migration.sql);
    } catch (const SqlBridgeError& error) {
      // ROLLBACK's own result is ignored, so the script's error is the one reported.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw SqlBridgeError::migration("while executing migration " +
                                      std::to_string(migration.version) + ": " + inner_text(error));
    }
    try {
      // The row goes in inside the script's transaction with execution_time -1, so the migration's
      // changes and its row commit or roll back together.
      RunnerStatement insert(
          db,
          "INSERT INTO _schema_migrations ( version, description, success, checksum, "
          "execution_time ) VALUES ( ?1, ?2, TRUE, ?3, -1 )");
      insert.bind(1, migration.version)
          .bind_text(2, migration.description)
          .bind_blob(3, migration.checksum);
      insert.step();
      (*lease)->execute_script("COMMIT");
    } catch (const SqlBridgeError& error) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw SqlBridgeError::migration("while executing migrations: " + inner_text(error));
    }
    // The time covers BEGIN through COMMIT, in nanoseconds. It is written after the commit, so a
    // failure here leaves the migration applied with -1 as its time.
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - started);
    try {
      RunnerStatement timing(
          db, "UPDATE _schema_migrations SET execution_time = ?1 WHERE version = ?2");
      timing.bind(1, elapsed.count()).bind(2, migration.version);
      timing.step();
    } catch (const SqlBridgeError& error) {
      throw SqlBridgeError::migration("while executing migrations: " + inner_text(error));
    }
  }
}

}  // namespace

// CRLF and lone CR both become LF: "a\r\nb\rc" becomes "a\nb\nc".
std::string normalize_line_endings(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

// Returns the raw 48-byte digest, not hex, which is the form stored in the checksum blob.
std::string sha384(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha384(), nullptr) != 1) {
    throw std::runtime_error("SHA-384 digest failed");
  }
  return std::string(reinterpret_cast<const char*>(digest), size);
}

// Definitions of any kind but Up are dropped. The given order is kept, and run_migrations applies
// them in that order.
std::vector<ResolvedMigration> resolve_migrations(const std::vector<MigrationDefinition>& list) {
  std::vector<ResolvedMigration> resolved;
  for (const auto& definition : list) {
    if (definition.kind != MigrationKind::Up) continue;
    std::string sql = normalize_line_endings(definition.sql);
    std::string checksum = sha384(sql);
    resolved.push_back(
        {definition.version, definition.description, std::move(sql), std::move(checksum)});
  }
  return resolved;
}

// The repair must come first, or a CRLF-only difference would be reported as a modified migration.
void migrate_database(ConnectionPool& pool, const std::vector<ResolvedMigration>& migrations) {
  repair_checksums(pool, migrations);
  run_migrations(pool, migrations);
}

}  // namespace inkmeadow
