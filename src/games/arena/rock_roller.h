#pragma once
// RockRoller: sends rocks rolling through an arena from its edge, one every few seconds from GO
// until the game is over. Each rock is a copy of a template, keeps its name ("Rock__" in the
// knock-out arena, "Rock_" in run-away), faces the way it rolls and moves at a steady speed, so
// that what it hits can read its way off its forward direction; it goes when it has crossed.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

class RockRoller : public eng::Cloneable<RockRoller> {
 public:
  // Set with the scene.
  eng::Ref<GameController> GM;
  std::string endWord;                 // the game whose flag stops the rocks
  eng::Ref<eng::Object> rockTemplate;  // inactive; its copies roll
  glm::vec3 centre{0};
  float startRadius = 18;       // where rocks come from, round the centre
  float aimSpread = 4;          // how far from the centre they aim
  float speed = 9;              // units a second of game time
  glm::vec2 interval{2.5f, 5};  // seconds between rocks

  void start() override;
  void fixedUpdate() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  eng::Sequence rollRocks();
  bool stopped() const;
};

}  // namespace game
