#pragma once
// ballStart: the rules of the soccer ball "SoccerBall", a physics body played in the y-z plane.
// They cap its speed, push a stalled ball along in midfield, bounce it higher from above, boost a
// keeper's (and, when on, a striker's) shot, knock down a footballer that a hard ball meets head
// first, play the ball's contact sounds, record the side that touched it last, tell the computer
// player who touched it first after a kick-off, and blink the frozen ball before a kick-off.
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;
class Player_AI;
class powerUps_;

class ballStart : public eng::Cloneable<ballStart> {
 public:
  static constexpr float kMaxAngularSpeed = 25;

  std::string balllastHitTagName;  // the tag of the last thing touched
  bool ilkVurus = true;            // "first strike": no footballer has touched it since the reset
  bool ilkCarpis = true;           // "first collision": nothing has
  bool topYereCarpti = false;      // "the ball hit the ground" since the reset
  bool cezaSahasiIcinde = false;   // "inside the penalty area": |z| >= 4.5
  float maxBallYVelo = 12.5f, maxBallZVelo = 12.5f, minBallZVelo = 5.5f;
  float kafaPunchForce = 7;  // "head punch": the speed along the pitch that knocks a header down
  float ballShowTorque = 400;
  bool externalEffectsStriker = false, externalEffectsGK = true;
  bool goalEnable = true;
  float ballStartMass = 1.55f, ballGamePlayMass = 1.25f;
  int sektirmeSayac = 0;  // "bounce counter": blue touches since the last red one
  eng::Ref<eng::RigidBody> r;
  eng::Ref<MainScript> m;
  eng::Ref<Player_AI> p;
  eng::Ref<powerUps_> u;
  glm::vec3 gkCritShootVector{0};  // y and z: the keeper's shot boost, set with the scene
  glm::vec3 strikerCritShootVector{0};
  eng::Ref<eng::Object> _ballShadow;
  eng::Ref<eng::Object> blue1, blue2, red1, red2;
  eng::Ref<eng::Collider> pmat;  // the collider whose bounciness the rules change
  bool ballMinZSync = true, ballCanMinZSync = true;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& c) override;

  void startFade();
  void stopFade();
  void ballMinZSyncFunc();

 private:
  eng::Sequence startFading();
  eng::Sequence ballMinZSyncNum();
  void setShown(bool on);
};

}  // namespace game
