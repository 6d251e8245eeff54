/*
 * Runs the carry cycle of a player: the bot routine stores a direction, the physics step steers by
 * it or by the stick, and contact with a zone turns the carried thing into a point.
 * isStealGotMoney ties these together: startCarrying sets it, endCarry clears it after a delivery
 * or a death, and the bot routine picks its goal by it. Derived classes supply the target search,
 * the point and the send-off. The death pause and the delivery locks are flags that a named
 * sequence puts back after a wait.
 */
#include "games/carry/zone_carrier.h"

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kDeathPause = 3;    // `deadSteal`: the respawn this long after
constexpr float kDeliveryLock = 1;  // no delivery and no pick-up this long after a delivery
constexpr float kRumble = 0.05f;    // a take and a shot
constexpr float kLostVolume = 2;    // the sound of a carry lost at a death
constexpr float kNetVolume = 2.5f;
constexpr float kPointVolume = 0.75f;

}  // namespace

void ZoneCarrier::remapRefs(const eng::CloneMap& map) {
  MiniGamePlayer::remapRefs(map);
  map.remap(thisMoneyBag);
  for (eng::Ref<eng::Object>& prefab : chickenPrefabObj) map.remap(prefab);
  for (eng::Ref<eng::Object>& point : scorePoint) map.remap(point);
  map.remap(thisPlayer_TargetChicken);
}

void ZoneCarrier::start() {
  MiniGamePlayer::start();
  lastDirectionsFor_AI_Player = {};
}

bool ZoneCarrier::takesPart() const {
  const GameController* gm = match();
  const std::optional<Slot> s = slot();
  if (!gm || !s) return false;
  // With bots on, Blue is the person's slot, so Blue falls through to the stick check below.
  if (*s != Slot::Blue && gm->flags.isAI) return true;
  return scene().services().store->get(keys::of(*s).pressed()) == 1;
}

void ZoneCarrier::fixedUpdate() {
  // Not gated on being alive: a player that left the field turns on with its stick, kinematic.
  if (!localGate() || !Joystick || isStealDead) return;
  const GameController* gm = match();
  const std::optional<Slot> s = slot();
  if (!gm || !s) return;
  if (!gm->flags.isAI || *s == Slot::Blue) {
    // People steer from the first frame, unless bots play: then from GO.
    if (!gm->flags.isAI || gm->flags.GAMESTARTED_) stickStep();
    return;
  }
  if (!gm->flags.GAMESTARTED_) return;
  if (gameOver()) {
    stand();
    return;
  }
  const glm::vec2 way = lastDirectionsFor_AI_Player[std::size_t(index(*s))];
  steerAlong({way.x, 0, way.y}, *s);
}

void ZoneCarrier::onTriggerStay(eng::Collider& other) {
  if (!localGate() || !isThisChickenCanThrowChicken || !takesPart()) return;
  GameController* gm = match();
  if (!gm) return;
  for (Slot zone : kSlots) {
    if (other.object().name() != kZones[std::size_t(index(zone))]) continue;
    // Staying in the zone calls this again and again; endCarry below clears isStealGotMoney, so
    // one carried thing gives one point.
    if (!sumoActive || isStealDead || !isStealGotMoney) return;
    reportPoint(*gm, colourWord(zone));
    releaseChicken(colourWord(zone));
    endCarry();
  }
}

void ZoneCarrier::startCarrying() {
  isStealGotMoney = true;
  if (eng::Object* bag = thisMoneyBag.get()) bag->setActive(true);
  rumble();
}

// Shared by delivery and death. The flag and the bag are already off when onCarryEnded runs, so an
// override finds the hands free.
void ZoneCarrier::endCarry() {
  isStealGotMoney = false;
  if (eng::Object* bag = thisMoneyBag.get()) bag->setActive(false);
  onCarryEnded();
}

void ZoneCarrier::lockAfterDelivery() {
  // Both flags fall here as well as in the sequences, so the lock holds from this call on,
  // whenever the sequences first run.
  isThisChickenCanThrowChicken = false;
  isThisChickenCanGrabANewChicken = false;
  startSequence("isThisChickenCanThrowChickenNum", isThisChickenCanThrowChickenNum());
  startSequence("isThisChickenCanGrabANewChickenNum", isThisChickenCanGrabANewChickenNum());
}

eng::Sequence ZoneCarrier::isThisChickenCanThrowChickenNum() {
  isThisChickenCanThrowChicken = false;
  co_await eng::seconds(kDeliveryLock);
  isThisChickenCanThrowChicken = true;
}

eng::Sequence ZoneCarrier::isThisChickenCanGrabANewChickenNum() {
  isThisChickenCanGrabANewChicken = false;
  co_await eng::seconds(kDeliveryLock);
  isThisChickenCanGrabANewChicken = true;
}

