/*
 * Wraps SQLite handles in owning pointers and decides whether a database file can be used.
 * openChecked() opens the file, runs the integrity check, and probes the settings table, and its
 * verdict steers the caller: Damaged means that the content is bad, Unusable that the file could
 * not be opened or used for another reason. Result codes travel through int references, and
 * reason() turns them into words while the connection is still open.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/detail/store_sqlite.h"

namespace eng::detail {

namespace {

bool isDamage(int code) {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB, 267, gives 267 &
  // 0xff = 11, which is SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Checked failure(const Db& db, int code) {
  // The text is built now because the caller's handle, which holds the message, closes when
  // openChecked() returns. The verdict carries no handle, so the file can be renamed afterwards.
  return {isDamage(code) ? Verdict::Damaged : Verdict::Unusable, nullptr, reason(db.get(), code), false};
}

Checked damaged(std::string why) { return {Verdict::Damaged, nullptr, std::move(why), false}; }

/// The first line of the integrity check, "ok" for a sound file.
std::string integrity(sqlite3* db, int& code) {
  Statement check = prepare(db, "PRAGMA integrity_check", code);
  if (code == SQLITE_OK) code = sqlite3_step(check.get());
  // On failure code keeps the step's result, and the caller must test it before reading the text.
  // A step without a row is a failure as well.
  if (code != SQLITE_ROW) return {};
  code = SQLITE_OK;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  std::string verdict = text ? text : "no answer";
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  return verdict;
}

bool hasSettingsTable(sqlite3* db) {
  int code = SQLITE_OK;
  Statement find =
      prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", code);
  return code == SQLITE_OK && sqlite3_step(find.get()) == SQLITE_ROW;
}

// True when the schema has no entries at all; a failed query gives false, so an unreadable file
// does not pass for a new one.
bool isEmptyDatabase(sqlite3* db) {
  int code = SQLITE_OK;
  Statement count = prepare(db, "SELECT count(*) FROM sqlite_schema", code);
  return code == SQLITE_OK && sqlite3_step(count.get()) == SQLITE_ROW &&
         sqlite3_column_int(count.get(), 0) == 0;
}

}  // namespace

// close_v2 accepts a connection that still has open statements and frees it after the last one is
// finalized.
void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Overwrites code in each case. On an error SQLite leaves the statement null, and the returned
// pointer then has nothing to finalize.
Statement prepare(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

std::string reason(sqlite3* db, int code) {
  const int primary = code & 0xff;
  const int error = db ? sqlite3_system_errno(db) : 0;
  // The order matters: the system's errno names the cause more exactly than SQLite's code, so a
  // general I/O error with ENOSPC reads as a full disk, and EROFS is told apart from a read-only
  // file.
  if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return "the disk is full";
  if (error == EROFS) return "the disk is read-only";
  if (primary == SQLITE_READONLY) return "the file or its folder is read-only";
  if (error == EACCES || error == EPERM || primary == SQLITE_PERM) return "permission denied";
  const char* what = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (error != 0) return fmt::format("{} ({})", what, std::strerror(error));
  return what;
}

// A failed query also gives 0, so callers cannot tell it from an empty table.
long long settingsRows(sqlite3* db) {
  int code = SQLITE_OK;
  Statement count = prepare(db, "SELECT count(*) FROM settings", code);
  return code == SQLITE_OK && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0)
                                                                      : 0;
}

Checked openChecked(const std::filesystem::path& file, bool forWriting, bool needSettings) {
  sqlite3* raw = nullptr;
  const int flags = forWriting ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  int code = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  Db db(raw);  // a failed open still returns a handle to close
  if (code != SQLITE_OK) return failure(db, code);
  sqlite3_extended_result_codes(db.get(), 1);

  // The file is locked against other copies of the game, so there is no busy wait either.
  if (forWriting && (code = exec(db.get(), "PRAGMA journal_mode=DELETE")) != SQLITE_OK) {
    return failure(db, code);
  }
  if ((code = exec(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK) return failure(db, code);

  const std::string verdict = integrity(db.get(), code);
  if (code != SQLITE_OK) return failure(db, code);
  if (verdict != "ok") return damaged("integrity check: " + verdict);
  // The integrity check passes an empty file, as that is a valid database with no tables. This
  // test catches it when settings are expected; a table without rows is enough.
  if (needSettings && !hasSettingsTable(db.get())) return damaged("it holds no settings");

  // Opened for writing on a read-only disk, SQLite falls back to reading.
  const bool writable = forWriting && sqlite3_db_readonly(db.get(), "main") == 0;
  if (writable && (code = exec(db.get(), kCreateTable)) != SQLITE_OK) return failure(db, code);
  // Compiling the query is the whole test, and the statement is finalized at once. It fails when
  // the table or one of the two columns is missing.
  prepare(db.get(), "SELECT key, value FROM settings", code);
  bool hasTable = true;
  if (code != SQLITE_OK) {
    // A new file on a read-only disk has no table yet, and that is no damage.
    if (!isEmptyDatabase(db.get())) {
      return damaged(fmt::format("no settings table of the expected shape ({})", sqlite3_errmsg(db.get())));
    }
    hasTable = false;
  }
  return {Verdict::Good, std::move(db), {}, hasTable};
}

}  // namespace eng::detail
