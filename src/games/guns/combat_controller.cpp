// The gun's creation, the person's trigger and the bot loop.
#include "games/guns/combat_controller.h"

#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "games/guns/gun_names.h"
#include "games/guns/wheel_spin.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr glm::vec3 kGunBulletScale{1.85f}, kTankBulletScale{3};

// The arena the bots wander over, and the height of a standing pelvis there.
constexpr float kArenaMinX = -58, kArenaMaxX = -18, kArenaMinZ = 75, kArenaMaxZ = 96, kWaypointY = 6.69f;
// The first bot shot waits out the 3-2-1 countdown; later ones come every 1 to 1.75 s.
constexpr float kCountdownMin = 4, kCountdownMax = 5.5f;
constexpr float kBotWaitMin = 1, kBotWaitMax = 1.75f;
constexpr float kPersonShotEvery = 1;
constexpr float kRapidShotEvery = 0.35f;

// Blue's tank smoke: black and thick while firing, grey and thin otherwise.
constexpr glm::vec4 kSmokeFiring{0, 0, 0, 1}, kSmokeIdle{0.5f, 0.5f, 0.5f, 1};
constexpr float kSmokeFiringSize = 0.275f, kSmokeIdleSize = 0.125f;

}  // namespace

// Replaces whatever scale was set with the scene, so a change to tankBulletScale lasts only if it
// is made after this call.
void CombatController::awake() { tankBulletScale = tankMode ? kTankBulletScale : kGunBulletScale; }

void CombatController::start() {
  // Read from the store: the match's own copy of the hand-over may not be made yet.
  const eng::Store& store = *scene().services().store;
  const bool botGun = tankName == "Tank_2" || tankName == "Tank_3" || tankName == "Tank_4";
  // Only with a single person do guns 2 to 4 get the bot loop; Tank_1 never does. State 0 lets the
  // first cycle shoot without moving the walk target.
  if (guns::isGunMap(store.get(keys::gameType)) && store.get(keys::playerCount) == 1 && botGun)
    startSequence("AI__", AI__(0));
}

void CombatController::remapRefs(const eng::CloneMap& map) {
  for (eng::Ref<eng::Object>* r :
       {&tank.tankWheel_backSmoke_L, &tank.tankWheel_backSmoke_R, &tank.tankWheel_Front_Right,
        &tank.tankWheel_Front_Left, &tank.tankWheel_Rear_Right, &tank.tankWheel_Rear_Left, &tankBarrel,
        &bulletPrefab, &shootParticle, &deathParticleFX, &destroyedParticle_1, &destroyedParticle_2,
        &laserParent, &tankControlButton})
    map.remap(*r);
  for (auto& r : ammoUIs) map.remap(r);
  for (auto& r : lifeBars) map.remap(r);
  map.remap(thisRootRokavController);
  map.remap(s);
}

void CombatController::update() {
  const auto slot = slotOf(thisPlayerColor);
  if (!slot) return;
  // A bot's gun fires only from its loop.
  const RokavController* ragdoll = thisRootRokavController.get();
  // Colours other than Blue need a ragdoll that is not in bot mode; without a ragdoll the gun
  // ignores its stick. Blue is let through untested.
  if (*slot != Slot::Blue && (!ragdoll || ragdoll->botMode_234Players)) return;
  const int pressed = scene().services().store->get(keys::of(*slot).pressed());
  // Any other value neither starts nor stops the loop.
  if (pressed == 1 && !autoShootState2) trigger(true);
  // Runs on each frame while the stick is released, not just at the moment of release, so
  // everything trigger(false) does has to bear being repeated.
  if (pressed == 0) trigger(false);
}

// autoShootState2 keeps update() from starting the loop anew on each frame of a held stick. Since
// a new press fires at once, quick tapping can beat one shot a second; the magazine is then what
// limits the fire.
void CombatController::trigger(bool pressed) {
  autoShootState2 = pressed;
  if (pressed)
    startSequence("autoShootNum", autoShootNum());
  else
    stopSequence("autoShootNum");
  if (thisPlayerColor == "Blue" && tankMode) tankEffects(pressed);
}

