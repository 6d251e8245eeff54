#pragma once
// soccerBall (lower case, as the scenes name it): the ball of the older template soccer game,
// whose characters are "Soccer_1" .. "Soccer_4". It kicks itself away from a character that faces
// it with its stick pressed (a bot's whenever it faces it), reports goals by the trigger's name,
// bounces off the pitch walls and keeps a shadow under itself.
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

/// The match's template soccer round and ball sounds. Left empty, that step is skipped.
struct SoccerBallCalls {
  std::function<void(std::string_view scorer)> soccerGameRound;
  std::function<void()> playBallHitSound;         // a character touched the ball
  std::function<void()> playBallHitCollideSound;  // the ball hit a wall
};

class soccerBall : public eng::Cloneable<soccerBall> {
 public:
  static constexpr float kKickForce = 800, kWallForce = 250;
  /// The shadow lies at this height, shifted off the ball by this much of its height.
  static constexpr float kShadowHeight = 0.864f, kShadowSlant = 0.65f;

  eng::Ref<eng::Object> _ballShadow;  // set with the scene
  eng::Ref<eng::RigidBody> r;         // the ball's own body, taken at start
  eng::Ref<GameController> GM;        // set with the scene
  float angle = 120;                  // the kick test's field of view, in degrees
  SoccerBallCalls calls;

  /// Whether `target` lies within `fieldOfView` degrees of the looker's forward: (1 - f.d) x 90
  /// at most half the field. A target at the looker's own place fails below 180.
  static bool IsLookingAtObject(const eng::Object& looker, glm::vec3 target, float fieldOfView);

  void remapRefs(const eng::CloneMap& map) override;
  void start() override;
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& contact) override;

 private:
  bool kickAllowed(int slot) const;
};

}  // namespace game
