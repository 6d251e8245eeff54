#pragma once
// Switching the menu's scene objects through their handles: an empty handle is skipped.
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace game::menu {

inline void setActive(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

/// The worn items into their browse copies: jerseys (`sira_…2`) and hats (`sira2_…2`).
void copyWornToBrowse(eng::Store& store, bool jerseys, bool hats);

}  // namespace game::menu
