/*
 * Wraps one SQLite connection and its prepared statements so that resources are released by
 * destructors and failures surface as StoreError. Db's helpers each build a short-lived Query,
 * which prepares the SQL, binds the values in order and is then stepped; a Query must not outlive
 * its Db. Transaction sends its BEGIN and COMMIT through the same connection, so everything run on
 * that Db in between belongs to it.
 */
#include "game_server/server_db.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace game_server {

namespace {

constexpr int kBusyMilliseconds = 2000;  // another program holding the file a moment

}  // namespace

Db::Db(const std::string& path) : path_(path) {
  const int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // The message is read from the connection, so it has to be built before the close. SQLite
    // usually gives a handle even when opening fails, and that handle must be closed too.
    StoreError error = failure("cannot be opened", code);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw error;
  }
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  sqlite3_extended_result_codes(db_, 1);
}

Db::~Db() { sqlite3_close_v2(db_); }

StoreError Db::failure(std::string_view what, int code) const {
  const char* why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return StoreError(fmt::format("the store {} {}: {}", path_, what, why));
}

void Db::exec(std::string_view sql, std::initializer_list<Bound> values) {
  Query query(*this, sql, values);
  // Stepping to the end is what makes the statement run to completion.
  while (query.next()) {
  }
}

std::optional<std::int64_t> Db::integer(std::string_view sql, std::initializer_list<Bound> values) {
  Query query(*this, sql, values);
  if (!query.next() || query.isNull(0)) return std::nullopt;
  return query.integer(0);
}

std::optional<std::string> Db::text(std::string_view sql, std::initializer_list<Bound> values) {
  Query query(*this, sql, values);
  if (!query.next() || query.isNull(0)) return std::nullopt;
  return query.text(0);
}

std::int64_t Db::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

Query::Query(Db& db, std::string_view sql, std::initializer_list<Bound> values) : db_(db) {
  int code = sqlite3_prepare_v2(db.handle(), sql.data(), int(sql.size()), &statement_, nullptr);
  if (code != SQLITE_OK) throw db.failure("cannot be used", code);
  // SQLite numbers parameters from 1, so the first value in the list fills ?1.
  int index = 1;
  for (const Bound& value : values) {
    switch (value.kind()) {
      case Bound::Kind::Integer:
        code = sqlite3_bind_int64(statement_, index, value.integer());
        break;
      case Bound::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound.
        code = sqlite3_bind_text(statement_, index, value.text().data(), int(value.text().size()),
                                 SQLITE_TRANSIENT);
        break;
      case Bound::Kind::Null:
        code = sqlite3_bind_null(statement_, index);
        break;
    }
    if (code != SQLITE_OK) {
      // A constructor that throws gets no destructor call, so the statement is released here.
      sqlite3_finalize(statement_);
      throw db.failure("cannot be used", code);
    }
    ++index;
  }
}

Query::~Query() { sqlite3_finalize(statement_); }

bool Query::next() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  throw db_.failure("cannot be used", code);
}

std::int64_t Query::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Query::text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}

bool Query::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Transaction::Transaction(Db& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // Calls SQLite directly because Db::exec can throw, which a destructor must not do while another
  // exception unwinds.
  if (open_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_.exec("COMMIT");
  // Cleared only after COMMIT succeeds; if it throws, the destructor still rolls back.
  open_ = false;
}

}  // namespace game_server
