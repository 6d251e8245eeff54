#pragma once
// The save file: a SQLite database with one table of keys and typed values. Private to the store;
// used from one thread at a time.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/detail/store_batch.h"
#include "engine/platform/detail/store_sqlite.h"

namespace eng::detail {

class StoreFile {
 public:
  /// Opens or creates the file. One that is not a database, fails its integrity check or lacks the
  /// table's shape is moved aside as <file>.damaged-<time> (never over another file), and the copy
  /// kept at the last good open takes its place; with no such copy the store starts empty. So is
  /// one that holds no settings at all (empty, or without the table) while a good copy exists,
  /// unless `madeEmpty` says it was made empty just now. Each is one warning in the log. Where the
  /// file is missing and cannot be made (a read-only folder or disk), it opens with nothing, and
  /// every write tries again. Throws StoreError when the file cannot be used at all.
  explicit StoreFile(std::filesystem::path file, bool madeEmpty = false);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Every row whose key is text and whose value fits one of the store's types. Other rows (a
  /// damaged but readable file) are skipped with a warning, so they read as absent.
  std::vector<std::pair<std::string, Store::Value>> load();
  /// Writes the batch as one transaction: after a crash at any moment the file holds all of it or
  /// none of it. Returns "" or one sentence saying why nothing was written.
  std::string write(const StoreBatch& batch);
  /// Copies the database to <file>.good through a temporary file, so that the copy is whole or
  /// absent. Unless `evenIfLess`, a copy with more rows than the file stays: only a write of the
  /// game may make the good copy smaller. Returns false when the copy was not taken; a failure
  /// leaves the previous copy and is logged.
  bool keepGoodCopy(bool evenIfLess);
  /// Why writes cannot succeed as the file is opened (read-only), or "".
  std::string writeProblem() const;
  /// Runs SQL statements; throws StoreError on failure.
  void execute(std::string_view sql);
  const std::filesystem::path& path() const { return file_; }

 private:
  /// A connection opened read-only (the disk was) becomes a writing one if the disk now allows.
  /// Returns "" or why it cannot.
  std::string reopenForWriting();
  /// Whether the file, or while it is missing its folder, takes writes: "" or why not.
  std::string placeProblem() const;

  std::filesystem::path file_;
  Db db_;                     // none while a missing file cannot be made
  bool schemaReady_ = false;  // false while a new file on a read-only disk has no table yet
};

/// Where the copy of the last good open of `file` is kept.
std::filesystem::path goodCopyOf(const std::filesystem::path& file);

}  // namespace eng::detail
