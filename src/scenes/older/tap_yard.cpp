#include "scenes/older/tap_yard.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "match/camera_controller.h"
#include "match/game_controller.h"

namespace scenes::older {
namespace {

/// Keeps the camera's anchor level with the middle of the field, so that the one behind stays
/// in the picture as long as the one in front.
class FieldCamera : public eng::Cloneable<FieldCamera> {
 public:
  std::array<eng::Ref<eng::Object>, 4> runners{};
  float from = 0, to = 0, lead = 0;
  void lateUpdate() override {
    float sum = 0;
    int count = 0;
    for (const eng::Ref<eng::Object>& r : runners)
      if (const eng::Object* runner = r.get(); runner && runner->activeInHierarchy()) {
        sum += runner->position().x;
        ++count;
      }
    if (count == 0) return;
    const glm::vec3 at = object().position();
    object().setPosition({std::clamp(sum / float(count) + lead, to, from), at.y, at.z});
  }
  void remapRefs(const eng::CloneMap& map) override {
    for (auto& r : runners) map.remap(r);
  }
};

}  // namespace

TapYard buildTapYard(eng::Scene& scene, YardRecipe recipe, float press, float grip) {
  recipe.objectName = "PushCars";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::PushCarsController>();
  };
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.buttonText = "tap.button";
  TapYard tap{buildYard(scene, recipe)};
  game::GameController& match = *tap.yard.parts.match;
  for (std::size_t i = 0; i < 4; ++i) {
    auto& p = dynamic_cast<game::PushCarsController&>(*tap.yard.players[i]);
    p.SumoForwardSpeed = press;
    p.pm = grip;
    // Each keeps to its lane (or its end of the rope) and faces the way it started.
    if (eng::RigidBody* body = p.m_Rigidbody.get())
      body->setFreeze(eng::kFreezeRotation | eng::kFreezePositionZ);
    tap.players[i] = &p;
  }
  auto& tally = match.object().add<game::TapContestTally>();
  tally.GM = match.object().getRef<game::GameController>();
  tally.labels = match.round.sumoScoreUIObects;
  tap.tally = &tally;
  tap.yard.referee->scores = &tally.scores;
  return tap;
}

void followTheField(eng::Scene& scene, const std::array<eng::Ref<eng::Object>, 4>& runners, float from,
                    float to, float lead) {
  eng::Object* anchor = scene.find("cameraAnchor");
  if (!anchor) return;
  auto& follow = anchor->add<FieldCamera>();
  follow.runners = runners;
  follow.from = from;
  follow.to = to;
  follow.lead = lead;
}

}  // namespace scenes::older
