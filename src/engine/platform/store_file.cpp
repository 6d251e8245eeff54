#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/detail/store_file.h"

namespace eng::detail {
namespace fs = std::filesystem;

namespace {

using Db = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close_v2(db); })>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// The files that SQLite keeps beside a database: they belong to it and move with it.
constexpr std::array<const char*, 3> kSideFiles{"-journal", "-wal", "-shm"};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

/// Why SQLite failed, as the end of a sentence a player can act on.
std::string reason(sqlite3* db, int code) {
  const int primary = code & 0xff;
  const int error = db ? sqlite3_system_errno(db) : 0;
  if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return "the disk is full";
  if (error == EROFS) return "the disk is read-only";
  if (primary == SQLITE_READONLY) return "the file or its folder is read-only";
  if (error == EACCES || error == EPERM || primary == SQLITE_PERM) return "permission denied";
  const char* what = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (error != 0) return fmt::format("{} ({})", what, std::strerror(error));
  return what;
}

enum class Verdict { Good, Damaged, Unusable };

struct Checked {
  Verdict verdict = Verdict::Good;
  Db db;
  std::string why;
  bool hasTable = true;
};

Checked failure(Db db, int code) {
  const Verdict verdict = isDamage(code) ? Verdict::Damaged : Verdict::Unusable;
  std::string why = reason(db.get(), code);
  return {verdict, nullptr, std::move(why), false};
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

/// Opens a database and checks it: a database, intact, with the table in its shape.
Checked openChecked(const fs::path& file, bool forWriting) {
  sqlite3* raw = nullptr;
  const int flags = forWriting ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  Db db(raw);  // a failed open still returns a handle to close
  if (opened != SQLITE_OK) return failure(std::move(db), opened);
  sqlite3_extended_result_codes(db.get(), 1);

  // A rollback journal with full syncs: a transaction is whole on disk or absent, even after a
  // crash or a power cut. The file is locked against other copies of the game, so no busy wait.
  if (forWriting) {
    if (const int rc = exec(db.get(), "PRAGMA journal_mode=DELETE"); rc != SQLITE_OK)
      return failure(std::move(db), rc);
  }
  if (const int rc = exec(db.get(), "PRAGMA synchronous=FULL"); rc != SQLITE_OK)
    return failure(std::move(db), rc);

  {
    sqlite3_stmt* raw_statement = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &raw_statement, nullptr);
    Statement check(raw_statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failure(std::move(db), rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) {
      std::string what = verdict ? verdict : "no answer";
      std::replace(what.begin(), what.end(), '\n', ' ');
      return {Verdict::Damaged, nullptr, "integrity check: " + what, false};
    }
  }

  Checked result{Verdict::Good, nullptr, {}, true};
  if (forWriting && !sqlite3_db_readonly(db.get(), "main")) {
    if (const int rc = exec(db.get(), kCreateTable); rc != SQLITE_OK) return failure(std::move(db), rc);
  }
  sqlite3_stmt* raw_statement = nullptr;
  const int rc = sqlite3_prepare_v2(db.get(), "SELECT key, value FROM settings", -1, &raw_statement, nullptr);
  Statement shape(raw_statement);
  if (rc != SQLITE_OK) {
    // A new file on a read-only disk has no table yet, and that is no damage.
    sqlite3_stmt* raw_count = nullptr;
    Statement count;
    if (sqlite3_prepare_v2(db.get(), "SELECT count(*) FROM sqlite_schema", -1, &raw_count, nullptr) ==
        SQLITE_OK) {
      count.reset(raw_count);
    }
    if (count && sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int(count.get(), 0) == 0) {
      result.hasTable = false;
    } else {
      return {Verdict::Damaged, nullptr,
              fmt::format("no settings table of the expected shape ({})", sqlite3_errmsg(db.get())), false};
    }
  }
  shape.reset();
  result.db = std::move(db);
  return result;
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
  const std::string base = file.string() + ".damaged-" + timeStamp();
  fs::path aside = base;
  for (int n = 2; fs::exists(aside) || fs::exists(withSuffix(aside, "-journal")); ++n) {
    aside = fmt::format("{}-{}", base, n);
  }
  std::error_code error;
  for (const char* side : kSideFiles) {
    if (fs::exists(withSuffix(file, side)))
      fs::rename(withSuffix(file, side), withSuffix(aside, side), error);
  }
  if (!error) fs::rename(file, aside, error);
  if (error) {
    throw StoreError(
        fmt::format("the save {} is damaged and cannot be moved aside: {}", file.string(), error.message()));
  }
  return aside;
}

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
      const int stepped = sqlite3_backup_step(backup, -1);
      copied = sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
    }
  }
  if (!copied) {
    spdlog::warn("could not copy the save to {}: {}", to.string(),
                 reason(target.get(), sqlite3_errcode(target.get())));
  }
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

/// Bytes of a float list in the file: four little-endian bytes per float, on any machine.
std::string floatBytes(const std::vector<float>& values) {
  std::string bytes(values.size() * 4, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto bits = std::bit_cast<std::uint32_t>(values[i]);
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<char>((bits >> (8 * b)) & 0xff);
  }
  return bytes;
}

std::vector<float> floatsFrom(const unsigned char* bytes, std::size_t size) {
  std::vector<float> values(size / 4);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    for (int b = 0; b < 4; ++b) bits |= std::uint32_t{bytes[i * 4 + b]} << (8 * b);
    values[i] = std::bit_cast<float>(bits);
  }
  return values;
}

/// The store value of a column, or monostate when it fits none of the store's types.
Store::Value valueOf(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return {};
      return static_cast<float>(value);
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      if (size % 4 != 0) return {};
      return size == 0 ? std::vector<float>{} : floatsFrom(bytes, size);
    }
    default:
      return {};
  }
}

