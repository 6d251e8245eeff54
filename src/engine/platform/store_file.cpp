/*
 * Keeps the settings in an SQLite file and recovers them after damage. Opening checks the file
 * first; a damaged one is renamed, and a sound good copy takes its place if there is one. After
 * that load() turns rows into values, and write() applies a batch in one transaction, returning a
 * sentence when the disk refuses. keepGoodCopy() renews the copy that a later open can fall back
 * on. The methods share db_, which may be empty or read-only, and schemaReady_, which says that
 * the settings table can be queried; write() tries to put both right before it touches a row.
 */
#include "engine/platform/detail/store_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/detail/store_sqlite.h"
#include "engine/platform/detail/store_values.h"

namespace eng::detail {
namespace fs = std::filesystem;

namespace {

// The files that SQLite keeps beside a database: they belong to it and move with it.
constexpr std::array<const char*, 3> kSideFiles{"-journal", "-wal", "-shm"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

std::string timeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(text.data(), length);
}

/// Renames `file` and its side files to <file>.damaged-<time>, picking a name that no file has.
/// The side files go first: a journal left beside a missing database would be played into the
/// next file of that name.
fs::path moveAside(const fs::path& file) {
  // Two moves within the same second get the same stamp, so the second takes the suffix -2 and the
  // next -3. A name with a journal beside it counts as taken too, since that journal would attach
  // itself to the moved database.
  const std::string base = file.string() + ".damaged-" + timeStamp();
  fs::path aside = base;
  for (int n = 2; fs::exists(aside) || fs::exists(withSuffix(aside, "-journal")); ++n) {
    aside = fmt::format("{}-{}", base, n);
  }
  std::error_code error;
  for (const char* side : kSideFiles) {
    // Once a side file fails to move, the loop ends and the database keeps its name, so the caller
    // gets the exception with the main file still in place.
    if (error) break;
    if (fs::exists(withSuffix(file, side))) {
      fs::rename(withSuffix(file, side), withSuffix(aside, side), error);
    }
  }
  if (!error) fs::rename(file, aside, error);
  if (error) {
    throw StoreError(
        fmt::format("the save {} is damaged and cannot be moved aside: {}", file.string(), error.message()));
  }
  return aside;
}

// Copies page by page through SQLite's backup interface into a file made from scratch. The
// target's old journal goes as well, or SQLite could roll it into the new copy.
bool copyDatabase(sqlite3* from, const fs::path& to) {
  std::error_code ignored;
  fs::remove(to, ignored);
  fs::remove(withSuffix(to, "-journal"), ignored);
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(to.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db target(raw);
  bool copied = false;
  if (opened == SQLITE_OK && exec(target.get(), "PRAGMA synchronous=FULL") == SQLITE_OK) {
    if (sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", from, "main")) {
      // -1 copies all pages in one step. Both results count: finish can return SQLITE_OK after a
      // step that stopped early on a lock, and only SQLITE_DONE means that the last page was
      // copied.
      const int stepped = sqlite3_backup_step(backup, -1);
      copied = sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
    }
  }
  if (!copied) {
    spdlog::warn("could not copy the save to {}: {}", to.string(),
                 reason(target.get(), sqlite3_errcode(target.get())));
  }
  // Closes the target before a failed copy is deleted, and before the caller renames a finished
  // one.
  target.reset();
  if (!copied) fs::remove(to, ignored);
  return copied;
}

fs::path restoringCopyOf(const fs::path& file) { return withSuffix(file, ".restoring"); }

/// Copies the good copy, if it is sound, to <file>.restoring, ready to take the damaged file's place.
bool prepareRestore(const fs::path& file) {
  const fs::path good = goodCopyOf(file);
  if (!fs::exists(good)) return false;
  Checked copy = openChecked(good, /*forWriting=*/false);
  if (copy.verdict != Verdict::Good) {
    spdlog::warn("the good copy {} is damaged too ({})", good.string(), copy.why);
    // The handle is closed before its file is renamed. A failed move is only logged here, because
    // the damaged save itself still has to be dealt with.
    copy.db.reset();
    try {
      spdlog::warn("moved it to {}", moveAside(good).string());
    } catch (const StoreError& error) {
      spdlog::warn("{}", error.what());
    }
    return false;
  }
  return copyDatabase(copy.db.get(), restoringCopyOf(file));
}

}  // namespace

fs::path goodCopyOf(const fs::path& file) { return withSuffix(file, ".good"); }

// Opens in this order: finish an interrupted restore, check the file, replace it if damaged, then
// accept the result. With madeEmpty the file counts as missing, so a waiting .restoring copy is
// renamed over it.
StoreFile::StoreFile(fs::path file, bool madeEmpty) : file_(std::move(file)) {
  std::error_code error;
  // A restore cut short between moving the damaged file aside and putting the copy in its place.
  if ((madeEmpty || !fs::exists(file_)) && fs::exists(restoringCopyOf(file_))) {
    fs::rename(restoringCopyOf(file_), file_, error);
    madeEmpty = false;
  }

  // A file emptied by accident would otherwise pass for a new player, and the copy at this open
  // would then wipe the good one too.
  const bool needSettings = !madeEmpty && fs::exists(file_) && fs::exists(goodCopyOf(file_));
  Checked opened = openChecked(file_, /*forWriting=*/true, needSettings);
  if (opened.verdict == Verdict::Damaged) {
    // The copy is complete under its own name before the damaged file moves. If the process ends
    // between the two renames, the next open finds no save but a .restoring file, and the rename
    // at the top of this constructor finishes the job.
    const bool restoring = prepareRestore(file_);
    const fs::path aside = moveAside(file_);
    if (restoring) fs::rename(restoringCopyOf(file_), file_, error);
    if (restoring && !error) {
      spdlog::warn("the save {} is damaged ({}); it was moved to {} and the last good copy, {}, is used",
                   file_.string(), opened.why, aside.string(), goodCopyOf(file_).string());
    } else {
      spdlog::warn(
          "the save {} is damaged ({}); it was moved to {}, and with no good copy the game starts anew",
          file_.string(), opened.why, aside.string());
    }
    // Without a restored copy no file has this name now, and opening for writing creates a new
    // one.
    opened = openChecked(file_, /*forWriting=*/true);
  }
  if (opened.verdict == Verdict::Unusable && !fs::exists(file_)) {
    if (std::string why = placeProblem(); !why.empty()) {
      spdlog::warn("the save {} cannot be made ({}); progress will not be kept", file_.string(), why);
      // db_ stays empty here and the object remains usable: write() tries to open the file again
      // for each batch.
      return;
    }
  }
  if (opened.verdict != Verdict::Good) {
    throw StoreError(fmt::format("cannot use the save {}: {}", file_.string(), opened.why));
  }
  db_ = std::move(opened.db);
  schemaReady_ = opened.hasTable;
}

StoreFile::~StoreFile() = default;

// Returns what could be read, even when the reading stops halfway. An absent table gives an empty
// list; a row with a key that is not text, or a value that readValue() refuses, is counted and
// left out.
std::vector<std::pair<std::string, Store::Value>> StoreFile::load() {
  std::vector<std::pair<std::string, Store::Value>> rows;
  if (!schemaReady_) return rows;
  int rc = SQLITE_OK;
  Statement select = prepare(db_.get(), "SELECT key, value FROM settings", rc);
  int skipped = 0;
  while (rc == SQLITE_OK) {
    // The loop ends with the step's code still in rc, so SQLITE_DONE marks a full read and any
    // other code an error. A failed prepare skips the loop and gets the same warning.
    if (rc = sqlite3_step(select.get()); rc != SQLITE_ROW) break;
    rc = SQLITE_OK;
    Store::Value value = readValue(select.get(), 1);
    if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT ||
        std::holds_alternative<std::monostate>(value)) {
      ++skipped;
      continue;
    }
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    rows.emplace_back(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0))),
                      std::move(value));
  }
  if (rc != SQLITE_DONE) {
    spdlog::warn("could not read all of the save {}: {}", file_.string(), reason(db_.get(), rc));
  }
  if (skipped > 0) {
    spdlog::warn("the save {} has {} values of no known type or out of range; they read as absent",
                 file_.string(), skipped);
  }
  return rows;
}

