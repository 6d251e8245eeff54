// The steal family's player: its start by type, what it picks up, where it scores, its death by
// a car and its respawn 3 s later, and the props of the harbour, the campsite, the balloon field
// and the garden that it changes.
#include <array>
#include <cstring>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

using Mode = StealController::Mode;

constexpr std::string_view kBag = "Bag";
constexpr std::string_view kWood = "FireWood_";  // wood at the campsite, balloons on the field
constexpr std::string_view kSeedSpot = "SeedSource";
constexpr std::string_view kSeedTag = "seedSources_";
constexpr std::string_view kBoat = "boatTrigger_";
constexpr std::string_view kSpawnerKey = "woodSpawnerStartInit";
constexpr float kRespawnWait = 3;
constexpr float kLoudPickUp = 2.5f;
constexpr float kSeedPickUp = 0.35f;
constexpr float kQuietPoint = 0.15f;  // the garden and the gift: their points come often
// A campfire: its base scale, the growth each delivery adds, its flare and how long it settles.
constexpr float kFireBase = 0.2943328f, kFireGrowth = 0.15f, kFireFlare = 6;
constexpr float kFlareTime = 0.75f, kSettleTime = 0.75f * 3.25f;
// Balloons: the first after 2.5 to 3.5 s, then one every 1 to 3.75 s, on the field's ground.
constexpr float kFirstBalloonMin = 2.5f, kFirstBalloonMax = 3.5f;
constexpr float kBalloonGapMin = 1, kBalloonGapMax = 3.75f;
constexpr float kFieldMinX = -116, kFieldMaxX = 0, kFieldMinZ = -120, kFieldMaxZ = -65, kBalloonY = 0.1f;
constexpr float kPopTime = 0.5f;
// A plant starts this far under its spot and rises to the garden's height.
constexpr float kPlantDepth = 15, kPlantHeight = -3, kPlantRise = 0.5f;

/// The colour of a boat's volume, by its name; none for any other volume.
std::optional<Slot> boatColour(std::string_view name) {
  // What follows the prefix goes to slotOf as the colour word. Both the prefix and a known colour
  // are needed, so callers can test the result alone to tell a boat from other volumes.
  if (!name.starts_with(kBoat)) return {};
  return slotOf(name.substr(kBoat.size()));
}

// Matches by identity, not by name, and drops duplicates too. Entries whose object is already gone
// read as null and stay in the list, so readers of these lists must still check each one.
void removeFrom(std::vector<eng::Ref<eng::Object>>& list, const eng::Object& o) {
  std::erase_if(list, [&](const eng::Ref<eng::Object>& r) { return r.get() == &o; });
}

}  // namespace

// The word must match exactly, case included. Any other word gives Live, in which the contact,
// volume and respawn handlers below return at once.
StealController::Mode StealController::modeOf(std::string_view gameType) {
  constexpr std::array<std::pair<std::string_view, Mode>, 8> kModes{{
      {"Steal", Mode::Steal},
      {"GiftPack", Mode::GiftPack},
      {"Street", Mode::Street},
      {"WreckedShip", Mode::WreckedShip},
      {"Camping", Mode::Camping},
      {"PopABalloon", Mode::PopABalloon},
      {"Seed", Mode::Seed},
      {"Restaurant", Mode::Restaurant},
  }};
  for (const auto& [word, mode] : kModes)
    if (word == gameType) return mode;
  return Mode::Live;
}

std::string_view StealController::endWord() const {
  switch (mode_) {
    case Mode::GiftPack:
      return "giftPack";
    case Mode::Street:
      return "street";
    case Mode::WreckedShip:
      return "wreckedShip";
    case Mode::PopABalloon:
      return "popABalloon";
    case Mode::Seed:
      return "seed";
    case Mode::Restaurant:
      return "restaurant";
    default:
      return "steal";  // the steal game and the campsite, which has no end of its own
  }
}

// The player in entry 0 holds what the family shares: the lists of wood and seeds, the gift and
// the count of castaways. Falling back to this player spares callers a null check when there is no
// match or the entry is empty.
StealController& StealController::first() {
  GameController* gm = match();
  StealController* one = gm ? gm->steal.Steal_C[0].get() : nullptr;
  return one ? *one : *this;
}

std::string_view StealController::objectColour() const {
  const std::optional<Slot> s = slot();
  return s ? colourWord(*s) : std::string_view{};
}

