#pragma once
// The stand-in's state file: one SQLite connection, and statements whose values are always bound
// (?1, ?2, ...), never written into the SQL.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace game_server {

/// The store cannot be opened or used; the message says which file and why, for a person.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value for a statement's parameter: an integer, a text or NULL.
class Bound {
 public:
  Bound(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
  Bound(int value) : Bound(std::int64_t(value)) {}
  Bound(std::string_view value) : kind_(Kind::Text), text_(value) {}
  Bound(const std::string& value) : Bound(std::string_view(value)) {}
  Bound(const char* value) : Bound(std::string_view(value)) {}
  Bound(std::nullopt_t) : kind_(Kind::Null) {}
  Bound(std::optional<std::int64_t> value)
      : kind_(value ? Kind::Integer : Kind::Null), integer_(value.value_or(0)) {}

  enum class Kind { Integer, Text, Null };
  Kind kind() const { return kind_; }
  std::int64_t integer() const { return integer_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  std::int64_t integer_ = 0;
  std::string_view text_;
};

class Db {
 public:
  /// Opens the file, making it when missing. Throws StoreError.
  explicit Db(const std::string& path);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  /// Runs a statement that returns no rows (or whose rows do not matter).
  void exec(std::string_view sql, std::initializer_list<Bound> values = {});
  /// The first column of the first row, if there is a row and it is not NULL.
  std::optional<std::int64_t> integer(std::string_view sql, std::initializer_list<Bound> values = {});
  std::optional<std::string> text(std::string_view sql, std::initializer_list<Bound> values = {});
  /// The row id of the last row inserted on this connection.
  std::int64_t lastInsertId() const;

  sqlite3* handle() const { return db_; }
  const std::string& path() const { return path_; }
  /// A StoreError for `what` failing with SQLite's code, naming the file.
  StoreError failure(std::string_view what, int code) const;

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
};

/// A statement stepped row by row: while (query.next()) read query.integer(0) ...
class Query {
 public:
  Query(Db& db, std::string_view sql, std::initializer_list<Bound> values = {});
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  /// Steps to the next row; false when there is none. Throws StoreError on a failure.
  bool next();
  std::int64_t integer(int column) const;
  std::string text(int column) const;
  bool isNull(int column) const;

 private:
  Db& db_;
  sqlite3_stmt* statement_ = nullptr;
};

/// BEGIN IMMEDIATE now; COMMIT at commit(), ROLLBACK when left without it (a refusal or a failure
/// half way changes nothing).
class Transaction {
 public:
  explicit Transaction(Db& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Db& db_;
  bool open_ = true;
};

}  // namespace game_server
