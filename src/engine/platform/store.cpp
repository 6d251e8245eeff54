#include "engine/platform/store.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <unordered_map>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/detail/store_file.h"
#include "engine/platform/detail/store_lock.h"
#include "engine/platform/detail/store_writer.h"

namespace eng {

namespace {

/// Lets the map be searched with a string_view, so that a read allocates nothing.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Entry {
  Store::Value value;
  bool saved = true;
  bool onDisk = false;  // the file holds (or will, once the commits so far are written) a row for it
  bool dirty = false;   // the file needs a change at the next commit
};

template <class T>
T valueOr(const Store::Value* value) {
  if (value) {
    if (const T* held = std::get_if<T>(value)) return *held;
  }
  return T{};
}

}  // namespace

struct Store::Impl {
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> values;
  std::vector<std::string> removedFromDisk;  // rows to delete at the next commit
  bool cleared = false;
  bool anyDirty = false;
  std::optional<detail::StoreLock> lock;
  std::unique_ptr<detail::StoreWriter> writer;  // none in memory
  std::uint64_t lastTicket = 0;
  std::string unsaved;  // why a store asked to save keeps to memory

  void put(std::string_view key, Value value, bool saved) {
    auto found = values.find(key);
    if (found == values.end()) {
      found = values.emplace(std::string(key), Entry{std::move(value), saved}).first;
    } else {
      Entry& entry = found->second;
      // Games write the same values every frame; an unchanged key costs the disk nothing.
      if (entry.saved == saved && entry.value == value) return;
      entry.value = std::move(value);
      entry.saved = saved;
    }
    Entry& entry = found->second;
    if (entry.saved || entry.onDisk) entry.dirty = anyDirty = true;
  }

  /// The changes since the last call, as the file should take them. Marks the keys clean.
  detail::StoreBatch takeChanges() {
    detail::StoreBatch batch;
    batch.clearAll = std::exchange(cleared, false);
    for (std::string& key : removedFromDisk) batch.changes.insert_or_assign(std::move(key), std::nullopt);
    removedFromDisk.clear();
    if (!std::exchange(anyDirty, false)) return batch;
    for (auto& [key, entry] : values) {
      if (!entry.dirty) continue;
      if (entry.saved) {
        batch.changes.insert_or_assign(key, entry.value);
      } else if (entry.onDisk) {
        batch.changes.insert_or_assign(key, std::nullopt);
      }
      entry.onDisk = entry.saved;
      entry.dirty = false;
    }
    return batch;
  }
};

Store::Store() : impl_(std::make_unique<Impl>()) {}

Store::Store(std::filesystem::path file) : impl_(std::make_unique<Impl>()) {
  if (file.empty()) throw StoreError("the path of the save is empty");
  file = std::filesystem::absolute(file);
  std::error_code error;
  if (const auto folder = file.parent_path(); !std::filesystem::is_directory(folder, error)) {
    std::filesystem::create_directories(folder, error);
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted) {
      // Nothing can be saved here: the game goes on in memory and says so.
      impl_->unsaved = fmt::format("Could not save to {}: the folder {} cannot be made ({}).", file.string(),
                                   folder.string(), error.message());
      spdlog::warn("{}", impl_->unsaved);
      return;
    }
    if (error) {
      throw StoreError(
          fmt::format("cannot create the folder {} for the save: {}", folder.string(), error.message()));
    }
  }
  impl_->lock.emplace(file);
  auto opened = std::make_unique<detail::StoreFile>(file, impl_->lock->madeTheFile());
  // A damaged file moved aside leaves its good copy at the path: another file, to lock anew.
  impl_->lock->follow(file);
  for (auto& [key, value] : opened->load()) {
    impl_->values.insert_or_assign(std::move(key), Entry{std::move(value), true, true, false});
  }
  impl_->writer = std::make_unique<detail::StoreWriter>(std::move(opened));
}

Store::~Store() {
  if (impl_->writer && !flush()) spdlog::warn("the last changes were not saved: {}", lastError());
}

const Store::Value* Store::find(std::string_view key) const {
  const auto found = impl_->values.find(key);
  return found == impl_->values.end() ? nullptr : &found->second.value;
}

int Store::getInt(std::string_view key) const { return valueOr<int>(find(key)); }
float Store::getFloat(std::string_view key) const { return valueOr<float>(find(key)); }
std::string Store::getString(std::string_view key) const { return valueOr<std::string>(find(key)); }
std::vector<float> Store::getFloats(std::string_view key) const {
  return valueOr<std::vector<float>>(find(key));
}

void Store::setInt(std::string_view key, int value, bool saved) { impl_->put(key, value, saved); }
void Store::setFloat(std::string_view key, float value, bool saved) { impl_->put(key, value, saved); }
void Store::setString(std::string_view key, std::string value, bool saved) {
  impl_->put(key, std::move(value), saved);
}
void Store::setFloats(std::string_view key, std::vector<float> value, bool saved) {
  impl_->put(key, std::move(value), saved);
}

void Store::set(std::string_view key, Value value, bool saved) {
  if (std::holds_alternative<std::monostate>(value)) {
    remove(key);
  } else {
    impl_->put(key, std::move(value), saved);
  }
}

Store::Type Store::typeOf(std::string_view key) const {
  const Value* value = find(key);
  return value ? static_cast<Type>(value->index()) : Type::None;
}

bool Store::has(std::string_view key) const { return find(key) != nullptr; }

void Store::remove(std::string_view key) {
  const auto found = impl_->values.find(key);
  if (found == impl_->values.end()) return;
  if (found->second.onDisk) impl_->removedFromDisk.push_back(found->first);
  impl_->values.erase(found);
}

void Store::clear() {
  impl_->values.clear();
  impl_->removedFromDisk.clear();
  impl_->anyDirty = false;
  impl_->cleared = true;
}

std::vector<std::pair<std::string, Store::Value>> Store::all() const {
  std::vector<std::pair<std::string, Value>> entries;
  entries.reserve(impl_->values.size());
  for (const auto& [key, entry] : impl_->values) entries.emplace_back(key, entry.value);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

void Store::commit() {
  detail::StoreBatch batch = impl_->takeChanges();
  // Submitted even when empty: that is how a write that failed gets its next try.
  if (impl_->writer) impl_->lastTicket = impl_->writer->submit(std::move(batch));
}

bool Store::flush() {
  commit();
  if (!impl_->writer) return impl_->unsaved.empty();
  return impl_->writer->wait(impl_->lastTicket);
}

std::string Store::lastError() const { return impl_->writer ? impl_->writer->lastError() : impl_->unsaved; }

bool Store::persistent() const { return impl_->writer != nullptr; }

}  // namespace eng
