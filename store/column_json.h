// Result values to JSON: by each value's own storage class, never by the
// column's declared type.
#pragma once

#include <string_view>

#include "frame/command.h"

struct sqlite3_stmt;

namespace inkmeadow {

// The value of `column` in the current row of `statement`: null, an integer,
// a number (NaN and infinities give null), a string (text that is not valid
// UTF-8 gives null) or, for a BLOB, an array of its bytes.
OrderedJson column_value_to_json(sqlite3_stmt* statement, int column);

// One integer 0..255 per byte, in order.
OrderedJson blob_to_json_array(std::string_view bytes);

}  // namespace inkmeadow
