/*
 * Runs the sound, look, lap count and bot target of one racing car; it applies no driving force
 * itself. Each frame update sets the engine's volume and pitch, then the wheels and back lights,
 * then the checkpoint a bot should head for. Trigger contacts fill checkPoints in order, and the
 * finish line turns a full set into a round for the match and clears it. The same flags steer
 * botTarget, so clearing them also sends a bot back to the first checkpoint. Collisions only make
 * crash sounds.
 */
#include "games/vehicles/racing_controller.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kMatchEngineLevel = 0.05f;
constexpr float kThrottleRate = 0.5f;  // throttle per second of game time, up or down
// At kThrottleRate the throttle takes one second from idle to full. Full throttle gives a volume
// of 0.05 + 0.5 / 10 = 0.1 and a pitch of 0.5 + 0.5 = 1.
constexpr float kMaxThrottle = 0.5f;
constexpr float kBasePitch = 0.5f;
constexpr float kCrashGap = 0.15f;  // seconds of game time between two crash sounds
constexpr float kCarCrashVolume = 0.1f, kWallCrashVolume = 0.07f;
constexpr glm::vec4 kSmokeColour{0, 0, 0, 1};
constexpr float kSmokeSize = 0.275f;

constexpr std::string_view kRacing = "_234Players_Map_7_Racing";
constexpr std::string_view kMotoCross = "_234Players_Map_8_MotoCross";
constexpr std::string_view kMonsterTrucks = "_234Players_Map_12_MonsterTrucks";

// True only for "Car_" plus a colour word and nothing else. The length test is what rejects extra
// text in the middle: "Car_Blue" has 4 + 4 characters and passes, "Car_OldBlue" starts and ends
// right but is too long.
bool isCarName(std::string_view name) {
  for (Slot slot : kSlots)
    if (name.size() == 4 + colourWord(slot).size() && name.starts_with("Car_") &&
        name.ends_with(colourWord(slot)))
      return true;
  return false;
}

void show(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

void spin(const eng::Ref<eng::Object>& wheel, bool on) {
  if (eng::Object* o = wheel.get())
    if (WheelSpin* s = o->get<WheelSpin>()) s->setEnabled(on);
}

}  // namespace

void RacingController::start() {
  standardEngineSoundLevel = kMatchEngineLevel;
  // A match set with the scene is kept; the search is only for a car that has none.
  if (GM) return;
  if (GameController* gm = gameControllerOf(scene())) GM = gm->object().getRef<GameController>();
}

void RacingController::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  map.remap(st);
  for (auto* r : {&tankWheel_Front_Right, &tankWheel_Front_Left, &tankWheel_Rear_Right, &tankWheel_Rear_Left,
                  &backLight_L, &backLight_R, &thisCarBlownModelSource_})
    map.remap(*r);
  map.remap(tankWheel_backSmoke_R);
  // The checkpoint objects are remapped one by one, as botTarget hands these references on to the
  // player.
  for (auto& c : checkPointsObj) map.remap(c);
}

// The ragdoll player in this car's slot, or null without a match or a valid slot. The callers test
// for null.
RokavController* RacingController::player() const {
  const GameController* gm = GM.get();
  const std::optional<Slot> s = slot();
  return gm && s ? gm->players[index(*s)].get() : nullptr;
}

bool RacingController::effectsOn() const {
  const eng::Store* store = scene().services().store;
  // The stored toggle counts the other way round: 0 means the effects are on. Without a store they
  // count as off.
  return store && store->get(keys::effectToggleStatus) == 0;
}

void RacingController::update() {
  engineSound();
  carLook();
  botTarget();
}

