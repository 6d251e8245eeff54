#pragma once
// The scene's private state: look-up tables, the update list, destruction queues and loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/scene.h"

namespace eng {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Objects by name and by tag, live ones only, active or not; finding filters and orders them.
struct Scene::Index {
  using Table = std::unordered_map<std::string, std::vector<Object*>, TextHash, std::equal_to<>>;
  Table byName;
  Table byTag;
  bool orderDirty = true;  // sceneOrder numbers are stale

  static void add(Table& table, const std::string& key, Object* object) {
    if (!key.empty()) table[key].push_back(object);
  }
  /// The first findable object under `key` in scene order, or all of them in order.
  static Object* first(const Table& table, std::string_view key);
  static std::vector<Object*> all(const Table& table, std::string_view key);
  static void remove(Table& table, const std::string& key, Object* object) {
    auto found = table.find(key);
    if (found == table.end()) return;
    std::erase(found->second, object);
    if (found->second.empty()) table.erase(found);
  }
};

struct Scene::Lifecycle {
  // Components on active objects in scene order, rebuilt lazily; each call checks its state.
  std::vector<Component*> updateList;
  bool listDirty = true;
  bool building = false;  // a scene's build function is running: awake waits for the build's end
  int cloning = 0;        // a subtree copy is being made: its lifecycle waits for the copy's end

  std::vector<Ref<Object>> toDestroy;
  std::vector<Ref<Component>> toRemove;
  struct Delayed {
    Ref<Object> object;
    double due{};  // game time
  };
  std::vector<Delayed> delayed;

  std::optional<int> pendingLoad;
  std::shared_ptr<BackgroundLoad> background;
  int backgroundIndex = -1;
  std::function<void()> onUnload;

  std::unordered_set<std::string> warned;
  std::vector<std::string> warnings;
};

}  // namespace eng