// Stores the start pose, from the rigid body if there is one, then sets up what the mode needs.
// SumoLastPosition begins as the start position, so a respawn has a valid place even if onDeath
// never writes one.
void StealController::startFamily() {
  lastDirectionsFor_AI_Player_2 = lastDirectionsFor_AI_Player_3 = lastDirectionsFor_AI_Player_4 =
      glm::vec2(0);
  const eng::RigidBody* body = m_Rigidbody.get();
  SumoStartPosition = SumoLastPosition = body ? body->position() : object().position();
  SumoStartRotation = body ? body->rotation() : object().rotation();
  const bool slotOne = slot() == Slot::Blue;
  // Only the blue slot starts the spawner, so the match has one stream of balloons rather than one
  // for each player. The key is zeroed before the sequence starts because spawnWoods reads it to
  // decide on the longer first wait.
  if (mode_ == Mode::PopABalloon && slotOne) {
    scene().services().store->set(eng::Key<int>{kSpawnerKey}, 0);
    startSequence("spawnWoods", spawnWoods());
  }
  if (mode_ == Mode::Seed && slotOne) {
    // Both lists start out equal. reachSeed later takes spots out of Seeds_, where the bots
    // search, while SeedSources_ keeps its entries and gives the match its seed count.
    for (eng::Object* spot : scene().findAllWithTag(kSeedTag)) {
      SeedSources_.push_back(spot->ref());
      Seeds_.push_back(spot->ref());
    }
    if (GameController* gm = match()) gm->older.seedCount = int(SeedSources_.size());
  }
  if (mode_ == Mode::PopABalloon)
    if (eng::Animator* animator = a.get()) animator->setBool("Grounded", false);
  startGiftStreetAndWreck();
  if (mode_ == Mode::Restaurant) startRestaurant();
}

// The flag and the visible bag change together here and in endCarry, so the look always follows
// the state the rules test.
void StealController::carry() {
  isStealGotMoney = true;
  if (eng::Object* bag = thisMoneyBag.get()) bag->setActive(true);
}

void StealController::endCarry() {
  isStealGotMoney = false;
  if (eng::Object* bag = thisMoneyBag.get()) bag->setActive(false);
}

void StealController::report(std::string_view colour) {
  if (GameController* gm = match()) gm->stealGameRound(colour);
}

void StealController::onCollisionEnter(const eng::Collision& collision) {
  if (mode_ == Mode::Live || !localGate() || !collision.object) return;
  MiniGamePlayer::onCollisionEnter(collision);  // another player: the contact sound
  eng::Object& other = *collision.object;
  // The wrecked ship's contacts end here, before the carrying test below, so that two helicopters
  // also crash when this one is loaded.
  if (giftStreetWreckContact(other)) return;
  // One load at a time: a carrying player picks up nothing more until endCarry clears the flag.
  if (isStealGotMoney) return;
  switch (mode_) {
    case Mode::Steal:
    case Mode::Street:
      if (other.name() == kBag) {
        carry();
        play(cashSound);
      }
      return;
    case Mode::Camping:
      if (other.name() == kWood) takeWood(other);
      return;
    case Mode::Restaurant:
      // Meals count from 0 but the desks from 1, so touching Desk_1 takes meal 0.
      for (int meal = 0; meal < kMeals; ++meal)
        if (other.name() == fmt::format("Desk_{}", meal + 1)) takeMeal(meal);
      return;
    default:
      return;
  }
}

void StealController::onTriggerEnter(eng::Collider& volume) {
  if (mode_ == Mode::Live || !localGate()) return;
  eng::Object& other = volume.object();
  const std::string& name = other.name();
  const std::optional<Slot> boat = boatColour(name);
  // Returns true for any volume in the gift pack, street and wrecked ship modes, so the switch
  // below handles only the others.
  if (giftStreetWreckVolume(other)) return;
  switch (mode_) {
    case Mode::Steal:
      // The point goes to the colour in the volume's name, not to the carrier's own: a red player
      // who brings the bag into the blue boat's volume scores for blue. Ending the carry keeps a
      // second entry from scoring again.
      if (boat && alive() && isStealGotMoney) {
        report(colourWord(*boat));
        endCarry();
      } else if ((name == "car_Right" || name == "car_Left") && alive()) {
        deadSteal();
      }
      return;
    case Mode::Camping:
      if (boat && alive() && isStealGotMoney) {
        report(colourWord(*boat));
        endCarry();
        // An earlier run may still be waiting out its flare. Stopping it keeps its settling step
        // from cutting into the new flare.
        stopSequence("woodFireParticleGain");
        startSequence("woodFireParticleGain", woodFireParticleGain(std::string(colourWord(*boat))));
      }
      return;
    case Mode::PopABalloon:
      // popBalloon never calls carry(), so a player can pop one balloon after another.
      if (name == kWood && !isStealGotMoney) popBalloon(other);
      return;
    case Mode::Seed:
      // A spot without a controller counts as unreached. With one, the mark that reachSeed sets
      // turns away whoever enters next.
      if (name == kSeedSpot && alive())
        if (auto* spot = other.get<seedSourceController>(); !spot || !spot->isThisSeedAlive) reachSeed(other);
      return;
    case Mode::Restaurant:
      // Only the player's own colour's boat takes its meals.
      if (boat && boat == slot()) serveMeal();
      return;
    default:
      return;
  }
}

