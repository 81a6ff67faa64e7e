/*
 * Turns one column of the statement's current row into JSON according to the value's storage
 * class. NULL, integers, finite doubles and valid UTF-8 text map directly, blobs become arrays of
 * byte values, and any other type code throws SqlBridgeError with that code.
 */
#include "store/column_json.h"

#include <sqlite3.h>

#include <cmath>

#include "frame/utf8.h"
#include "store/sql_error.h"

namespace inkmeadow {

OrderedJson column_value_to_json(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  switch (type) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      // JSON has no NaN or infinity, so such values come back as null.
      if (!std::isfinite(value)) return nullptr;
      return value;
    }
    case SQLITE_TEXT: {
      const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The byte count is taken after the text pointer, as SQLite asks, and sets the view's
      // length, so an embedded NUL is kept. Text that is not valid UTF-8 becomes null.
      const std::string_view text(
          data == nullptr ? "" : data,
          static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
      if (!is_valid_utf8(text)) return nullptr;
      return std::string(text);
    }
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      // An empty blob may give a null pointer. It maps to an empty view, giving [].
      return blob_to_json_array(data == nullptr ? std::string_view()
                                                : std::string_view(data, size));
    }
    default:
      throw SqlBridgeError(SqlErrorKind::UnsupportedDatatype, std::to_string(type));
  }
}

OrderedJson blob_to_json_array(std::string_view bytes) {
  OrderedJson array = OrderedJson::array();
  // Each byte is read as unsigned, so 0x00 0xff gives [0,255] and never a negative value.
  for (unsigned char byte : bytes) array.push_back(static_cast<int>(byte));
  return array;
}

}  // namespace inkmeadow
