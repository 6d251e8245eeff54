// The frame: clocks, the lifecycle calls in scene order, wait points and destruction.
#include <algorithm>
#include <cmath>

#include "engine/scene/detail/scene_state.h"
#include "engine/scene/sequence_runner.h"
#include "engine/tween/tweens.h"

namespace eng {

namespace {
// Game time sums float frame steps; 0.02 s of physics must fit in 0.02 s of frames.
constexpr double kTimeSlack = 1e-6;
// More steps than this in one frame is a stall (or a huge time scale): the rest is dropped.
constexpr int kMaxStepsPerFrame = 8;

bool callable(const Component& c) {
  return c.awoken && !c.removed() && c.enabled() && c.object().activeInHierarchy() &&
         !c.object().destroying();
}
}  // namespace

void Scene::advanceClocks() {
  clock_.realTime += Clock::kFrameTime;
  clock_.gameTime += clock_.deltaTime();
  ++clock_.frame;
}

int Scene::physicsStepsDue() {
  physicsAccumulator_ += clock_.deltaTime();
  int steps = static_cast<int>((physicsAccumulator_ + kTimeSlack) / Clock::kPhysicsStep);
  physicsAccumulator_ = std::max(0.0, physicsAccumulator_ - steps * double(Clock::kPhysicsStep));
  if (steps > kMaxStepsPerFrame) {
    steps = kMaxStepsPerFrame;
    physicsAccumulator_ = 0;
  }
  clock_.physicsAlpha = static_cast<float>(physicsAccumulator_ / Clock::kPhysicsStep);
  return steps;
}

void Scene::refreshUpdateList() {
  if (!life_->listDirty) return;
  ensureOrder();
  auto& list = life_->updateList;
  list.clear();  // keeps its capacity: a steady frame allocates nothing here
  auto collect = [&](auto& self, Object& o) -> void {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components()) list.push_back(c.get());
    for (const auto& child : o.children()) self(self, *child);
  };
  for (const auto& root : roots_) collect(collect, *root);
  life_->listDirty = false;
}

// Walks a snapshot of the list: what is added meanwhile waits for the next pass, and nothing is
// freed before the end of the frame, so the pointers hold.
template <class Call>
void Scene::runPass(Call call) {
  refreshUpdateList();
  const auto& list = life_->updateList;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component& c = *list[i];
    if (!callable(c)) continue;
    if (!c.started) {
      c.started = true;
      c.start();
      if (!callable(c)) continue;
    }
    call(c);
  }
}

void Scene::fixedUpdate() {
  runPass([](Component& c) { c.fixedUpdate(); });
}

void Scene::afterPhysicsStep() { sequences_->resumeAfterPhysicsStep(); }

void Scene::update() {
  runPass([](Component& c) { c.update(); });
  sequences_->resumeAfterUpdate();
}

void Scene::lateUpdate() {
  runPass([](Component& c) { c.lateUpdate(); });
}

void Scene::notifyAppResume() {
  refreshUpdateList();
  const auto& list = life_->updateList;
  for (auto* i : list)
    if (callable(*i) && i->started) i->onAppResume();
}

void Scene::notifyAppQuit() {
  refreshUpdateList();
  const auto& list = life_->updateList;
  for (auto* i : list)
    if (callable(*i) && i->started) i->onAppQuit();
}

void Scene::endOfFrame() {
  sequences_->resumeEndOfFrame();
  auto& delayed = life_->delayed;
  for (std::size_t i = 0; i < delayed.size();) {
    Object* o = delayed[i].object.get();
    if (o && clock_.gameTime + kTimeSlack < delayed[i].due) {
      ++i;
      continue;
    }
    delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(i));
    if (o) destroy(*o);
  }
  processDestruction();
  sequences_->purge();
}

void Scene::processDestruction() {
  // onDestroy may destroy or remove more: keep going until the queues stay empty.
  while (!life_->toDestroy.empty() || !life_->toRemove.empty()) {
    for (const Ref<Component>& ref : std::exchange(life_->toRemove, {})) {
      Component* c = ref.get();
      if (!c) continue;
      sequences_->stopAll(*c);
      if (c->enableNotified) {
        c->enableNotified = false;
        c->onDisable();
      }
      if (c->awoken) c->onDestroy();
      std::shared_ptr<Component> gone = c->object().detachComponentInternal(*c);
      life_->listDirty = true;
      ++structureVersion_;
    }
    for (const Ref<Object>& ref : std::exchange(life_->toDestroy, {}))
      if (Object* o = ref.get()) destroyNow(*o);
  }
}

void Scene::destroyNow(Object& object) {
  auto collect = [](Object& from) {
    std::vector<std::shared_ptr<Object>> subtree;  // parents first; holds them until the end
    auto walk = [&](auto& self, Object& o) -> void {
      o.markDestroying();
      subtree.push_back(o.shared_from_this());
      for (const auto& child : o.children()) self(self, *child);
    };
    walk(walk, from);
    return subtree;
  };
  // Every onDisable, then every onDestroy; by index, since a callback may add components.
  const auto called = collect(object);
  for (const auto& o : called)
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      const std::shared_ptr<Component> c = o->components()[i];
      sequences_->stopAll(*c);
      if (c->enableNotified) {
        c->enableNotified = false;
        c->onDisable();
      }
    }
  for (const auto& o : called)
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      const std::shared_ptr<Component> c = o->components()[i];
      sequences_->stopAll(*c);  // one started by onDisable or a sibling's onDestroy
      if (c->awoken) c->onDestroy();
    }
  // Walked again: a callback may have made objects below, which go too and must leave the tables.
  const auto gone = collect(object);
  for (const auto& o : gone) {
    for (const auto& c : o->components()) sequences_->stopAll(*c);
    if (services_.tweens) services_.tweens->killAll(*o);
    Index::remove(lookup_->byName, o->name(), o.get());
    Index::remove(lookup_->byTag, o->tag(), o.get());
  }
  objectCount_ -= gone.size();
  if (Object* parent = object.parent())
    parent->detachChildInternal(object);
  else
    detachRoot(object);
  hierarchyChanged();
}

void Scene::objectActivated(Object& object) {
  if (life_->building || life_->cloning > 0) return;  // the build's or the copy's end does it
  life_->listDirty = true;
  // Index, not iterator: awake may add components, which are handled as they are added.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    const std::shared_ptr<Component> c = object.components()[i];
    if (c->removed()) continue;
    if (!c->awoken) {
      c->awoken = true;
      c->awake();
    }
    if (c->enabled() && !c->enableNotified && object.activeInHierarchy()) {
      c->enableNotified = true;
      c->onEnable();
    }
  }
}

void Scene::objectDeactivated(Object& object) {
  life_->listDirty = true;
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    const std::shared_ptr<Component> c = object.components()[i];
    sequences_->stopAll(*c);
    if (c->enableNotified) {
      c->enableNotified = false;
      c->onDisable();
    }
  }
}

void Scene::componentAttached(Component& component) {
  life_->listDirty = true;
  ++structureVersion_;
  if (life_->building || life_->cloning > 0 || !component.object().activeInHierarchy()) return;
  component.awoken = true;
  component.awake();
  if (component.enabled() && !component.enableNotified && component.object().activeInHierarchy() &&
      !component.removed()) {
    component.enableNotified = true;
    component.onEnable();
  }
}

}  // namespace eng