void RacingController::engineSound() {
  const GameController* gm = GM.get();
  eng::AudioSource* engine = st.get();
  // Outside a running match the throttle is frozen where it stands and the volume is 0, though the
  // pitch is still set.
  const bool running = gm && gm->flags.GAMESTARTED_ && !gm->flags.gameController_GameOver;
  const std::optional<Slot> s = slot();
  RokavController* p = player();
  if (running && s && p) {
    const float dt = scene().clock().deltaTime();
    const eng::Store* store = scene().services().store;
    const bool held = store && store->get(keys::of(*s).pressed()) == 1;
    if (p->botMode_234Players) {
      // Blue is never a bot; a bot colour keeps its foot down.
      if (*s != Slot::Blue) engineLevel += kThrottleRate * dt;
    } else {
      engineLevel += (held ? 1 : -1) * kThrottleRate * dt;
    }
    // Keeps a long press from piling up throttle that would take as long to fall again after the
    // release.
    engineLevel = std::clamp(engineLevel, 0.0f, kMaxThrottle);
  }
  if (!engine) return;
  // A muted game plays nothing, the engine included.
  engine->volume = running && s && effectsOn() ? standardEngineSoundLevel + engineLevel / 10 : 0;
  engine->pitch = kBasePitch + std::clamp(engineLevel, 0.0f, 1.0f);
}

// Driving spins the wheels and puts out the back lights; standing does the reverse. The smoke gets
// the same colour and size either way.
void RacingController::applyLook(bool driving) {
  for (const auto* w :
       {&tankWheel_Front_Right, &tankWheel_Front_Left, &tankWheel_Rear_Right, &tankWheel_Rear_Left})
    spin(*w, driving);
  show(backLight_L, !driving);
  show(backLight_R, !driving);
  if (eng::ParticleEmitter* smoke = tankWheel_backSmoke_R.get()) {
    smoke->startColour = kSmokeColour;
    smoke->startSize = kSmokeSize;
  }
}

void RacingController::carLook() {
  const std::optional<Slot> s = slot();
  RokavController* p = player();
  const GameController* gm = GM.get();
  if (!s || !p || !p->isPlayerAlive) return;  // a wreck keeps its look
  // Blue follows its button even if its bot flag is set, in line with engineSound, which never
  // treats Blue as a bot.
  if (*s == Slot::Blue || !p->botMode_234Players) {
    const eng::Store* store = scene().services().store;
    const int held = store ? store->get(keys::of(*s).pressed()) : 0;
    // A stored value other than 0 or 1 leaves the look as it was.
    if (held == 1 || held == 0) applyLook(held == 1);
  } else if (gm && gm->flags.GAMESTARTED_) {
    applyLook(true);
  }
}

void RacingController::botTarget() {
  const std::optional<Slot> s = slot();
  RokavController* p = player();
  if (!s || *s == Slot::Blue || !p || !p->botMode_234Players || !p->isPlayerAlive) return;
  if (checkPoints.empty() || checkPointsObj.empty()) return;
  std::size_t next = 0;
  // With the last flag still clear the search is sure to find one, so next is a valid index: flags
  // true, true, false give 2. Once the last is taken the target is the first checkpoint again.
  if (!checkPoints.back()) {
    const auto clear = std::ranges::find(checkPoints, false);
    next = static_cast<std::size_t>(clear - checkPoints.begin());
  }
  // There may be fewer objects than flags, or an unset one; the player then keeps its former
  // target.
  if (next < checkPointsObj.size() && checkPointsObj[next]) p->thisPlayer_nextTarget = checkPointsObj[next];
}

bool RacingController::isAllCheckPointsTaken() const {
  // Too few flags means no full lap. The test also keeps the range below from running past the
  // end.
  if (checkPoints.size() < kLapFlags) return false;
  return std::all_of(checkPoints.begin(), checkPoints.begin() + kLapFlags, [](bool f) { return f; });
}

