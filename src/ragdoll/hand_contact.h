#pragma once
// HandContact: the grab sensor on each hand of a ragdoll. While its owner holds the stick (a bot:
// always), a hand that touches another player's part or a loose item closes on it with a fixed
// joint at the current relative pose. Letting go of the stick throws what it held; a stun drops it.
// The carry games hear which hand took or let go of which chicken or cash bundle.
#include <functional>
#include <optional>
#include <string_view>

#include "common/slots.h"
#include "engine/physics/joints.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class RokavController;
class ChickenController;

namespace layers {
/// Loose grabbable items: props, chickens, cash bundles.
inline constexpr int kGrabbableItem = 22;
}  // namespace layers

/// What a throw tells the rest of the match. Left empty, a throw only pushes; the match and the
/// stun fill these in.
struct HandCalls {
  std::function<void(Slot)> failIndicatorPlayer;            // mark a thrown player as failed
  std::function<void(RokavController&, float)> stunPlayer;  // stun a thrown player for t seconds
};

class HandContact : public eng::Cloneable<HandContact> {
 public:
  HandContact() = default;
  HandContact(eng::Ref<RokavController> owner, bool left) : Rokav_Player(std::move(owner)), Left(left) {}

  eng::Ref<RokavController> Rokav_Player;
  bool Left = false;
  bool hasJoint = false;
  eng::Ref<eng::Object> lastGrabbedObject;
  eng::Ref<RokavController> lastGrabbedRokavController;
  int lastGrabbedLayer = 0;  // 0: nothing remembered
  double lastGrabbedTime = 0;

  /// Gates of the four release checks, each shut briefly after it fired.
  struct Gates {
    bool canThisHandGrab = true;                   // let go on stick release
    bool canThisHandGrab2 = true;                  // drop on stun
    bool canThisHandGrab3 = true;                  // a person's hold limit
    bool canThisHandGrab4 = true;                  // a bot's auto-throw
    bool canLeftGrab = true, canRightGrab = true;  // the hand's grab cooldown
  } gates;

  /// The throw's tuning.
  struct Tuning {
    float minimumHoldForceTime = 0.5f;  // a held player is flung only after more than this
    glm::vec3 forceHandReleaseVector{8500, 0, 8500};
    glm::vec3 forceHandReleaseVectorObstacles{500, 750, 500};
    float stunPercent = 0.85f;
    float playerStunTimeDuration = 1.35f;  // replaced by each throw's draw
    float grapResetTime = 8.5f;            // the grab cooldown, set per game at creation
  } tuning;

  HandCalls calls;

  void awake() override;
  void update() override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Opens the hand and throws what it held.
  void releaseObject();
  /// Opens the hand without a throw.
  void deadReleaseObject();

  /// The hold joint, if the hand carries one that is not broken.
  eng::FixedJoint* holdJoint() const;

 private:
  RokavController* owner() const { return Rokav_Player.get(); }
  bool ownerIsBot() const;
  int ownStick() const;  // the colour's stick key, or -1 without a store
  bool isOtherPlayersLayer(int layer) const;
  /// The owner's chicken tracker, on the carry maps.
  ChickenController* tracker() const;
  std::string_view side() const { return Left ? "Left" : "Right"; }
  /// A chicken or a cash bundle: the carry game is told, and the hand may stay open.
  void grabItem(const eng::Collision& contact);
  void remember(const eng::Collision& contact);
  void close(const eng::Collision& contact);
  void breakJoint();
  eng::Sequence shutFor(bool& gate, float seconds);
};

}  // namespace game
