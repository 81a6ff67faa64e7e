/*
 * Turns SQL bridge failures into error texts. The constructor runs the kind and payload through
 * error_text to make CommandError's message, and keeps both so kind() and payload() can return
 * them. from_database builds a Sql-kind error from SQLite's last report on a connection.
 */
#include "store/sql_error.h"

#include <sqlite3.h>

namespace inkmeadow {

namespace {

std::string error_text(SqlErrorKind kind, const std::string& payload) {
  switch (kind) {
    case SqlErrorKind::Sql:
    case SqlErrorKind::Migration:
      return payload;
    case SqlErrorKind::InvalidDbUrl:
      return "invalid connection url: " + payload;
    case SqlErrorKind::DatabaseNotLoaded:
      return "database " + payload + " not loaded";
    case SqlErrorKind::UnsupportedDatatype:
      return "unsupported datatype: " + payload;
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return payload;
}

}  // namespace

SqlBridgeError::SqlBridgeError(SqlErrorKind kind, std::string payload)
    : CommandError(error_text(kind, payload)), kind_(kind), payload_(std::move(payload)) {}

SqlBridgeError SqlBridgeError::from_database(sqlite3* db, int code) {
  return sql(database_error_text(db, code));
}

std::string database_error_text(sqlite3* db, int code) {
  // With no connection, the given code and SQLite's generic text for it are used.
  const int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return "error returned from database: (code: " + std::to_string(extended) + ") " +
         (message != nullptr ? message : sqlite3_errstr(code));
}

}  // namespace inkmeadow