void RacingController::checkPointStep(std::string_view name) {
  constexpr std::string_view kPrefix = "CheckPoint_";
  // Takes exactly one character after the prefix, so "CheckPoint_10" is turned away and not read
  // as 0.
  if (!name.starts_with(kPrefix) || name.size() != kPrefix.size() + 1) return;
  // Names count from 1 and flags from 0: "CheckPoint_3" sets flag 2, and only if flag 1 is set.
  // Driving through it too early changes nothing.
  const int k = name.back() - '0';
  if (k < 1 || k > 7 || static_cast<std::size_t>(k) > checkPoints.size()) return;
  if (k == 1) spdlog::debug("c1 taken");
  // In order: a checkpoint counts only once the one before it has.
  if (k == 1 || checkPoints[static_cast<std::size_t>(k - 2)])
    checkPoints[static_cast<std::size_t>(k - 1)] = true;
}

void RacingController::onTriggerEnter(eng::Collider& other) {
  const eng::Store* store = scene().services().store;
  const std::string gameType = store ? store->get(keys::gameType) : std::string();
  const bool lapTrack = gameType == kRacing || gameType == kMotoCross;
  if (!lapTrack && gameType != kMonsterTrucks) return;
  const std::string& name = other.object().name();
  // Comes before the match tests, so checkpoints are marked even when no round can be counted.
  checkPointStep(name);
  GameController* gm = GM.get();
  if (name != kFinishLine || !gm || gm->flags.gameController_GameOver) return;
  // On the monster truck map the finish line alone makes a round; the two lap tracks need the
  // checkpoints first.
  if (lapTrack && !isAllCheckPointsTaken()) return;
  spdlog::debug("Finish Line");
  if (RokavController* p = player()) p->PlayLocalScoreSound();
  gm->GameController_GameRound(thisPlayerColor);
  // Without this, crossing the line again would count another lap with no checkpoints driven.
  std::fill(checkPoints.begin(), checkPoints.end(), false);
}

void RacingController::onCollisionEnter(const eng::Collision& contact) {
  if (!contact.object) return;
  const std::string& name = contact.object->name();
  spdlog::debug("{}", name);
  if (isCarName(name))
    carHitObjectPlay();
  else if (name == kWall)
    carHitObjectPlayCollider();
}

void RacingController::crash(float volume) {
  const float now = static_cast<float>(scene().clock().gameTime);
  if (now - lastButtonClick < kCrashGap || !effectsOn() || carCrashSounds.empty()) return;
  eng::Object* source = scene().find(kSoundSource);
  eng::AudioSource* audio = source ? source->get<eng::AudioSource>() : nullptr;
  if (!audio) return;
  // The upper bound is left out, so three sounds give an index of 0 to 2. The list is known not to
  // be empty here.
  const int pick = scene().looksRandom().range(0, static_cast<int>(carCrashSounds.size()));
  audio->playOneShot(carCrashSounds[static_cast<std::size_t>(pick)], volume);
  lastButtonClick = now;
}

void RacingController::carHitObjectPlay() { crash(kCarCrashVolume); }

void RacingController::carHitObjectPlayCollider() { crash(kWallCrashVolume); }

eng::Sequence RacingController::TankMoveSound() { co_await eng::nextFrame(); }

eng::Sequence RacingController::AI_() {
  eng::Random& random = scene().random();
  const GameController* gm = GM.get();
  if (raceActive && gm && gm->flags.GAMESTARTED_) {
    co_await eng::seconds(random.range(0.15f, 0.2f));
    co_await eng::seconds(random.range(0.035f, 0.05f));
  }
  co_await eng::seconds(random.range(1.0f, 2.0f));
}

void WheelSpin::update() {
  const float turn = glm::radians(degreesPerSecond) * scene().clock().deltaTime();
  // Multiplying on the right turns the wheel about its own x axis, however it is mounted. Scaling
  // by the frame time keeps the speed even: 360 degrees per second over a frame of 0.02 s is 7.2
  // degrees.
  object().setLocalRotation(object().localRotation() * glm::angleAxis(turn, glm::vec3(1, 0, 0)));
}

}  // namespace game
