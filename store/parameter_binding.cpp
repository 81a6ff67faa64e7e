/*
 * Binds a page's JSON values to the parameters of one prepared SQLite statement. bind_values walks
 * the statement's parameters in index order and works out which value each one takes. Bare
 * parameters draw from a counter the caller shares across statements, and "?N" or "$N" parameters
 * take value N. The private helper numbered parses N, and bind_one maps the JSON type onto a
 * SQLite bind call, turning any SQLite error into SqlBridgeError.
 */
#include "store/parameter_binding.h"

#include <sqlite3.h>

#include <charconv>
#include <optional>
#include <string_view>

#include "store/sql_error.h"

namespace inkmeadow {

namespace {

// The value number of "?N" or "$N", nothing for any other form.
std::optional<std::size_t> numbered(std::string_view name) {
  // "?" alone is too short to carry a number. Any other lead character, such as ':' or '@', gives
  // no number, so bind_values rejects the name.
  if (name.size() < 2 || (name[0] != '?' && name[0] != '$')) return std::nullopt;
  std::size_t number = 0;
  const auto digits = name.substr(1);
  // from_chars takes no sign or spaces, and a value too large for size_t sets an error. Either
  // case gives nothing here.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // A name with anything after the digits, such as "?12a", must not bind as 12, so the whole tail
  // must be digits.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// SQLite reports a failed bind, such as an index out of range, through its return code. That code
// is turned into the thrown error.
void bind_one(sqlite3* db, sqlite3_stmt* statement, int index, const Json& value) {
  int code = SQLITE_OK;
  if (value.is_null()) {
    code = sqlite3_bind_null(statement, index);
  } else if (value.is_string()) {
    // The page's text outlives the statement's run: SQLite reads it in place.
    const auto& text = value.get_ref<const std::string&>();
    code =
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  } else if (value.is_number()) {
    // Integers are bound as REAL too, so 3 is stored as 3.0 in an untyped column.
    code = sqlite3_bind_double(statement, index, value.get<double>());
  } else {
    // Booleans, arrays and objects land here: true binds the text "true", [1,2] binds "[1,2]". The
    // text is local, so SQLITE_TRANSIENT makes SQLite copy it before the call returns.
    const std::string text = value.dump();
    code = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }
  if (code != SQLITE_OK) throw SqlBridgeError::from_database(db, code);
}

}  // namespace

void bind_values(sqlite3* db, sqlite3_stmt* statement, const Json& values,
                 std::size_t& next_anonymous) {
  // Parameters are indexed from 1, and a statement with none gives 0, so the loop does not run.
  const int count = sqlite3_bind_parameter_count(statement);
  for (int index = 1; index <= count; ++index) {
    const char* raw_name = sqlite3_bind_parameter_name(statement, index);
    std::size_t number = 0;
    if (raw_name == nullptr) {
      // The counter is raised before the range check. Bare parameters in a later statement of the
      // same call therefore keep counting from where this one stopped. For example, with three
      // values, "?, ?" then "?" binds values 1, 2, then 3.
      number = ++next_anonymous;
    } else if (auto n = numbered(raw_name)) {
      number = *n;
      // "?0" parses but names no value, because values count from 1.
      if (number == 0) {
        throw SqlBridgeError::sql(std::string("parameter ") + raw_name +
                                  " has no value: values are numbered from 1");
      }
    } else {
      throw SqlBridgeError::sql(std::string("unsupported parameter ") + raw_name +
                                ": use ?, ?N or $N with N counted from 1");
    }
    // Binding stops here for every later parameter, even one naming a lower number. With two
    // values, "?3, ?1" leaves both unbound.
    if (number > values.size()) break;
    bind_one(db, statement, index, values[number - 1]);
  }
}

}  // namespace inkmeadow
