#pragma once
// ImpactContact: the hazard sensor on a ragdoll's body parts. It knows the course hazards and the
// traffic by the touched object's name, pushes the player along world forward, kills where the
// hazard kills, and may stun. It also ends a single-player course at the finish trigger.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class RokavController;

namespace layers {
/// Course hazards and traffic.
inline constexpr int kHazard = 18;
}  // namespace layers

/// The objects of other work that a contact reaches. Left empty, that part of a hit is skipped.
struct ImpactCalls {
  /// A death of the named kind ("" for the hurting ball).
  std::function<void(RokavController&, std::string_view kind)> playerDead;
  /// The run-away ball's canHurt: true lets it hurt once; the hook clears it.
  std::function<bool(eng::Object& ball)> takeBallHurt;
  /// The match: whether it is over, and ending it with a winner's colour.
  std::function<bool()> matchOver;
  std::function<void(const std::string& colour)> endMatch;
};

class ImpactContact : public eng::Cloneable<ImpactContact> {
 public:
  ImpactContact() = default;
  explicit ImpactContact(eng::Ref<RokavController> owner) : Rokav_Player(std::move(owner)) {}

  eng::Ref<RokavController> Rokav_Player;  // the controller on the root of this hierarchy
  float playerStunTimeDuration = 1.5f;     // the time drawn at the last stun roll
  float stunPercent = 0.25f;               // the next roll's chance; each named hazard sets it
  float shootForce = 10000;                // a hazard push, along world forward
  ImpactCalls calls;

  void awake() override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void onTriggerEnter(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  /// The hazard rules of one named object on the hazard layer.
  void hazard(RokavController& c, eng::Object& touched);
  /// Draws the stun; true when it stunned the player.
  bool stunRoll(RokavController& c);
};

}  // namespace game
