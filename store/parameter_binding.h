// Binds the page's JSON values to a statement's parameters. Values only ever
// fill parameters: nothing bound can change the statement's text.
#pragma once

#include <cstddef>

#include "frame/command.h"

struct sqlite3;
struct sqlite3_stmt;

namespace inkmeadow {

// Visits the parameters in order: a bare "?" takes the next value (counted by
// `next_anonymous` across the statements of one call), "?N" and "$N" take
// value N (from 1). Binding stops at the first parameter past the last value;
// the rest stay NULL. Null binds NULL, a string TEXT, every number REAL, and
// booleans, arrays and objects their compact JSON text. Texts are bound in
// place: `values` must outlive the statement's run (until its bindings are
// cleared). Other parameter forms throw SqlBridgeError.
void bind_values(sqlite3* db, sqlite3_stmt* statement, const Json& values,
                 std::size_t& next_anonymous);

}  // namespace inkmeadow
