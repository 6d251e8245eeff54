#pragma once
// cameraHandler (lower case, as the scenes name it): the soccer map's ball camera. With the ball followed it
// tracks the ball at a fixed depth and zooms by how far the two players stand from it along x; otherwise, on
// the soccer map, it pulls the main camera to the overview point.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class cameraHandler : public eng::Cloneable<cameraHandler> {
 public:
  eng::Ref<eng::Object> targetBall;  // may be missing, as between goals
  eng::Ref<eng::Object> _Blue, _Red;
  bool isWorking = true;
  std::string targetType = "Players";  // it works only while this is "Players"
  float maxCamFov = 17, minCamFov = 13.2f;
  float maxCamYMinusEdge = 17;     // the zoom value at which the camera sits at the ball's height / 5
  float handleDist = 0;            // the current zoom value
  bool isCamHandleAvtive = false;  // (sic) ball following on

  static constexpr glm::vec3 kOverviewPoint{-38.1f, 33, 105.8f};
  static constexpr float kOverviewFov = 44;
  static constexpr float kBallDepth = -20;  // the camera's z while it follows the ball
  static constexpr float kBallScale = 5;    // the camera tracks the ball's x and y divided by this

  void remapRefs(const eng::CloneMap& map) override;
  void lateUpdate() override;

 private:
  void overviewMove(float frameTime);
  void followBall(const eng::Object& ball, float frameTime);
};

}  // namespace game