void StealController::onTriggerExit(eng::Collider& other) {
  if (mode_ == Mode::Live) return;
  MiniGamePlayer::onTriggerExit(other);  // out of the play: dead for good
}

// The caller has checked that the player's hands are free. The mark and the removal from the
// shared list come before the destroy, so a bot's search no longer offers this piece.
void StealController::takeWood(eng::Object& wood) {
  carry();
  if (auto* mark = wood.get<woodenController>()) mark->isThisWoodenGrabbed = true;
  play(takeWoodSound, kLoudPickUp);
  removeFrom(first().Woods_, wood);
  scene().destroy(wood);
}

void StealController::popBalloon(eng::Object& balloon) {
  // Two players in one step would both have it; the first pops it, the second finds it taken.
  auto* mark = balloon.get<woodenController>();
  if (mark && mark->isThisWoodenGrabbed) return;
  if (mark) mark->isThisWoodenGrabbed = true;
  report(objectColour());
  if (const eng::Object* smoke = FX_Explosion_Smoke.get()) {
    eng::Object& fx =
        scene().instantiate(*smoke, balloon.position(), glm::quat(glm::radians(glm::vec3(-90, 0, 0))));
    fx.setActive(true);
  }
  play(takeWoodSound, kLoudPickUp);
  removeFrom(first().Woods_, balloon);
  // The balloon lives on for 0.5 s while it shrinks, so its collider goes off at once. The shrink
  // and the delayed destroy share kPopTime, so it is removed as it reaches zero size.
  if (auto* box = balloon.get<eng::Collider>()) box->setEnabled(false);
  if (eng::Tweens* tweens = scene().services().tweens) tweens->scale(balloon, glm::vec3(0), kPopTime);
  scene().destroy(balloon, kPopTime);
}

void StealController::reachSeed(eng::Object& spot) {
  report(thisPlayerColor);
  if (auto* mark = spot.get<seedSourceController>()) mark->isThisSeedAlive = true;
  removeFrom(first().Seeds_, spot);
  // The plant takes its place and rotation from the spot, so it must be made before the spot is
  // destroyed.
  seedSource_Gain(spot);
  scene().destroy(spot);
  play(takeWoodSound, kSeedPickUp);
}

void StealController::seedSource_Gain(eng::Object& seedPosition) {
  const eng::Object* plant = thisSeedSource.get();
  if (!plant) return;
  eng::Object& grown = scene().instantiate(*plant, seedPosition.position() - glm::vec3(0, kPlantDepth, 0),
                                           seedPosition.rotation());
  grown.setActive(true);
  if (eng::Tweens* tweens = scene().services().tweens) {
    glm::vec3 to = grown.position();
    // The target height is absolute, while the start is relative to the spot: a spot at y = 2
    // starts its plant at -13, and it rises to -3 in half a second with x and z unchanged.
    to.y = kPlantHeight;
    tweens->move(grown, to, kPlantRise, {.ease = eng::Ease::Linear});
  }
}

// Each run makes at most one balloon, waits, then starts the next run, until the game is over.
// Balloons go into this player's own Woods_, which the others reach through first().
eng::Sequence StealController::spawnWoods() {
  eng::Random& random = scene().random();
  eng::Store& store = *scene().services().store;
  const eng::Key<int> started{kSpawnerKey};
  // Only the first run waits here. Later runs find 1 in the store and spawn at once, having waited
  // at the end of the run before.
  if (store.get(started) == 0) {
    co_await eng::seconds(random.range(kFirstBalloonMin, kFirstBalloonMax));
    store.set(started, 1);
  }
  if (const eng::Object* balloon = FireWood_Prefab.get()) {
    const glm::vec3 at{random.range(kFieldMinX, kFieldMaxX), kBalloonY, random.range(kFieldMinZ, kFieldMaxZ)};
    eng::Object& b = scene().instantiate(*balloon, at, glm::quat(1, 0, 0, 0));
    Woods_.push_back(b.ref());
    // onTriggerEnter compares the whole name, so the copy needs exactly this one to be poppable.
    b.setName(std::string(kWood));
    b.setActive(true);
    const int shown = random.range(1, 5);
    // Leaves one look visible: with shown at 3, SC_Balloon_03 stays on and the other three are
    // hidden.
    for (int k = 1; k <= 4; ++k)
      if (eng::Object* look = b.findChild(fmt::format("SC_Balloon_0{}", k))) look->setActive(k == shown);
    if (effectsOn()) play(popSound, 0.5f);
  }
  co_await eng::seconds(random.range(kBalloonGapMin, kBalloonGapMax));
  if (!gameOver()) startSequence("spawnWoods", spawnWoods());
}

