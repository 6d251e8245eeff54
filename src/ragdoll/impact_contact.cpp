/*
 * Turns a ragdoll's contacts into sounds, pushes, deaths and stuns, and ends the match at the
 * finish trigger. Collisions are first filtered by layer and by the controller's state; a hazard
 * then gets its rule from the touched object's name. That rule leaves a chance in stunPercent,
 * which the stun roll reads next, so the two must run in this order. The impact guards and sound
 * gates live on the controller, so sensors with the same controller share them.
 */
#include "ragdoll/impact_contact.h"

#include "engine/physics/collider.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kDefaultStunChance = 0.25f;
constexpr float kHazardStunChance = 0.75f;
constexpr float kStunMin = 1, kStunMax = 2.25f;
constexpr std::string_view kRacingMap = "_234Players_Map_7_Racing";
constexpr std::string_view kFinish = "finishTrigger_1Player_GameOver";

bool onPlayerLayer(int layer) {
  return layer >= layers::player(Slot::Blue) && layer <= layers::player(Slot::Yellow);
}

}  // namespace

void ImpactContact::awake() {
  // A sensor given its controller beforehand keeps both that controller and its own stunPercent.
  if (Rokav_Player) return;
  const eng::Object* top = &object();
  while (top->parent()) top = top->parent();
  Rokav_Player = top->getRef<RokavController>();
  stunPercent = kDefaultStunChance;
}

void ImpactContact::remapRefs(const eng::CloneMap& map) { map.remap(Rokav_Player); }

void ImpactContact::onTriggerEnter(eng::Collider& other) {
  RokavController* c = Rokav_Player.get();
  if (!c || other.object().name() != kFinish || !calls.matchOver || !calls.endMatch) return;
  // Asking first keeps a later finisher from ending a match that already has its result.
  if (!calls.matchOver()) calls.endMatch(c->thisPlayerColor);
}

void ImpactContact::onCollisionEnter(const eng::Collision& contact) {
  RokavController* c = Rokav_Player.get();
  if (!c || !contact.object) return;
  eng::Object& touched = *contact.object;
  const int layer = touched.layer();
  if (scene().name() == kRacingMap && (layer == 0 || onPlayerLayer(layer))) c->carHitObjectPlayCollider();
  if (layer == 0 && c->sounds.canHitCasualSoundPlay) c->playHitCasualSound();
  if (layer != layers::kHazard) return;
  // The contact sound's gate lets one hazard contact in per half second, through all sensors.
  if (!c->sounds.canContactSoundPlay || !c->isPlayerAlive || c->isRagdollStunned) return;
  hazard(*c, touched);
  // The sound is told whether this very contact stunned the player.
  c->playContactSound(stunRoll(*c));
}

void ImpactContact::hazard(RokavController& c, eng::Object& touched) {
  // Hazards push along world forward from whichever side they come.
  const glm::vec3 f(0, 0, shootForce);
  ImpactGuards& g = c.guards;
  const std::string& name = touched.name();
  auto dead = [&](std::string_view kind) {
    if (calls.playerDead) calls.playerDead(c, kind);
  };
  if (name == "SlidingObjectColliderTop" || name == "SlidingObjectColliderBottom") {
    if (!g.slidingObjectImpactFlag) return;
    c.PlayerForcedSlidingObject(f);
    c.guard(&ImpactGuards::slidingObjectImpactFlag);
    stunPercent = kHazardStunChance;
  } else if (name == "PendulumCollider") {
    if (!g.pendulumImpactFlag) return;
    // Twice the sliding object's push: with the default shootForce this is (0, 0, 20000).
    c.PlayerForcedPendulum(2.0f * f);
    c.guard(&ImpactGuards::pendulumImpactFlag);
    stunPercent = kHazardStunChance;
  } else if (name == "BallPrefab(Clone)") {
    if (!g.giantBallImpactFlag) return;
    c.PlayerForcedGiantBall(2.0f * f);
    c.guard(&ImpactGuards::giantBallImpactFlag);
    stunPercent = kHazardStunChance;
  } else if (name == "BallPrefab_2(Clone)") {
    // The run-away ball: its hurt flag belongs to the ball, reached through the hook.
    if (!g.giantBallImpactFlag || !calls.takeBallHurt || !calls.takeBallHurt(touched)) return;
    // The hook was asked after the guard, so a hit during a closed guard does not use up the
    // ball's hurt.
    c.PlayerForcedGiantBall(2.0f * f);
    c.guard(&ImpactGuards::giantBallImpactFlag);
    dead("");
    // The name may refer into this object, so nothing after this line may read it.
    scene().destroy(touched);
    // A chance of 0 can never pass the roll, so this death brings no stun.
    stunPercent = 0;
  } else if (name == "carDestroyer_") {
    if (!c.isPlayerAlive || !c.playerCarMode || !g.carDeadImpactFlag) return;
    c.guard(&ImpactGuards::carDeadImpactFlag);
    dead("carDestroyedByChainsaw_");
    stunPercent = 0;
  } else if (name == "car_Body") {
    // The car body kills only players on foot, while the rule above kills only those in car mode.
    if (!c.isPlayerAlive || c.playerCarMode || !g.playerDeadImpactFlag) return;
    c.guard(&ImpactGuards::playerDeadImpactFlag);
    dead("playerDestroyedByCar_");
    stunPercent = 1;
  } else if (name == "SM_Prop_BoxingGlove_01") {
    if (!g.boxingGloveImpactFlag) return;
    c.PlayerForcedBoxingGlove(2.0f * f);
    c.guard(&ImpactGuards::boxingGloveImpactFlag);
    stunPercent = kHazardStunChance;
  } else {
    stunPercent = kDefaultStunChance;
  }
}

// A draw of 0.6 fails at the default 0.25 but stuns at a named hazard's 0.75. A draw of exactly 0
// always fails.
bool ImpactContact::stunRoll(RokavController& c) {
  eng::Random& random = scene().random();
  const float r = random.value();
  if (r <= 0 || r > stunPercent) return false;
  playerStunTimeDuration = random.range(kStunMin, kStunMax);
  // Checked again because the calls made in hazard ran after the caller's own check.
  if (c.isRagdollStunned) return false;
  c.ragdollStunned(playerStunTimeDuration);
  return true;
}

}  // namespace game
