#pragma once
// What one commit hands to the store's writer: new values of saved keys and rows to delete.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/store.h"

namespace eng::detail {

struct StoreBatch {
  /// Every row goes before the changes are applied (Store::clear).
  bool clearAll = false;
  /// A value to write, or nullopt to delete the row. A later change of a key replaces an earlier one.
  std::map<std::string, std::optional<Store::Value>, std::less<>> changes;

  bool empty() const { return !clearAll && changes.empty(); }

  /// Folds a later batch into this one: writing the result leaves the file as writing both in turn
  /// would. Keeps a backlog bounded by the number of keys however many commits fail.
  void absorb(StoreBatch later) {
    if (later.clearAll) {
      *this = std::move(later);
      return;
    }
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
  }
};

}  // namespace eng::detail
