/*
 * Keeps the object count, the root list and the name and tag tables in step as objects are
 * created, renamed, moved and queued for destruction. Destroying here only marks and queues;
 * endOfFrame empties the queues later. Changes to the tree pass through hierarchyChanged, which
 * marks the scene order and update list stale, so each is rebuilt when next needed.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/detail/scene_state.h"
#include "engine/scene/sequence_runner.h"

namespace eng {

namespace {
// The looks source must not share a stream with the game's.
constexpr std::uint64_t kLooksSeedSalt = 0x6c6f6f6b73ull;
}  // namespace

Scene::Scene(Services services, std::vector<SceneEntry> table, std::uint64_t seed)
    : services_(services),
      table_(std::move(table)),
      random_(seed),
      looksRandom_(seed ^ kLooksSeedSalt),
      sequences_(std::make_unique<SequenceRunner>(clock_)),
      lookup_(std::make_unique<Index>()),
      life_(std::make_unique<Lifecycle>()) {}

// Tearing down calls no lifecycle methods: the services may already be gone. Sequence frames go
// first, since their locals may point into components.
Scene::~Scene() {
  sequences_->stopEverything();
  life_->updateList.clear();
  roots_.clear();
}

Object& Scene::create(std::string name, Object* parent) {
  auto object = std::make_shared<Object>(*this, std::move(name));
  // Taken before the pointer moves into its owner; the object itself stays put on the heap, so
  // this reference and the table's raw pointer remain good.
  Object& created = *object;
  Index::add(lookup_->byName, created.name(), &created);
  ++objectCount_;
  if (parent)
    parent->addChildInternal(std::move(object), parent->childCount());
  else
    roots_.push_back(std::move(object));
  created.propagateActive();
  hierarchyChanged();
  return created;
}

void Scene::destroy(Object& object, float delay) {
  if (object.destroying()) return;
  if (delay > 0) {
    // Not marked yet, so the object is still found and updated until due: asked at game time 10
    // with delay 2, it goes at the end of the frame that reaches 12.
    life_->delayed.push_back({object.ref(), clock_.gameTime + delay});
    return;
  }
  object.markDestroying();
  life_->toDestroy.push_back(object.ref());
  life_->listDirty = true;
}

void Scene::destroy(Component& component) {
  if (component.removed()) return;
  component.markRemoved();
  life_->toRemove.push_back(component.ref());
}

std::size_t Scene::objectCount() const { return objectCount_; }

void Scene::warn(std::string message) {
  // Taking the warnings does not empty this set, so a repeated text stays silent even afterwards.
  if (!life_->warned.insert(message).second) return;
  spdlog::warn("{}", message);
  life_->warnings.push_back(std::move(message));
}

std::vector<std::string> Scene::takeWarnings() { return std::exchange(life_->warnings, {}); }

Object* Scene::require(std::string_view name, std::string_view asker) {
  Object* found = find(name);
  if (!found) warn(fmt::format("missing object '{}' (asked by {})", name, asker));
  return found;
}

void Scene::objectRenamed(Object& object, const std::string& oldName) {
  // The object already carries its new name, so the old entry can only be reached through oldName.
  Index::remove(lookup_->byName, oldName, &object);
  Index::add(lookup_->byName, object.name(), &object);
}

void Scene::objectRetagged(Object& object, const std::string& oldTag) {
  Index::remove(lookup_->byTag, oldTag, &object);
  Index::add(lookup_->byTag, object.tag(), &object);
}

void Scene::hierarchyChanged() {
  lookup_->orderDirty = true;
  life_->listDirty = true;
  ++structureVersion_;
}

void Scene::addRoot(std::shared_ptr<Object> object, std::size_t index) {
  object->setParentPointer(nullptr);
  // An index past the end appends: with 3 roots, index 10 inserts at 3.
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())),
                std::move(object));
  hierarchyChanged();
}

std::shared_ptr<Object> Scene::detachRoot(Object& object) {
  auto found = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  if (found == roots_.end()) return nullptr;
  // Moved out before the erase, so the object lives on for as long as the caller keeps the result.
  std::shared_ptr<Object> out = std::move(*found);
  roots_.erase(found);
  hierarchyChanged();
  return out;
}

std::size_t Scene::rootIndex(const Object& object) const {
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == &object) return i;
  return roots_.size();
}

}  // namespace eng