std::string StoreFile::placeProblem() const {
  // A missing file is made in its folder: then the folder is what must take writes.
  const bool missing = !fs::exists(file_);
  if (::access((missing ? file_.parent_path() : file_).c_str(), W_OK) == 0) return {};
  if (errno == EROFS) return "the disk is read-only";
  return missing ? "the folder is read-only" : "the file or its folder is read-only";
}

std::string StoreFile::writeProblem() const {
  if (db_ && sqlite3_db_readonly(db_.get(), "main") == 0) return {};
  std::string why = placeProblem();
  // Opened for reading while the disk refused; it may take writes by now, at the next reopen.
  if (why.empty() && db_) why = "the file or its folder is read-only";
  return why;
}

// Replaces db_ only after the new handle has proved writable, so a failed attempt leaves a
// read-only handle in use. The extra read-only test is needed because SQLite may open for reading
// although writing was asked for.
std::string StoreFile::reopenForWriting() {
  if (std::string why = placeProblem(); !why.empty()) return why;
  Checked again = openChecked(file_, /*forWriting=*/true);
  if (again.verdict != Verdict::Good) return again.why;
  if (sqlite3_db_readonly(again.db.get(), "main") != 0) return "the file or its folder is read-only";
  db_ = std::move(again.db);
  schemaReady_ = again.hasTable;
  return {};
}