void CombatController::tankEffects(bool firing) {
  for (const eng::Ref<eng::Object>& wheel : {tank.tankWheel_Front_Right, tank.tankWheel_Front_Left,
                                             tank.tankWheel_Rear_Right, tank.tankWheel_Rear_Left})
    if (eng::Object* w = wheel.get())
      if (auto* spin = w->get<guns::WheelSpin>()) spin->setEnabled(firing);
  if (eng::Object* left = tank.tankWheel_backSmoke_L.get())
    if (auto* smoke = left->get<eng::ParticleEmitter>())
      smoke->startColour = firing ? kSmokeFiring : kSmokeIdle;
  for (const eng::Ref<eng::Object>& side : {tank.tankWheel_backSmoke_L, tank.tankWheel_backSmoke_R})
    if (eng::Object* o = side.get())
      if (auto* smoke = o->get<eng::ParticleEmitter>())
        smoke->startSize = firing ? kSmokeFiringSize : kSmokeIdleSize;
}

// Held for 2.5 s, the stick gives shots at 0, 1 and 2 s. Each round starts the next under the same
// name, so that trigger(false) can stop the loop by that name at any point. Shots by a person skip
// the match-over and ragdoll checks that shoot() makes for bots.
eng::Sequence CombatController::autoShootNum() {
  shoot(ShotBy::Person);
  co_await eng::seconds(kPersonShotEvery);
  startSequence("autoShootNum", autoShootNum());
}

void CombatController::rapidAutoShoot(int rapidCount) {
  if (ragdollAlive()) startSequence("rapidAutoShootNum", rapidAutoShootNum(rapidCount));
}

eng::Sequence CombatController::rapidAutoShootNum(int rapidCount) {
  // A count of 3 shoots at 0, 0.35 and 0.7 s, and a count of 0 or less not at all. Each
  // autoShoot() checks match, ragdoll and magazine again, so a death midway silences the rest.
  for (int i = 0; i < rapidCount; ++i) {
    autoShoot();
    co_await eng::seconds(kRapidShotEvery);
  }
}

void CombatController::repositionWayPoint() {
  RokavController* bot = thisRootRokavController.get();
  eng::Object* waypoint = bot ? bot->thisPlayer_nextTarget.get() : nullptr;
  if (!waypoint) return;
  eng::Random& random = scene().random();
  const float x = random.range(kArenaMinX, kArenaMaxX);
  const float z = random.range(kArenaMinZ, kArenaMaxZ);
  waypoint->setPosition({x, kWaypointY, z});
}

eng::Sequence CombatController::AI__(int state) {
  eng::Random& random = scene().random();
  // The flag belongs to the gun, not to the sequence, so the long wait happens once: a first shot
  // at 4.2 s and a drawn pause of 1.3 s put the second at 5.5 s.
  if (botStart_321Wait) {
    co_await eng::seconds(random.range(kCountdownMin, kCountdownMax));
    botStart_321Wait = false;
  }
  if (state == 1) repositionWayPoint();
  if (!matchOver()) autoShoot();
  co_await eng::seconds(random.range(kBotWaitMin, kBotWaitMax));
  // Tested after the pause, so a death or the match's end during it stops the loop. Nothing in
  // this class starts it again, so a revived bot would need a new start.
  if (!ragdollAlive() || matchOver()) co_return;
  startSequence("AI__", AI__(random.range(0, 2)));
}

// Without a game controller the match counts as still running, whereas a missing ragdoll counts as
// dead in ragdollAlive(), which makes shoot() refuse a bot's shot.
bool CombatController::matchOver() const {
  const GameController* gm = GM.get();
  return gm && gm->flags.gameController_GameOver;
}

bool CombatController::ragdollAlive() const {
  const RokavController* ragdoll = thisRootRokavController.get();
  return ragdoll && ragdoll->isPlayerAlive;
}

bool CombatController::effectsOn() const {
  return scene().services().store->get(keys::effectToggleStatus) == 0;
}

}  // namespace game
