#pragma once
// Store values in SQLite's columns: int as INTEGER, float as REAL, string as TEXT and a float list
// as a BLOB of four little-endian bytes per float, so that each reads back as its own type.
#include "engine/platform/store.h"

struct sqlite3_stmt;

namespace eng::detail {

/// The value of a column, or monostate when it fits none of the store's types (out of range,
/// NULL, a blob of the wrong length).
Store::Value readValue(sqlite3_stmt* statement, int column);
/// Binds a value to a parameter; returns SQLite's result code.
int bindValue(sqlite3_stmt* statement, int index, const Store::Value& value);

}  // namespace eng::detail