// Returns an empty string on success, otherwise one sentence for the player. The changes and the
// clearing share one transaction, so a failure leaves the rows as they were.
std::string StoreFile::write(const StoreBatch& batch) {
  auto sentence = [&](std::string_view why) {
    return fmt::format("Could not save to {}: {}.", file_.string(), why);
  };
  // Opened on a read-only disk, or not at all: the disk may take writes by now.
  if (!db_ || sqlite3_db_readonly(db_.get(), "main") != 0) {
    if (std::string why = reopenForWriting(); !why.empty()) return sentence(why);
  }
  sqlite3* db = db_.get();
  auto failed = [&](int rc) {
    // The reason is taken before ROLLBACK, which would overwrite the connection's last error.
    // SQLite ends the transaction itself after some errors; autocommit is then on again and there
    // is nothing to roll back.
    std::string why = reason(db, rc);
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return sentence(why);
  };
  if (!schemaReady_) {
    if (const int rc = exec(db, kCreateTable); rc != SQLITE_OK) return failed(rc);
    schemaReady_ = true;
  }
  // IMMEDIATE takes the write lock now, so a refusal comes before any row is changed.
  if (const int rc = exec(db, "BEGIN IMMEDIATE"); rc != SQLITE_OK) return failed(rc);
  // Clearing comes before the changes, so keys in the same batch survive it: clearAll with one
  // value set leaves exactly one row.
  if (batch.clearAll) {
    if (const int rc = exec(db, "DELETE FROM settings"); rc != SQLITE_OK) return failed(rc);
  }
  int rc = SQLITE_OK;
  Statement upsert = prepare(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", rc);
  if (rc != SQLITE_OK) return failed(rc);
  Statement remove = prepare(db, "DELETE FROM settings WHERE key = ?1", rc);
  if (rc != SQLITE_OK) return failed(rc);

  for (const auto& [key, value] : batch.changes) {
    sqlite3_stmt* statement = value ? upsert.get() : remove.get();
    sqlite3_reset(statement);
    // SQLITE_STATIC lets SQLite use the key's bytes without copying them; the batch outlives both
    // statements.
    rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK && value) rc = bindValue(statement, 2, *value);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    // A failed bind ends here too, since it skips the step and its code is not SQLITE_DONE.
    if (rc != SQLITE_DONE) return failed(rc);
  }
  upsert.reset();
  remove.reset();
  if (rc = exec(db, "COMMIT"); rc != SQLITE_OK) return failed(rc);
  return {};
}

// Unless evenIfLess is set, a copy with more rows is kept: with 40 rows in the copy and 12 in the
// save, this returns false. An unsound copy counts as 0 rows and is replaced.
bool StoreFile::keepGoodCopy(bool evenIfLess) {
  if (!db_ || !schemaReady_) return false;
  const fs::path good = goodCopyOf(file_);
  if (!evenIfLess && fs::exists(good)) {
    Checked kept = openChecked(good, /*forWriting=*/false);
    const long long keptRows = kept.verdict == Verdict::Good ? settingsRows(kept.db.get()) : 0;
    if (keptRows > settingsRows(db_.get())) {
      spdlog::info("the good copy {} holds more than the save; it stays until the game writes",
                   good.string());
      return false;
    }
  }
  // The copy is built under another name and renamed when complete, so a failure while copying
  // leaves the previous good copy untouched.
  const fs::path partial = withSuffix(good, ".tmp");
  if (!copyDatabase(db_.get(), partial)) return false;
  std::error_code error;
  fs::rename(partial, good, error);
  if (error) spdlog::warn("could not keep a good copy of the save as {}: {}", good.string(), error.message());
  return !error;
}

void StoreFile::execute(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  const std::string text(sql);
  if (sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string what = message ? message : "unknown error";
    sqlite3_free(message);
    throw StoreError(fmt::format("{}: {}", file_.string(), what));
  }
}

}  // namespace eng::detail
