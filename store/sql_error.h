// The one error type of the SQL bridge. Its text is what the page receives.
#pragma once

#include <string>

#include "frame/command.h"

struct sqlite3;

namespace inkmeadow {

enum class SqlErrorKind { Sql, Migration, InvalidDbUrl, DatabaseNotLoaded, UnsupportedDatatype };

class SqlBridgeError : public CommandError {
 public:
  SqlBridgeError(SqlErrorKind kind, std::string payload);

  static SqlBridgeError sql(std::string text) { return {SqlErrorKind::Sql, std::move(text)}; }
  static SqlBridgeError migration(std::string text) {
    return {SqlErrorKind::Migration, std::move(text)};
  }
  static SqlBridgeError invalid_db_url(std::string text) {
    return {SqlErrorKind::InvalidDbUrl, std::move(text)};
  }
  static SqlBridgeError not_loaded(std::string url) {
    return {SqlErrorKind::DatabaseNotLoaded, std::move(url)};
  }
  // The error SQLite reported last on `db` for the result code `code`.
  static SqlBridgeError from_database(sqlite3* db, int code);

  SqlErrorKind kind() const { return kind_; }
  const std::string& payload() const { return payload_; }

 private:
  SqlErrorKind kind_;
  std::string payload_;
};

// "error returned from database: (code: N) message" for the last error on `db`.
std::string database_error_text(sqlite3* db, int code);

// Pool errors the page meets.
inline constexpr const char* kClosedPoolText = "attempted to acquire a connection on a closed pool";
inline constexpr const char* kPoolTimeoutText =
    "pool timed out while waiting for an open connection";

}  // namespace inkmeadow
