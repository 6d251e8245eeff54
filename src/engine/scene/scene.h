#pragma once
// The live scene: its objects, finding them, copying and destroying them, the frame's lifecycle,
// scene loads, the clocks and the two random sources.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/services.h"

namespace eng {

class SequenceRunner;

/// One row of the scene table: a scene is a function that builds it.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

/// A background load: held at exactly 0.9 until allowed to finish.
struct BackgroundLoad {
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

class Scene {
 public:
  Scene(Services services, std::vector<SceneEntry> table, std::uint64_t seed);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Services& services() { return services_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  /// The game's random source: every outcome draws from it.
  Random& random() { return random_; }
  /// Looks and sounds draw from this one, so that drawing or muting changes no outcome.
  Random& looksRandom() { return looksRandom_; }

  // Building.
  /// A new active object at the origin, last among its siblings.
  Object& create(std::string name, Object* parent = nullptr);
  /// Copies a subtree with its components, bodies and widgets, named "<name>(Clone)". Inner
  /// references are remapped, outer ones kept, and so is the active flag. Under a parent the copy
  /// keeps the original's local transform; as a root, its world pose and scale. The copy's
  /// components are awoken (if active) before this returns.
  Object& instantiate(const Object& original, Object* parent = nullptr);
  Object& instantiate(const Object& original, glm::vec3 position, glm::quat rotation,
                      Object* parent = nullptr);
  /// Destroys at the end of the frame, or after `delay` seconds of game time. From then on the
  /// object (with its subtree) is destroying(): finding skips it and it gets no more updates.
  void destroy(Object& object, float delay = 0);
  /// Removes one component at the end of the frame (onDisable, onDestroy).
  void destroy(Component& component);

  // Finding. By name or tag sees active objects only, in scene order; a miss is nullptr.
  Object* find(std::string_view name) const;
  std::vector<Object*> findAll(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  /// "Root/Child/Grandchild" from a root; sees inactive objects too.
  Object* findPath(std::string_view path) const;
  /// find(), and a warning naming what was missed and who asked when it is not there.
  Object* require(std::string_view name, std::string_view asker);
  template <class T>
  T* findComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const;
  /// Every component of type T, inactive ones too, in scene order, as findComponents(true) gives
  /// them; the walk is kept and made again only once an object or component came, went or moved.
  template <class T>
  std::vector<T*> allComponents() const;
  std::span<const std::shared_ptr<Object>> roots() const { return roots_; }
  std::size_t objectCount() const;

  // The scene table and loads. A load takes effect after the current frame; the time scale, the
  // clocks and persistent objects survive it.
  const std::vector<SceneEntry>& table() const { return table_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  /// False for an unknown name or index (and a warning).
  bool load(std::string_view name);
  bool load(int index);
  void reload();
  /// Loads in the background; the returned state reports progress, which rises to 0.9 over three
  /// frames and holds there exactly while allowActivation is false; once allowed it completes as
  /// load() does. Null (and a warning) for an unknown index. A later load() replaces it.
  std::shared_ptr<BackgroundLoad> loadInBackground(int index);
  bool loadPending() const;
  /// Called at each load once the last scene is gone and before the next is built, for what holds
  /// on to a scene from outside it (the renderer's batches and caches), so that two scenes never
  /// take memory at once.
  void setOnUnload(std::function<void()> onUnload);

  /// A missed look-up or a broken value: logged once per distinct text, and kept until taken.
  void warn(std::string message);
  std::vector<std::string> takeWarnings();

  // Driven by the engine, in this order within a frame:
  //   applyPendingLoad();
  //   advanceClocks();
  //   for (int i = physicsStepsDue(); i > 0; --i) { fixedUpdate(); physics.step(scene); afterPhysicsStep(); }
  //   update();            // then frame waits and timed waits resume
  //   tweens.advance(...);  // game and real time
  //   lateUpdate();
  //   endOfFrame();        // end-of-frame waits, then destruction, removals and due delayed destroys
  // Components start before their first fixedUpdate, update or lateUpdate. Objects and components
  // that are being destroyed get no further calls.
  /// Builds the scene asked for by load() or a finished background load: destroys every
  /// non-persistent root (onDisable, onDestroy), clears physics and widgets, calls the unload hook
  /// (setOnUnload), then builds the new scene, runs every awake (and onEnable), then every start,
  /// in scene order.
  void applyPendingLoad();
  void advanceClocks();  // one logic frame of real and game time
  /// How many fixed steps this frame's game time allows (an accumulator; a long stall is dropped).
  int physicsStepsDue();
  void fixedUpdate();       // components' fixedUpdate, before each step
  void afterPhysicsStep();  // resumes physics-step waits; the world dispatches contacts itself
  void update();
  void lateUpdate();
  void endOfFrame();
  void notifyAppResume();
  void notifyAppQuit();

  // Bookkeeping used by Object and Component.
  SequenceRunner& sequences() { return *sequences_; }
  void objectActivated(Object& object);
  void objectDeactivated(Object& object);
  void componentAttached(Component& component);
  void objectRenamed(Object& object, const std::string& oldName);
  void objectRetagged(Object& object, const std::string& oldTag);
  /// Children or roots were added, removed or reordered.
  void hierarchyChanged();
  std::uint64_t nextCreationOrder() { return ++creationCounter_; }
  void addRoot(std::shared_ptr<Object> object, std::size_t index);
  std::shared_ptr<Object> detachRoot(Object& object);
  std::size_t rootIndex(const Object& object) const;

 private:
  struct Index;      // look-up by name and tag (detail/scene_state.h)
  struct Lifecycle;  // the update list, destruction queues, loads, warnings (detail/scene_state.h)
  class Cloner;

  void ensureOrder() const;
  void refreshUpdateList();
  template <class Call>
  void runPass(Call call);
  void destroyNow(Object& object);
  void processDestruction();
  /// Known and built; otherwise a warning.
  bool loadable(int index);
  void doLoad(int index);
  Object& copyTree(const Object& original, Object* parent, Cloner& cloner);
  Object& instantiateWith(const Object& original, Object* parent, const glm::vec3* position,
                          const glm::quat* rotation);
  void startPhase(std::span<Component* const> components);

  Services services_;
  std::vector<SceneEntry> table_;
  Clock clock_;
  Random random_;
  Random looksRandom_;
  std::string name_;
  int index_ = -1;
  std::uint64_t creationCounter_ = 0;
  std::vector<std::shared_ptr<Object>> roots_;
  std::unique_ptr<SequenceRunner> sequences_;
  std::unique_ptr<Index> lookup_;
  std::unique_ptr<Lifecycle> life_;
  double physicsAccumulator_ = 0;
  std::size_t objectCount_ = 0;
  /// Moves on whenever the tree or a component list changes; allComponents' walks are of one.
  std::uint64_t structureVersion_ = 1;
  struct KindWalk {
    std::uint64_t version = 0;
    std::vector<Component*> found;
  };
  mutable std::unordered_map<std::type_index, KindWalk> kindWalks_;
};

}  // namespace eng

namespace eng {

template <class T>
T* Scene::findComponent(bool includeInactive) const {
  for (const auto& root : roots_)
    if (T* t = root->getInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::findComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_) root->appendAllInChildren(out, includeInactive);
  return out;
}

template <class T>
std::vector<T*> Scene::allComponents() const {
  KindWalk& walk = kindWalks_[std::type_index(typeid(T))];
  if (walk.version != structureVersion_) {
    walk.found.clear();
    for (T* t : findComponents<T>(true)) walk.found.push_back(t);
    walk.version = structureVersion_;
  }
  std::vector<T*> out;
  out.reserve(walk.found.size());
  for (Component* c : walk.found) out.push_back(static_cast<T*>(c));
  return out;
}

}  // namespace eng
