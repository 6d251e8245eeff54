#pragma once
// The settings store: ints, floats, strings and float lists under string keys.
// Reads and writes touch memory only. Changed keys reach disk in one transaction cut at a frame
// boundary, off the game thread; keys marked unsaved (per-frame input) never do. A crash at any
// moment leaves the file as it was at some commit. Use it from the game thread only.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

/// A typed store key: its name, its type and whether it is saved.
template <class T>
struct Key {
  std::string_view name;
  bool saved = true;
};

class Store {
 public:
  using Value = std::variant<std::monostate, int, float, std::string, std::vector<float>>;
  enum class Type { None, Int, Float, String, Floats };

  /// In memory only (playtest without --store, tests).
  Store();
  /// Opens (or creates) the file, and its folder. A damaged file, or one that holds no settings
  /// while a good copy exists, is moved aside as <file>.damaged-<time> and the last good copy
  /// (<file>.good, taken at each clean open that holds no less) is used. On a read-only folder or
  /// disk it goes on with what it could read, and lastError() says why nothing is saved. Throws StoreError
  /// with one clear sentence when the file cannot be used at all, or when another copy of the game holds it
  /// (the lock is on the file itself, whatever name it is given).
  explicit Store(std::filesystem::path file);
  /// Flushes.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Untyped access. An absent key, or one that holds another type, reads 0, 0.0, "" or {}. Writing
  // a key with saved=false keeps it off the disk (and deletes the row an earlier saved write made);
  // a later saved write makes it saved again. Setting an empty Value removes the key.
  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;
  std::vector<float> getFloats(std::string_view key) const;
  void setInt(std::string_view key, int value, bool saved = true);
  void setFloat(std::string_view key, float value, bool saved = true);
  void setString(std::string_view key, std::string value, bool saved = true);
  void setFloats(std::string_view key, std::vector<float> value, bool saved = true);
  void set(std::string_view key, Value value, bool saved = true);
  const Value* find(std::string_view key) const;
  Type typeOf(std::string_view key) const;
  bool has(std::string_view key) const;
  void remove(std::string_view key);
  void clear();
  /// Every key and value, in key order.
  std::vector<std::pair<std::string, Value>> all() const;

  // Typed access.
  int get(const Key<int>& key) const { return getInt(key.name); }
  float get(const Key<float>& key) const { return getFloat(key.name); }
  std::string get(const Key<std::string>& key) const { return getString(key.name); }
  std::vector<float> get(const Key<std::vector<float>>& key) const { return getFloats(key.name); }
  // A Key<T> only: a string literal must go to has(string_view), not here.
  template <class T>
  bool has(const Key<T>& key) const {
    return has(key.name);
  }
  void set(const Key<int>& key, int value) { setInt(key.name, value, key.saved); }
  void set(const Key<float>& key, float value) { setFloat(key.name, value, key.saved); }
  void set(const Key<std::string>& key, std::string value) {
    setString(key.name, std::move(value), key.saved);
  }
  void set(const Key<std::vector<float>>& key, std::vector<float> value) {
    setFloats(key.name, std::move(value), key.saved);
  }
  /// Saturates: a huge stored value (a damaged save) stays at the bound instead of wrapping.
  void add(const Key<int>& key, int delta) {
    const long long sum = static_cast<long long>(get(key)) + delta;
    set(key, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max())));
  }
  void add(const Key<float>& key, float delta) { set(key, get(key) + delta); }

  // Persistence.
  /// Hands the keys changed since the last call to the writer thread as one transaction.
  /// Called by the engine at frame boundaries: every second, at scene loads, focus loss and exit.
  void commit();
  /// Commits and waits until the writer has finished. Returns false if the last write failed.
  /// A failed write (a full or read-only disk) leaves the file as it was, keeps memory as it is,
  /// and is tried again, with later changes, at the next commit.
  bool flush();
  /// The last write error as one sentence, empty when the disk took everything. Set from the
  /// start when the file is opened where nothing can be written.
  std::string lastError() const;
  bool persistent() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace eng
