#pragma once
// Switching the menu's scene objects through their handles: an empty handle is skipped.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace game::menu {

inline void setActive(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

}  // namespace game::menu
