// Scene loads: deferred to the start of the next frame, then build, every awake, every start.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/detail/scene_state.h"
#include "engine/ui/ui.h"

namespace eng {

namespace {
// A background load reports this until it may finish, as the loading screens expect.
constexpr float kHeldProgress = 0.9f;
constexpr float kProgressPerFrame = 0.3f;
}  // namespace

bool Scene::load(std::string_view name) {
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (table_[i].name == name) return load(static_cast<int>(i));
  warn(fmt::format("unknown scene '{}'", name));
  return false;
}

bool Scene::loadable(int index) {
  if (index < 0 || index >= static_cast<int>(table_.size())) {
    warn(fmt::format("unknown scene index {}", index));
    return false;
  }
  if (!table_[static_cast<std::size_t>(index)].build) {
    warn(fmt::format("scene '{}' is not built yet", table_[static_cast<std::size_t>(index)].name));
    return false;
  }
  return true;
}

bool Scene::load(int index) {
  if (!loadable(index)) return false;
  life_->pendingLoad = index;
  life_->background.reset();
  return true;
}

void Scene::reload() {
  if (index_ < 0) {
    warn("reload before any scene was loaded");
    return;
  }
  load(index_);
}

std::shared_ptr<BackgroundLoad> Scene::loadInBackground(int index) {
  if (!loadable(index)) return nullptr;
  life_->pendingLoad.reset();
  life_->background = std::make_shared<BackgroundLoad>();
  life_->backgroundIndex = index;
  return life_->background;
}

bool Scene::loadPending() const { return life_->pendingLoad.has_value() || life_->background != nullptr; }

void Scene::setOnUnload(std::function<void()> onUnload) { life_->onUnload = std::move(onUnload); }

void Scene::applyPendingLoad() {
  if (auto background = life_->background) {
    background->progress = std::min(kHeldProgress, background->progress + kProgressPerFrame);
    if (background->progress < kHeldProgress || !background->allowActivation) return;
    life_->background.reset();
    doLoad(life_->backgroundIndex);
    background->progress = 1;
    background->done = true;
    return;
  }
  if (const auto index = life_->pendingLoad) {
    life_->pendingLoad.reset();
    doLoad(*index);
  }
}

void Scene::doLoad(int index) {
  // The old scene goes as if destroyed at the end of a frame; persistent roots stay.
  processDestruction();
  std::vector<Ref<Object>> doomed;
  for (const auto& root : roots_)
    if (!root->persistent()) doomed.push_back(root->ref());
  for (const Ref<Object>& root : doomed)
    if (Object* o = root.get()) destroyNow(*o);
  if (services_.physics) services_.physics->clear();
  if (services_.ui) services_.ui->clear();
  if (life_->onUnload) life_->onUnload();

  name_ = table_[static_cast<std::size_t>(index)].name;
  index_ = index;
  life_->building = true;
  if (table_[static_cast<std::size_t>(index)].build) table_[static_cast<std::size_t>(index)].build(*this);
  life_->building = false;

  // Every awake (with onEnable), then every start, in scene order. Components added meanwhile are
  // handled as they are added, and start before their first update.
  refreshUpdateList();
  std::vector<Component*> built = life_->updateList;
  for (Component* c : built) {
    if (c->removed() || c->awoken || !c->object().activeInHierarchy()) continue;
    c->awoken = true;
    c->awake();
    if (c->enabled() && !c->enableNotified && c->object().activeInHierarchy()) {
      c->enableNotified = true;
      c->onEnable();
    }
  }
  startPhase(built);
}

void Scene::startPhase(std::span<Component* const> components) {
  for (Component* c : components) {
    if (c->started || !c->awoken || !c->activeAndEnabled() || c->object().destroying()) continue;
    c->started = true;
    c->start();
  }
}

}  // namespace eng
