#pragma once
// The SQLite handles of the save file, and the checks a file passes before the store uses it.
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng::detail {

struct DbCloser {
  void operator()(sqlite3* db) const;
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

/// Runs SQL without rows; returns SQLite's result code.
int exec(sqlite3* db, const char* sql);
/// A prepared statement, empty on failure, with SQLite's result code in `code`.
Statement prepare(sqlite3* db, const char* sql, int& code);

/// Why SQLite failed, as the end of a sentence a player can act on ("the disk is full").
std::string reason(sqlite3* db, int code);

enum class Verdict { Good, Damaged, Unusable };

struct Checked {
  Verdict verdict = Verdict::Good;
  Db db;            // open when Good
  std::string why;  // when not Good
  bool hasTable = true;
};

/// Opens a database and checks it: a database, intact, with the settings table in its shape
/// (made if it can be). Damaged means the contents are wrong; Unusable, that the file cannot be
/// reached at all. With `needSettings`, a file without the settings table (an empty file too) is
/// damaged rather than new, and nothing is made in it. For writing, the journal is a rollback
/// journal with full syncs: a transaction is whole on disk or absent after a crash or a power cut.
Checked openChecked(const std::filesystem::path& file, bool forWriting, bool needSettings = false);

/// The rows of the settings table; 0 when it cannot be read.
long long settingsRows(sqlite3* db);

}  // namespace eng::detail
