#pragma once
// Lab wiring: a bot's walk target that hops somewhere new on the floor once the bot is near it.
#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "ragdoll/rokav_controller.h"

namespace scenes {

class TargetHopper : public eng::Cloneable<TargetHopper> {
 public:
  static constexpr float kReached = 1.5f;
  eng::Ref<game::RokavController> runner;
  float spread = 14;  // the new place is within this of the centre, on both axes

  void update() override {
    game::RokavController* bot = runner.get();
    if (!bot) return;
    const glm::vec3 here = bot->part(game::Root).position();
    const glm::vec3 target = object().position();
    if (glm::length(glm::vec2(here.x - target.x, here.z - target.z)) > kReached) return;
    eng::Random& r = scene().random();
    object().setPosition({r.range(-spread, spread), 0, r.range(-spread, spread)});
  }
};

}  // namespace scenes