int bind(sqlite3_stmt* statement, int index, const Store::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
  if (const float* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (const auto* floats = std::get_if<std::vector<float>>(&value)) {
    // A zero-length blob, not NULL: an empty list stays a list.
    if (floats->empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    const std::string bytes = floatBytes(*floats);
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  }
  return sqlite3_bind_null(statement, index);
}

}  // namespace

fs::path goodCopyOf(const fs::path& file) { return withSuffix(file, ".good"); }

void StoreFile::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

StoreFile::StoreFile(fs::path file) : file_(std::move(file)) {
  std::error_code error;
  // A restore cut short between moving the damaged file aside and putting the copy in its place.
  if (!fs::exists(file_) && fs::exists(restoringCopyOf(file_)))
    fs::rename(restoringCopyOf(file_), file_, error);

  Checked opened = openChecked(file_, /*forWriting=*/true);
  if (opened.verdict == Verdict::Damaged) {
    const bool restoring = prepareRestore(file_);
    const fs::path aside = moveAside(file_);
    spdlog::warn("the save {} is damaged ({}); it was moved to {}", file_.string(), opened.why,
                 aside.string());
    if (restoring) fs::rename(restoringCopyOf(file_), file_, error);
    if (restoring && !error) {
      spdlog::warn("using the last good copy of the save, {}", goodCopyOf(file_).string());
    } else {
      spdlog::warn("there is no good copy of the save {}; starting with an empty one", file_.string());
    }
    opened = openChecked(file_, /*forWriting=*/true);
  }
  if (opened.verdict != Verdict::Good) {
    throw StoreError(fmt::format("cannot use the save {}: {}", file_.string(), opened.why));
  }
  db_.reset(opened.db.release());
  schemaReady_ = opened.hasTable;
}

StoreFile::~StoreFile() = default;

std::vector<std::pair<std::string, Store::Value>> StoreFile::load() {
  std::vector<std::pair<std::string, Store::Value>> rows;
  if (!schemaReady_) return rows;
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM settings", -1, &raw, nullptr);
  Statement select(raw);
  int skipped = 0;
  while (rc == SQLITE_OK) {
    if (rc = sqlite3_step(select.get()); rc != SQLITE_ROW) break;
    rc = SQLITE_OK;
    Store::Value value = valueOf(select.get(), 1);
    if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT ||
        std::holds_alternative<std::monostate>(value)) {
      ++skipped;
      continue;
    }
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    rows.emplace_back(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0))),
                      std::move(value));
  }
  if (rc != SQLITE_DONE)
    spdlog::warn("could not read all of the save {}: {}", file_.string(), reason(db_.get(), rc));
  if (skipped > 0) {
    spdlog::warn("the save {} has {} values of no known type or out of range; they read as absent",
                 file_.string(), skipped);
  }
  return rows;
}

bool StoreFile::reopenForWriting() {
  if (::access(file_.c_str(), W_OK) != 0) return false;
  Checked again = openChecked(file_, /*forWriting=*/true);
  if (again.verdict != Verdict::Good || sqlite3_db_readonly(again.db.get(), "main") != 0) return false;
  db_.reset(again.db.release());
  schemaReady_ = again.hasTable;
  return true;
}

std::string StoreFile::write(const StoreBatch& batch) {
  auto sentence = [&](std::string_view why) {
    return fmt::format("Could not save to {}: {}.", file_.string(), why);
  };
  // Opened on a read-only disk: the disk may take writes by now.
  if (sqlite3_db_readonly(db_.get(), "main") != 0 && !reopenForWriting()) {
    return sentence(errno == EROFS ? "the disk is read-only" : "the file or its folder is read-only");
  }
  sqlite3* db = db_.get();
  auto failed = [&](int rc) {
    std::string why = reason(db, rc);
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return sentence(why);
  };
  if (!schemaReady_) {
    if (const int rc = exec(db, kCreateTable); rc != SQLITE_OK) return failed(rc);
    schemaReady_ = true;
  }
  if (const int rc = exec(db, "BEGIN IMMEDIATE"); rc != SQLITE_OK) return failed(rc);
  if (batch.clearAll) {
    if (const int rc = exec(db, "DELETE FROM settings"); rc != SQLITE_OK) return failed(rc);
  }
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &raw,
                              nullptr);
  Statement upsert(raw);
  if (rc != SQLITE_OK) return failed(rc);
  rc = sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?1", -1, &raw, nullptr);
  Statement remove(raw);
  if (rc != SQLITE_OK) return failed(rc);

  for (const auto& [key, value] : batch.changes) {
    sqlite3_stmt* statement = value ? upsert.get() : remove.get();
    sqlite3_reset(statement);
    rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK && value) rc = bind(statement, 2, *value);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) return failed(rc);
  }
  upsert.reset();
  remove.reset();
  if (rc = exec(db, "COMMIT"); rc != SQLITE_OK) return failed(rc);
  return {};
}

void StoreFile::keepGoodCopy() {
  const fs::path good = goodCopyOf(file_);
  const fs::path partial = withSuffix(good, ".tmp");
  if (!copyDatabase(db_.get(), partial)) return;
  std::error_code error;
  fs::rename(partial, good, error);
  if (error) spdlog::warn("could not keep a good copy of the save as {}: {}", good.string(), error.message());
}

void StoreFile::execute(std::string_view sql) {
  char* message = nullptr;
  const std::string text(sql);
  if (sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string what = message ? message : "unknown error";
    sqlite3_free(message);
    throw StoreError(fmt::format("{}: {}", file_.string(), what));
  }
}

}  // namespace eng::detail
