/*
 * Looks through the object's components for the hub; the first match wins.
 */
#include "common/menu_host.h"

namespace game {

MenuHost* menuHostOn(const eng::Object& object) {
  for (const auto& c : object.components())
    if (auto* host = dynamic_cast<MenuHost*>(c.get())) return host;
  return nullptr;
}

}  // namespace game
