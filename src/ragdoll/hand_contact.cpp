// The grab rules, the per-frame release checks, the throw and the drop.
#include "ragdoll/hand_contact.h"

#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/carry/chicken_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"

namespace game {
namespace {

// Player parts and loose items can both carry this tag, so the touched object's layer decides
// which grab rule applies.
constexpr std::string_view kGrabTag = "CanBeGrabbed";
constexpr std::string_view kChickenTag = carry::kChickenTag;
// A thrown chicken flies further and higher than other items.
constexpr float kChickenThrowScale = 2.75f, kChickenThrowLift = 250;
// The limit is longer than the default minimumHoldForceTime of 0.5, so a throw it sets off also
// passes that test and pushes.
constexpr float kHoldLimit = 1;      // game seconds before a held player is flung
constexpr float kGateTime = 0.1f;    // the release checks' short gates
constexpr float kBotThrowPause = 5;  // no second automatic throw by a bot within this
constexpr float kStunMin = 1.5f, kStunMax = 2.75f;

/// Games whose hands grab again sooner than the default cooldown.
struct CooldownRow {
  std::string_view gameType;
  float seconds;
};
constexpr CooldownRow kCooldowns[] = {
    {"_234Players_Map_1_Soccer", 1.25f},
    {"_234Players_Map_11_Steal", 1.25f},
    {"_234Players_Map_4_Chicken", 1.5f},
};

}  // namespace

// In scene 0, without a store, or for a game type with no row in the table, the default cooldown
// of 8.5 seconds stays.
void HandContact::awake() {
  eng::Store* store = scene().services().store;
  if (scene().index() == 0 || !store) return;
  const std::string game = store->get(keys::gameType);
  for (const CooldownRow& row : kCooldowns)
    if (game == row.gameType) tuning.grapResetTime = row.seconds;
}

void HandContact::remapRefs(const eng::CloneMap& map) {
  map.remap(Rokav_Player);
  map.remap(lastGrabbedObject);
  map.remap(lastGrabbedRokavController);
}

// The Blue slot never counts as a bot here, even with a bot flag set, and neither does an owner
// whose name gives no slot.
bool HandContact::ownerIsBot() const {
  const RokavController* c = owner();
  const auto slot = c ? c->slotByName() : std::nullopt;
  return slot && *slot != Slot::Blue && (c->botMode || c->botMode_234Players);
}

// The -1 equals neither 1 nor 0, so without a slot or a store a person's hand neither grabs nor
// lets go through the stick.
int HandContact::ownStick() const {
  const RokavController* c = owner();
  const auto slot = c ? c->slotByName() : std::nullopt;
  eng::Store* store = scene().services().store;
  if (!slot || !store) return -1;
  return store->get(keys::of(*slot).pressed());
}

// This needs the four player layers to lie in one unbroken range from Blue to Yellow. The owner's
// own layer is left out, so a hand cannot close on its own body.
bool HandContact::isOtherPlayersLayer(int layer) const {
  const auto slot = owner() ? owner()->slotByName() : std::nullopt;
  return slot && layer >= layers::player(Slot::Blue) && layer <= layers::player(Slot::Yellow) &&
         layer != layers::player(*slot);
}

eng::FixedJoint* HandContact::holdJoint() const {
  eng::FixedJoint* j = object().get<eng::FixedJoint>();
  return j && !j->broken() ? j : nullptr;
}

// The gate is held by reference across the wait, so it must be a field that outlives the sequence,
// as the members of gates do.
eng::Sequence HandContact::shutFor(bool& gate, float seconds) {
  gate = false;
  co_await eng::seconds(seconds);
  gate = true;
}

void HandContact::onCollisionEnter(const eng::Collision& contact) {
  RokavController* c = owner();
  if (!c || c->playerCarMode || !contact.object) return;
  if (!c->useControls || !(ownStick() == 1 || ownerIsBot())) return;
  if (c->isRagdollStunned) return;
  // Each hand has its own cooldown gate, so the left can still grab while the right is waiting.
  if (!(Left ? gates.canLeftGrab : gates.canRightGrab)) return;
  const eng::Object& touched = *contact.object;
  if (hasJoint) return;
  const int layer = touched.layer();
  if (touched.tag() == kGrabTag && isOtherPlayersLayer(layer)) {
    RokavController* held = rokavOf(touched);
    if (!held || held->isRagdollStunned) return;
    remember(contact);
    // The touched object is only one body part. The controller is kept as well because the throw
    // pushes and stuns the whole player through it.
    lastGrabbedRokavController = held->object().getRef<RokavController>();
  } else if ((touched.tag() == kGrabTag || touched.tag() == kChickenTag) && layer == layers::kGrabbableItem) {
    // grabItem does its own remembering and closing, so the shared close at the end must not run
    // for an item.
    grabItem(contact);
    return;
  } else {
    return;
  }
  // The cooldown and the remembered fields stand even when a wound-up arm keeps the hand open.
  if (!(Left ? c->punch.punchingLeft : c->punch.punchingRight)) close(contact);
}

ChickenController* HandContact::tracker() const {
  const RokavController* c = owner();
  const eng::Object* o = c ? c->thisChickenPlayerObject.get() : nullptr;
  return o ? o->get<ChickenController>() : nullptr;
}

// The owner and the contact's object are used unchecked; onCollisionEnter has already tested both.
void HandContact::grabItem(const eng::Collision& contact) {
  RokavController& c = *owner();
  eng::Object& item = *contact.object;
  ChickenController* carried = item.get<ChickenController>();
  ChickenController* mine = tracker();
  const bool chicken = item.tag() == kChickenTag;
  // A tracker that pauses its player's hands lets no chicken be taken.
  if (chicken && mine && mine->flight.bypassChickenAI) return;
  // This comes after the refusal above, so a refused chicken starts no cooldown and overwrites
  // nothing remembered.
  remember(contact);
  const int rootLayer = c.object().layer();
  bool stayOpen = Left ? c.punch.punchingLeft : c.punch.punchingRight;
  if (chicken && carried) {
    carried->grabbedByRokav(c.thisPlayerColor, *this, rootLayer);
    if (mine) mine->chickenCatched(side(), *this, item);
    // A chicken already counted in this player's own pen is touched but not taken.
    stayOpen = stayOpen || carried->chickenCurrentReleasedPoint == c.thisPlayerColor;
  } else if (item.name() == carry::kBundleName && carried) {
    // A bundle is known by its object name, not by its tag. The carry game hears of the touch even
    // if the punching arm then keeps the hand open.
    carried->grabbedByRokav_Normal(c.thisPlayerColor, *this, rootLayer);
    if (mine) mine->chickenCatched(side(), *this, item);
  }
  if (!stayOpen) close(contact);
}

void HandContact::remember(const eng::Collision& contact) {
  // With the default 8.5 seconds, a grab at game time 20 shuts this hand's gate until about 28.5;
  // on the soccer map, with 1.25, until about 21.25.
  startSequence(Left ? "leftGrabStatus" : "rightGrabStatus",
                shutFor(Left ? gates.canLeftGrab : gates.canRightGrab, tuning.grapResetTime));
  lastGrabbedObject = contact.object->ref();
  // The layer is copied as a number, so the release rules can still tell a player from an item
  // after the object itself is gone.
  lastGrabbedLayer = contact.object->layer();
  lastGrabbedTime = scene().clock().gameTime;
}

void HandContact::close(const eng::Collision& contact) {
  if (!contact.body) return;  // a static collider has no body to hold
  hasJoint = true;
  if (RokavController* c = owner()) c->playGrabSound();
  // At the current relative pose, built at the next step; the pair stops colliding.
  eng::FixedJoint& j = object().add<eng::FixedJoint>();
  j.connectedBody = contact.object->getRef<eng::RigidBody>();
  j.collideConnected = false;
}

// This removes only the joint and leaves hasJoint alone; both release methods clear that flag
// themselves first.
void HandContact::breakJoint() {
  if (eng::FixedJoint* j = holdJoint()) object().remove(*j);
}

void HandContact::update() {
  RokavController* c = owner();
  if (!c) return;
  const bool bot = ownerIsBot();
  const double held = scene().clock().gameTime - lastGrabbedTime;
  const bool holdsPlayer = hasJoint && isOtherPlayersLayer(lastGrabbedLayer);
  // A bot that closed on a player at game time 12 throws at the first frame past 13, and this gate
  // then stays shut for 5 seconds.
  if (gates.canThisHandGrab4 && lastGrabbedLayer != 0 && bot && holdsPlayer && held > kHoldLimit) {
    releaseObject();
    spdlog::debug("bot auto release");
    startSequence("handGrabbedNum4", shutFor(gates.canThisHandGrab4, kBotThrowPause));
  }
  // A person who keeps the stick pressed meets the same limit, but only with a held player. The
  // flag hasJoint is read afresh, since the check above may have cleared it.
  if (gates.canThisHandGrab3 && lastGrabbedLayer != 0 && !bot && hasJoint &&
      isOtherPlayersLayer(lastGrabbedLayer) && ownStick() == 1 && held > kHoldLimit) {
    releaseObject();
    startSequence("handGrabbedNum3", shutFor(gates.canThisHandGrab3, kGateTime));
  }
  if (c->useControls && gates.canThisHandGrab && !bot && hasJoint && ownStick() == 0) {
    releaseObject();
    startSequence("handGrabbedNum", shutFor(gates.canThisHandGrab, kGateTime));
  }
  // A drop keeps lastGrabbedLayer, so the test on the real joint is what stops this check from
  // firing again and again through one stun.
  if (c->useControls && c->isRagdollStunned && gates.canThisHandGrab2 && holdJoint() &&
      lastGrabbedLayer != 0) {
    deadReleaseObject();
    startSequence("handGrabbedNum2", shutFor(gates.canThisHandGrab2, kGateTime));
  }
}

// The flag falls before any early return, so the hand counts as open even when no throw follows.
void HandContact::releaseObject() {
  hasJoint = false;
  RokavController* c = owner();
  if (!c || c->playerCarMode) return;
  const glm::vec3 forward = c->part(Body).forward();
  if (lastGrabbedLayer == layers::kGrabbableItem) {
    if (eng::Object* item = lastGrabbedObject.get()) {
      const bool chicken = item->tag() == kChickenTag;
      ChickenController* mine = tracker();
      if (chicken) {
        if (auto* carried = item->get<ChickenController>()) carried->chickenRelease();
        if (mine) mine->chickenThrowedSomehow(side());
      }
      c->playThrowSound();
      c->playSwooshSound();
      // Only x and z follow the body's direction; y is a fixed lift. Facing (0, 0, 1), a plain
      // item gets (0, 750, 500), and a chicken gets (0, 1000, 1375), since 500 times 2.75 is 1375.
      const glm::vec3& f = tuning.forceHandReleaseVectorObstacles;
      const float scale = chicken ? kChickenThrowScale : 1, lift = chicken ? kChickenThrowLift : 0;
      if (auto* body = item->get<eng::RigidBody>())
        body->addForce({forward.x * f.x * scale, f.y + lift, forward.z * f.z * scale});
      if (!chicken) c->objectThrowingPhase(*item);
      if (!chicken && item->name() == carry::kBundleName && mine) mine->grabbleThrowedSomehow(side());
    }
    // Layer 0 marks the memory as empty, so the checks in update that ask for a remembered layer
    // stay quiet until the next grab.
    lastGrabbedLayer = 0;
    lastGrabbedObject = {};
    lastGrabbedRokavController = {};
    breakJoint();
    return;
  }
  if (!isOtherPlayersLayer(lastGrabbedLayer)) return;
  breakJoint();
  // Letting go early only frees the player: grabbed at 10.0 and released at 10.4 gives no push and
  // no stun, while a release at 10.6 goes on to the throw.
  if (scene().clock().gameTime - lastGrabbedTime <= tuning.minimumHoldForceTime) return;
  RokavController* thrown = lastGrabbedRokavController.get();
  if (thrown) {
    const glm::vec3& f = tuning.forceHandReleaseVector;
    // With the default vector there is no lift: a forward of (0.6, 0, 0.8) gives a force of (5100,
    // 0, 6800).
    thrown->body(Body).addForce({forward.x * f.x, f.y, forward.z * f.z});
    const float r = scene().random().value();
    tuning.playerStunTimeDuration = scene().random().range(kStunMin, kStunMax);
    const auto colour = thrown->slotByName();
    // Despite its name, stunPercent decides the fail mark here, not the stun. At 0.85 a draw of
    // 0.5 marks the player and a draw of 0.9 does not, yet both are stunned below.
    if (r >= 0 && r < tuning.stunPercent && colour && calls.failIndicatorPlayer)
      calls.failIndicatorPlayer(*colour);
    if (calls.stunPlayer) calls.stunPlayer(*thrown, tuning.playerStunTimeDuration);
    c->playThrowSound();
    c->playSwooshSound();
    c->humiliateToEnemy();
  }
  lastGrabbedLayer = 0;
  lastGrabbedObject = {};
  lastGrabbedRokavController = {};
}

// Used when the owner is stunned. It adds no force, so the item or player simply comes off the
// hand.
void HandContact::deadReleaseObject() {
  hasJoint = false;
  if (lastGrabbedLayer == 0) return;
  if (isOtherPlayersLayer(lastGrabbedLayer) || lastGrabbedLayer == layers::kGrabbableItem) breakJoint();
  // A dropped chicken or bundle is reported; the remembered fields stay.
  eng::Object* item = lastGrabbedObject.get();
  ChickenController* mine = tracker();
  if (!item || !mine) return;
  if (lastGrabbedLayer == layers::kGrabbableItem && item->tag() == kChickenTag)
    mine->chickenThrowedSomehow(side());
  if (item->name() == carry::kBundleName) mine->grabbleThrowedSomehow(side());
}

}  // namespace game
