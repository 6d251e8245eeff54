#pragma once
// What the steal family's scene tests share: a colour's player, putting it somewhere, a named
// object of the scene, and the family's scores.
#include <array>
#include <stdexcept>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes::test {

inline game::StealController& player(MapPlay& play, game::Slot slot) {
  return *play.match().steal.Steal_C[game::index(slot)];
}

/// Puts a player's body at a point, moving at `velocity`, and lets the physics notice where it now is.
inline void placeAt(MapPlay& play, game::Slot slot, glm::vec3 at, glm::vec3 velocity, double settle = 0.1) {
  game::StealController& p = player(play, slot);
  p.m_Rigidbody->setPosition(at);
  p.m_Rigidbody->setVelocity(velocity);
  play.run(settle);
}

/// The same at rest.
inline void placeAt(MapPlay& play, game::Slot slot, glm::vec3 at, double settle = 0.1) {
  placeAt(play, slot, at, glm::vec3(0), settle);
}

inline eng::Object& named(MapPlay& play, const std::string& name) {
  eng::Object* o = play.scene().find(name);
  if (!o) throw std::runtime_error("no " + name);
  return *o;
}

inline glm::vec3 positionOf(MapPlay& play, const std::string& name) { return named(play, name).position(); }

inline const std::array<int, 4>& scores(MapPlay& play) { return play.match().older.steal_Score; }

}  // namespace scenes::test
