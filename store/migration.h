// Schema migrations: their definitions, their checksums and the runner that
// brings a database up to date, with the repair of checksums that were taken
// from CRLF copies of the same texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace inkmeadow {

class ConnectionPool;

enum class MigrationKind { Up, Down };

struct MigrationDefinition {
  std::int64_t version = 0;
  std::string description;
  std::string sql;
  MigrationKind kind = MigrationKind::Up;
};

struct ResolvedMigration {
  std::int64_t version = 0;
  std::string description;
  std::string sql;       // with LF line ends only
  std::string checksum;  // 48 bytes: SHA-384 of `sql`
};

// "\r\n" and lone "\r" become "\n".
std::string normalize_line_endings(std::string_view text);

// The 48-byte SHA-384 digest of `bytes`.
std::string sha384(std::string_view bytes);

// Keeps the order, drops Down definitions, normalises and checksums the texts.
std::vector<ResolvedMigration> resolve_migrations(const std::vector<MigrationDefinition>& list);

// Repairs CRLF checksums, then applies every migration not yet applied, each in
// its own transaction, with the bookkeeping in `_schema_migrations`. Throws
// SqlBridgeError (Sql for the repair, Migration for the run).
void migrate_database(ConnectionPool& pool, const std::vector<ResolvedMigration>& migrations);

}  // namespace inkmeadow
