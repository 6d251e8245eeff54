#pragma once
// The soccer match's camera and crowd. FPSDisplay (on each match camera; "Main Camera" carries
// one) glides between fixed viewpoints by which side had the last kick-off, and shakes when the
// ball hits a crossbar; the scene's sound sources travel with it. crowdControl (on
// "PluginDeposu") bobs the two stands up and down without end, fast while their side's goal
// banner runs.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;

class FPSDisplay : public eng::Cloneable<FPSDisplay> {
 public:
  std::string camId;  // "ChaseCam1" or "inGameCam1"; any other text stands still
  eng::Ref<eng::Object> soccerBall, blue1, red1, soundSources_;
  eng::Ref<MainScript> m;

  void awake() override;
  void lateUpdate() override;
  void ShakeCam();
  void ShakeCamDirek();  // "direct": the crossbar's short shake
};

class crowdControl : public eng::Cloneable<crowdControl> {
 public:
  static constexpr float kCalmSpeed = 0.6f, kGoalSpeed = 0.085f;
  eng::Ref<eng::Object> crowd1, crowd1_1, crowd2, crowd2_1;
  float blueCrowdSpeed = kCalmSpeed, redCrowdSpeed = kCalmSpeed;

  void start() override;

 private:
  eng::Sequence startCrowds();
  eng::Sequence crowdPlaying(bool blue, float halfBob);
};

}  // namespace game