// Returns null without a prefab. A copy that has no rigid body is still returned, only without the
// push.
eng::Object* ZoneCarrier::launch(const eng::Ref<eng::Object>& prefab, glm::vec3 at, glm::vec3 force) {
  const eng::Object* original = prefab.get();
  if (!original) return nullptr;
  eng::Object& copy = scene().instantiate(*original, at, glm::quat(1, 0, 0, 0));
  copy.setActive(true);
  if (auto* body = copy.get<eng::RigidBody>()) {
    body->setDrag(0);
    body->setAngularDrag(0);
    body->addForce(force);
  }
  return &copy;
}

void ZoneCarrier::rumble() {
  const eng::Store& store = *scene().services().store;
  // A stored 0 means vibration is on; any other value keeps the device still.
  if (store.get(keys::currentSelectedHaptic_Status) != 0) return;
  if (eng::Device* device = scene().services().device) device->vibrate(kRumble);
}

void ZoneCarrier::forgetTarget(const eng::Object& thing) {
  const GameController* gm = match();
  if (!gm) return;
  // The cast passes over empty slots and players of other kinds, so only carriers aiming at this
  // very object lose their target.
  for (const eng::Ref<MiniGamePlayer>& p : gm->older.slots)
    if (auto* carrier = dynamic_cast<ZoneCarrier*>(p.get());
        carrier && carrier->thisPlayer_TargetChicken.get() == &thing)
      carrier->thisPlayer_TargetChicken = {};
}

void ZoneCarrier::giveButtonBack() {
  // Alone, nobody's button comes back: the person's stick was never taken away by these games.
  const GameController* gm = match();
  if (gm && gm->handOver.playerCount != 1) MiniGamePlayer::giveButtonBack();
}

void ZoneCarrier::deadSteal() {
  // A second death during the pause is ignored, so it cannot start another respawn.
  if (isStealDead) return;
  isStealDead = true;
  startSequence("deadStealNum", deadStealNum());
}

eng::Sequence ZoneCarrier::deadStealNum() {
  // The sound has to be decided before endCarry, which clears the flag it depends on.
  if (effectsOn() && isStealGotMoney) play(coinSpending, kLostVolume);
  DestroyTank();
  endCarry();
  co_await eng::seconds(kDeathPause);
  resetSumoPlayer();
  // Cleared only after the reset, so steering and deliveries stay off until the player has been
  // put back.
  isStealDead = false;
}

void ZoneCarrier::aimAt(const eng::Object& target) {
  const std::optional<Slot> s = slot();
  const glm::vec3 to = target.position() - object().position();
  if (!s || glm::length(to) < 1e-4f) return;
  const glm::vec3 d = glm::normalize(to);
  // Height counts in the normalizing but is then dropped, so a target above or below gives a
  // shorter ground direction: an offset of (3, 4, 0) stores (0.6, 0). The physics step steers bots
  // by this array, not by the stick keys set below.
  lastDirectionsFor_AI_Player[std::size_t(index(*s))] = {d.x, d.z};
  eng::Store& store = *scene().services().store;
  store.set(keys::of(*s).stickX(), d.x);
  store.set(keys::of(*s).stickY(), d.z);
}

eng::Sequence ZoneCarrier::AI_() {
  const GameController* gm = match();
  // Tested once per round, before the waits. While it is closed the round is just botRest, so the
  // routine keeps checking until the match has started.
  const bool gate = localGate() && botMayAct() && gm && gm->flags.GAMESTARTED_ && !gameOver();
  if (gate) {
    if (const float first = firstWait(); first > 0) co_await eng::seconds(first);
    setBotStrength(botStrength());
    co_await eng::seconds(botWait());
    const std::optional<Slot> s = slot();
    // Read after the waits above, so a thing taken or lost meanwhile already decides this round's
    // goal.
    if (isStealGotMoney) {
      co_await eng::seconds(carryWait());
      if (const eng::Object* point = s ? scorePoint[std::size_t(index(*s))].get() : nullptr) aimAt(*point);
    } else if (const eng::Object* target = thisPlayer_TargetChicken.get()) {
      aimAt(*target);
    } else {
      co_await eng::seconds(searchWait());
      // Found nothing: the bot keeps its last direction.
      if (findTarget())
        if (const eng::Object* found = thisPlayer_TargetChicken.get()) aimAt(*found);
    }
    co_await eng::seconds(botAfterAction());
  }
  co_await eng::seconds(botRest());
  startSequence("AI_", AI_());
}

void ZoneCarrier::playPointSound() {
  if (effectsOn()) play(scoreSumoSound, kPointVolume);
}

void ZoneCarrier::scoreSoccerWistle() {
  if (effectsOn()) play(scoreSoccerWistleSound);
}

void ZoneCarrier::scoreSoccerWistleEnd() {
  if (effectsOn()) play(scoreSoccerWistleEndSound);
}

void ZoneCarrier::scoreGoalNet() {
  if (effectsOn()) play(scoreGoalNetSound, kNetVolume);
}

}  // namespace game
