/*
 * Builds what the tap contests share on top of the arena yard: four button-driven figures, a tally
 * that the referee scores by, lane floor and walls, and a camera anchor that follows the field. A
 * lane race takes its recipe from laneRace, passes it through buildTapYard, and then calls
 * raceDownTheLanes, which needs the tally and looks for the camera anchor by name. Lanes run
 * toward -x, so an end has a smaller x than its start, and the camera limits rely on that order.
 */
#include "scenes/older/tap_yard.h"

#include <algorithm>

#include "engine/physics/collider.h"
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
    // With no active runner the anchor stays where it is, which also avoids dividing by zero.
    if (count == 0) return;
    const glm::vec3 at = object().position();
    // std::clamp needs `to` <= `from`. With from 2, to -108 and lead -2, a mean x of 4 gives 2,
    // and a mean of -110 gives -112, held at -108.
    object().setPosition({std::clamp(sum / float(count) + lead, to, from), at.y, at.z});
  }
  void remapRefs(const eng::CloneMap& map) override {
    for (auto& r : runners) map.remap(r);
  }
};

}  // namespace

TapYard buildTapYard(eng::Scene& scene, YardRecipe recipe, float press, float grip) {
  // These fields replace whatever the caller's recipe held; the casts below depend on this
  // controller type.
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
  // The referee keeps a pointer into the tally, so the tally must live as long as the referee
  // reads scores.
  tap.yard.referee->scores = &tally.scores;
  return tap;
}

void buildLaneBounds(eng::Scene& scene, const Lanes& lanes) {
  constexpr float kWallHeight = 2.4f, kWallThickness = 1;
  const float length = lanes.startX - lanes.endX, mid = (lanes.startX + lanes.endX) / 2;
  eng::Object& ground = scene.create("Ground");
  ground.setStatic(true);
  ground.setPosition({mid, -0.5f, lanes.centreZ});
  ground.add<eng::BoxCollider>(glm::vec3(length + 40, 1, 2 * lanes.halfWidth + 40))
      .setFriction(lanes.friction);
  for (float side : {-1.0f, 1.0f}) {
    eng::Object& wall = scene.create("wallCollider_");
    wall.setStatic(true);
    // Half the thickness is added so that the inner face lies exactly on halfWidth: 7.5 + 0.5 puts
    // the centre at 8.
    wall.setPosition({mid, kWallHeight / 2, lanes.centreZ + side * (lanes.halfWidth + kWallThickness / 2)});
    wall.add<eng::BoxCollider>(glm::vec3(length, kWallHeight, kWallThickness));
  }
  eng::Object& end = scene.create("wallCollider_");
  end.setStatic(true);
  end.setPosition({lanes.endX, kWallHeight / 2, lanes.centreZ});
  end.add<eng::BoxCollider>(glm::vec3(2, kWallHeight, 2 * lanes.halfWidth + 2));
}

YardRecipe laneRace(std::string_view gameType, const std::array<float, 4>& laneZ, float x, float lead,
                    match::CameraRig camera) {
  YardRecipe recipe;
  recipe.gameType = gameType;
  for (std::size_t i = 0; i < 4; ++i) {
    recipe.starts[i] = {x, 0, laneZ[i]};
    recipe.startYaw[i] = -90;  // facing -x, the way of the lanes
  }
  recipe.endWord = "pushCars";
  recipe.matchSteps = 30;
  recipe.camera = camera;
  // Equals the follow camera's `from` limit, so the view doesn't jump when the race begins.
  recipe.camera.anchor = {x - lead, 1, (laneZ.front() + laneZ.back()) / 2};
  return recipe;
}

void raceDownTheLanes(eng::Scene& scene, TapYard& tap, const std::array<eng::Ref<eng::Object>, 4>& runners,
                      float x, float finishX, float lead) {
  constexpr float kFinishInView = 14;  // the camera stops with the finish this far into the picture
  tap.tally->cars = runners;
  eng::Object* anchor = scene.find("cameraAnchor");
  if (!anchor) return;
  auto& follow = anchor->add<FieldCamera>();
  follow.runners = runners;
  follow.from = x - lead;
  follow.to = finishX + kFinishInView;
  // Negated because ahead means toward -x.
  follow.lead = -lead;
}

}  // namespace scenes::older
