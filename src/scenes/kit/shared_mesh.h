#pragma once
// Looks that many objects repeat (hats, figures, cups) are made once and shared: every object that
// shows the same look holds the same mesh. The shelf keeps only weak hold of what it made, so a
// look goes with the last scene that shows it and is made afresh when next asked for.
#include <map>
#include <memory>
#include <utility>

#include "engine/render/mesh.h"

namespace scenes::kit {

template <typename Key>
class MeshShelf {
 public:
  /// The mesh of `key`, from `make()` (which gives an eng::Mesh) when none is held.
  template <typename Make>
  eng::MeshPtr get(const Key& key, Make&& make) {
    std::weak_ptr<const eng::Mesh>& held = made_[key];
    if (eng::MeshPtr mesh = held.lock()) return mesh;
    // Let go of what nothing holds any more, so the shelf stays as small as its looks in use.
    std::erase_if(made_, [](const auto& entry) { return entry.second.expired(); });
    eng::MeshPtr mesh = std::make_shared<const eng::Mesh>(std::forward<Make>(make)());
    made_[key] = mesh;
    return mesh;
  }

 private:
  std::map<Key, std::weak_ptr<const eng::Mesh>> made_;
};

}  // namespace scenes::kit