// Takes the colour by value because the sequence can outlive the caller's text. The fire jumps to
// its base size, flares to six times that, then settles at a size that grows with the deliveries.
eng::Sequence StealController::woodFireParticleGain(std::string colour) {
  const std::optional<Slot> s = slotOf(colour);
  eng::Object* fire = s ? woodFireParticle_[std::size_t(index(*s))].get() : nullptr;
  eng::Tweens* tweens = scene().services().tweens;
  if (!fire || !tweens) co_return;
  tweens->kill(t1);
  tweens->kill(t2);
  // Going back to the base size first keeps the growth from compounding. If woodIncreaseCount
  // stood at 1, this delivery makes it 1.15 and the fire settles at 0.2943 * 1.15, about 0.338.
  fire->setLocalScale(glm::vec3(kFireBase));
  const glm::vec3 base = fire->localScale();
  woodIncreaseCount += kFireGrowth;
  t1 = tweens->scale(*fire, base * kFireFlare, kFlareTime);
  if (effectsOn()) play(fireIncreaseSound);
  co_await eng::seconds(kFlareTime);
  // Looks the fire up again, since it may have been destroyed during the wait.
  if (eng::Object* still = woodFireParticle_[std::size_t(index(*s))].get())
    t2 = tweens->scale(*still, base * woodIncreaseCount, kSettleTime);
}

void StealController::deadSteal() {
  // A second hit within the 3 s does nothing, so one death has one respawn timer; deadStealNum
  // clears the flag at its end.
  if (isStealDead) return;
  startSequence("deadStealNum", deadStealNum());
  isStealDead = true;
}

eng::Sequence StealController::deadStealNum() {
  // The coin sound depends on the carry flag, so it must come before endCarry clears it.
  if (effectsOn() && isStealGotMoney) play(coinSpending, 2);
  DestroyTank();
  endCarry();
  co_await eng::seconds(kRespawnWait);
  resetSumoPlayer();
  isStealDead = false;
}

void StealController::onDeath() {
  // In these modes the player stands up again where it died. The others leave the stored position
  // as it is, which startFamily set to the start.
  if (mode_ == Mode::Steal || mode_ == Mode::GiftPack || mode_ == Mode::Camping)
    SumoLastPosition = object().position();
}

void StealController::resetSumoPlayer() {
  if (mode_ == Mode::Live || !localGate()) return;
  if (mode_ == Mode::Steal || mode_ == Mode::Street || mode_ == Mode::Camping || mode_ == Mode::GiftPack) {
    makeModelCopy();
  } else if (mode_ == Mode::WreckedShip) {
    if (eng::Object* heli = object().findChild("small_heli_Model")) heli->setLocalPosition({0, 10, 0});
  }
  standUpAt(SumoLastPosition);
  // The slot's control is not given back: the sticks of these scenes take no dimming anyway.
  if (GameController* gm = match()) gm->resetFailIndicatorPlayer(thisPlayerColor);
  sumoActive = true;
  rotateAvailable = true;
  const bool restarts =
      mode_ == Mode::Steal || mode_ == Mode::Street || mode_ == Mode::Camping || mode_ == Mode::WreckedShip;
  if (restarts && botMayAct()) startBot();  // the running routine stops first: one loop a bot
}

int StealController::stepCopies(bool bot) const {
  if (mode_ == Mode::WreckedShip) return 0;  // a helicopter makes no steps
  // A bot's step is two copies at volume 1, a human's a single one at volume 2.
  return bot ? 2 : 1;
}

float StealController::stepVolume(bool bot) const { return bot ? 1.0f : 2.0f; }

float StealController::pointVolume() const {
  return mode_ == Mode::Seed || mode_ == Mode::GiftPack ? kQuietPoint : 1.0f;
}

// This and the two sounds below test the effects setting themselves, so callers need not.
void StealController::scoreSoccerWistle() {
  if (effectsOn()) play(scoreSoccerWistleSound);
}

void StealController::scoreSoccerWistleEnd() {
  if (effectsOn()) play(scoreSoccerWistleEndSound);
}

void StealController::scoreGoalNet() {
  if (effectsOn()) play(scoreGoalNetSound, 2.5f);
}

}  // namespace game
