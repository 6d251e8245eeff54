/*
 * Turns the base vehicle's frame, collision and trigger hooks into three sets of rules, choosing
 * by the match's game type each time a hook runs. Trigger entries pass through onGate to the lap,
 * parking or passenger handler, collisions end in push, and the frame ends in the parking score.
 * State the four cars share sits on the Blue slot's controller, which the others reach through
 * first() and test for null. Timed steps run as sequences that close a flag or change a look,
 * wait, and then put it back.
 */
#include "games/vehicles/racing_controller2.h"

#include <algorithm>

#include "common/keys.h"
#include "common/slots.h"
#include "customization/in_match_jerseys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "games/carry/rescue_guy_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kParkLock = 1.5f;
constexpr float kFirstPlaceWait = 1;
constexpr std::size_t kFirstPlaces[] = {2, 12};  // the sign's first place: one of these two
constexpr float kFadeStep = 1;
constexpr glm::vec4 kSignWhite{1, 1, 1, 1}, kSignYellow{1, 0.92f, 0.016f, 1};
constexpr float kPushLock = 1;
constexpr float kParkedCarShare = 0.25f;  // a parked car takes this much of a car's push
constexpr float kTaxiPeopleForce = 19;
constexpr int kDropPlaces = 8;
constexpr glm::vec3 kArrowTurn{-90, 90, 0};
constexpr float kArrowScale = 5, kArrowHeight = 5, kArrowFlight = 1;

// A physics body holds its own position, so both are set to keep the object and its body in the
// same place; an object without a body is moved alone.
void moveTo(eng::Object& o, glm::vec3 at) {
  if (auto* body = o.get<eng::RigidBody>()) body->setPosition(at);
  o.setPosition(at);
}

void show(const eng::Ref<eng::Object>& ref, bool shown) {
  if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

// With no match, or with any other game type, the answer is None, under which gates, shoves and
// parking scores do nothing.
RacingController2::Mode RacingController2::mode() const {
  const GameController* gm = match();
  if (!gm) return Mode::None;
  const std::string& type = gm->handOver.gameType;
  if (type == "Racing") return Mode::Racing;
  if (type == "Parking") return Mode::Parking;
  if (type == "Taxi") return Mode::Taxi;
  return Mode::None;
}

// The cast gives null when the slot is empty or holds another kind of controller, so callers test
// the result before using it.
RacingController2* RacingController2::ofSlot(Slot slot) const {
  const GameController* gm = match();
  return gm ? dynamic_cast<RacingController2*>(gm->older.slots[index(slot)].get()) : nullptr;
}

RacingController2* RacingController2::first() const { return ofSlot(Slot::Blue); }

bool RacingController2::isFirst() const { return slot() == Slot::Blue; }

// Start ------------------------------------------------------------------------------------------

void RacingController2::start() {
  TemplateVehicle::start();
  if (mode() == Mode::Taxi) taxiSetUp();
  // The flags are cleared but their number stays as the scene set it, because parkFlag ignores
  // triggers beyond that number and a park needs every flag set.
  parkedTrigger.assign(parkedTrigger.size(), false);
}

void RacingController2::pickFirstTarget() {
  // TemplateVehicle::start calls this override. Outside the circuit it leaves the target alone, as
  // the parking target comes from the sign each frame and Red's taxi target from taxiSetUp.
  if (mode() == Mode::Racing) TemplateVehicle::pickFirstTarget();
}

void RacingController2::taxiSetUp() {
  const GameController* gm = match();
  if (!gm) return;
  // In a one-player match only Blue gets this force here. The other cars keep theirs, and Red's is
  // later set from botForces when its AI_ sequence runs with a stored strength of 0 to 2.
  if (gm->handOver.playerCount != 1 || isFirst()) soccerPlayerForceFactor = kTaxiPeopleForce;
  // Only the shared controller gathers passengers. Its count starts at the number found and falls
  // by one with each pickup, so with 10 found an eleventh pickup is refused.
  if (isFirst()) {
    RescueGuys_.clear();
    for (eng::Object* guy : scene().findAllWithTag(kPassengerTag)) RescueGuys_.push_back(guy->ref());
    totalRescueGuyCount = int(RescueGuys_.size());
  }
  if (customization::inGameCustomization* jerseys = gm->dressing.IGCustomization.get())
    for (const eng::Ref<eng::Object>& guy : RescueGuys_)
      if (eng::Object* o = guy.get()) jerseys->rescueFormChanger(o);
  // AI_ steers Red's car to this passenger; in a one-player match the pickup then replaces the
  // target with the chosen drop point.
  if (slot() == Slot::Red) nextCheckpointObj = firstRescueGuyForTaxiAI;
}

// The bots ---------------------------------------------------------------------------------------

std::array<float, 3> RacingController2::botForces() const {
  // AI_ indexes these by the stored bot strength, 0 to 2: strength 1 gives 44 on the circuit, 19
  // in the town and 27.5 in the car park.
  switch (mode()) {
    case Mode::Racing:
      return {42, 44, 46};
    case Mode::Taxi:
      return {18, 19, 20};
    default:
      return {25, 27.5f, 29};
  }
}

std::string_view RacingController2::botWaitHighKey() const {
  return mode() == Mode::Racing ? "const_Bot_RandomFactor_0_5" : "const_Bot_RandomFactor_1_25";
}

bool RacingController2::botSteers() const {
  // In the town only Red's bot drives, and only for its first fare.
  switch (mode()) {
    case Mode::Racing:
    case Mode::Parking:
      return isBotSlot();
    case Mode::Taxi:
      return slot() == Slot::Red;
    case Mode::None:
      return false;
  }
  return false;
}

// The frame --------------------------------------------------------------------------------------

void RacingController2::afterEngineSound() {
  const GameController* gm = match();
  // The base update calls this each frame after the engine sound; parks count only between the
  // start of the match and its end.
  if (mode() == Mode::Parking && gm && gm->flags.GAMESTARTED_ && !gameOver()) parkingScore();
}

void RacingController2::parkingScore() {
  RacingController2* sign = first();
  if (!sign) return;
  // all_of is true for an empty list, so without the first test a car that has no flags would
  // count as parked. With three flags, two of them set is not enough.
  const bool parked =
      !parkedTrigger.empty() && std::ranges::all_of(parkedTrigger, [](bool in) { return in; });
  if (parked && sign->canParkTriggerGaveScore) {
    // The lock shuts at once, so that a second car parked in this frame does not score.
    sign->parkTriggerGaveScoreReset();
    if (GameController* gm = match()) gm->racingGameRound(thisPlayerColor);
  }
  // Refreshed every frame from the shared controller, whether or not this car parked, so a bot's
  // next aim uses the sign's current position.
  nextCheckpointObj = sign->parkHereObj;
}

// The circuit ------------------------------------------------------------------------------------

bool RacingController2::isAllCheckPointsTaken() const {
  // The length test also keeps begin() + 6 inside the list. Flags past the sixth are not looked
  // at.
  if (checkPoints.size() < std::size_t(kLapFlags)) return false;
  return std::all_of(checkPoints.begin(), checkPoints.begin() + kLapFlags, [](bool taken) { return taken; });
}

void RacingController2::checkpoint(std::string_view gate) {
  if (gate == kFinishLine) {
    // Crossing the line with a checkpoint still open changes nothing: no sound, no report, and the
    // flags already earned are kept.
    if (!isAllCheckPointsTaken()) return;
    scoreSumo();
    startScoreBlink();
    if (GameController* gm = match()) gm->racingGameRound(thisPlayerColor);
    // Clearing the flags makes the next crossing count only after six new checkpoints; the bot is
    // sent back to the first target to match.
    checkPoints.assign(checkPoints.size(), false);
    TemplateVehicle::pickFirstTarget();
    return;
  }
  passCheckpoint(gate, kLapFlags);
}

// The car park -----------------------------------------------------------------------------------

void RacingController2::parkFlag(std::string_view trigger, bool inside) {
  // "parkedTrigger3" gives 3 and so sets flag 2. A name that is no parking trigger gives 0 and is
  // dropped by the range test, which also guards the index.
  const int k = numberAfter(trigger, kParkTrigger);
  if (k >= 1 && k <= kParkTriggers && std::size_t(k) <= parkedTrigger.size())
    parkedTrigger[std::size_t(k - 1)] = inside;
}

void RacingController2::parkTriggerGaveScoreReset() {
  startSequence("parkTriggerGaveScoreResetNum", parkTriggerGaveScoreResetNum());
}

eng::Sequence RacingController2::parkTriggerGaveScoreResetNum() {
  // The sign and its lock live on the shared controller, so on another car this ends before
  // touching anything.
  if (!isFirst()) co_return;
  canParkTriggerGaveScore = false;
  show(ParkHereChildWhite, true);
  show(ParkHereChildGreen, false);
  co_await eng::seconds(kParkLock);
  show(ParkHereChildWhite, false);
  show(ParkHereChildGreen, true);
  canParkTriggerGaveScore = true;
  // The sign moves only after the wait, so during the lock it stands white where the car parked,
  // and it turns green just before it goes.
  findNextParkingDestination();
}

void RacingController2::findNextParkingDestination() {
  eng::Object* sign = parkHereObj.get();
  if (!isFirst() || !sign || possibleParkDestinations.empty()) return;
  // The draw leaves out the upper bound, so the index stays inside the list. The present place is
  // not excluded, and the sign may draw it again.
  const int pick = scene().random().range(0, int(possibleParkDestinations.size()));
  if (eng::Object* place = possibleParkDestinations[std::size_t(pick)].get())
    moveTo(*sign, place->position());
}

void RacingController2::findNextParkingDestinationStart() {
  eng::Object* sign = parkHereObj.get();
  if (!isFirst() || !sign) return;
  // The draw is 0 or 1 and picks an entry of the small table, which gives destination index 2 or
  // 12.
  const std::size_t pick = kFirstPlaces[std::size_t(scene().random().range(0, 2))];
  // With fewer than 13 destinations, index 12 would lie past the end; the sign then stays where it
  // is.
  if (pick >= possibleParkDestinations.size()) return;
  if (eng::Object* place = possibleParkDestinations[pick].get()) moveTo(*sign, place->position());
}

void RacingController2::startParkDestination() {
  startSequence("startParkDestinationNum", startParkDestinationNum());
}

eng::Sequence RacingController2::startParkDestinationNum() {
  co_await eng::seconds(kFirstPlaceWait);
  findNextParkingDestinationStart();
}

void RacingController2::parkHereSignNum() { startSequence("parkHereSignNum", parkHereSignFade()); }

eng::Sequence RacingController2::parkHereSignFade() {
  eng::Tweens* tweens = scene().services().tweens;
  for (const glm::vec4 to : {kSignWhite, kSignYellow}) {
    if (tweens)
      for (const eng::Ref<eng::Object>& ref : parkHereObjs) {
        eng::Object* piece = ref.get();
        // A piece without a renderer has no colour to tint, and the two functions below use the
        // renderer without testing it again.
        if (!piece || !piece->get<eng::MeshRenderer>()) continue;
        tweens->colour(
            ref, [piece] { return piece->get<eng::MeshRenderer>()->material.colour; },
            [piece](glm::vec4 c) { piece->get<eng::MeshRenderer>()->material.colour = c; }, to, kFadeStep);
      }
    // The wait is as long as one tint, so yellow starts when white has been reached. It lies
    // outside the tween test, so the sequence takes two seconds even without tweens.
    co_await eng::seconds(kFadeStep);
  }
}

// Collisions -------------------------------------------------------------------------------------

void RacingController2::onHazard(const eng::Collision& collision) {
  // On the circuit the cars only crash; in the car park and the town they shove.
  const Mode m = mode();
  if (m != Mode::Parking && m != Mode::Taxi) return;
  eng::Object& other = *collision.object;
  const std::string& name = other.name();
  // Accepts "Racing_1" to "Racing_4" only: the length test rules out "Racing_12" and the last
  // character rules out "Racing_5".
  if (name.size() == kGame.size() + 2 && name.starts_with(kGame) && name[kGame.size()] == '_' &&
      name.back() >= '1' && name.back() <= '4') {
    push(other, 1);
  } else if (name == kParkedCar) {
    // The base class plays a crash for named vehicles and walls only, so the parked car's sound
    // has to be asked for here.
    sumoHitObjectPlayCollider();
    push(other, kParkedCarShare);
  }
}

void RacingController2::push(eng::Object& other, float share) {
  // One lock covers both kinds of target: after shoving a parked car this car cannot shove a rival
  // until the second is over.
  if (!canThisCarApplyForce) return;
  startSequence("canThisCarApplyForceNum", canThisCarApplyForceNum());
  // The force points where this car faces, not along the line of contact. At the default 400 a
  // rival takes 400 and a parked car 400 * 0.25 = 100.
  if (auto* body = other.get<eng::RigidBody>())
    body->addForce(object().forward() * parkingCarHitForceFactor * share);
  // Set here as well as in the sequence, so the lock is shut on return whenever the sequence first
  // runs.
  canThisCarApplyForce = false;
}

eng::Sequence RacingController2::canThisCarApplyForceNum() {
  canThisCarApplyForce = false;
  co_await eng::seconds(kPushLock);
  canThisCarApplyForce = true;
}

// Gates ------------------------------------------------------------------------------------------

void RacingController2::onGate(eng::Collider& gate) {
  // The base class has already applied localGate before calling this hook, so the handlers do not
  // test it again.
  switch (mode()) {
    case Mode::Racing:
      checkpoint(gate.object().name());
      return;
    case Mode::Parking:
      parkFlag(gate.object().name(), true);
      return;
    case Mode::Taxi:
      taxiGate(gate.object());
      return;
    case Mode::None:
      return;
  }
}

void RacingController2::onTriggerExit(eng::Collider& other) {
  TemplateVehicle::onTriggerExit(other);
  // Exits do not come through onGate, so the local test is made here. Only parking cares about
  // leaving; checkpoints, pickups and deliveries are settled on entry.
  if (localGate() && mode() == Mode::Parking) parkFlag(other.object().name(), false);
}

// The town ---------------------------------------------------------------------------------------

void RacingController2::taxiGate(eng::Object& gate) {
  RacingController2* shared = first();
  if (!shared) return;
  const std::string& name = gate.name();
  if (name == kPassenger) {
    // A passenger another car took in this very step is no longer there to take.
    auto* guy = gate.get<rescueGuyController>();
    // A car carries one passenger at a time: isStealGotMoney is set at the pickup and cleared by a
    // delivery or a wreck.
    if (shared->totalRescueGuyCount <= 0 || isStealGotMoney || (guy && !guy->canPickable)) return;
    isStealGotMoney = true;
    --shared->totalRescueGuyCount;
    shared->disappearSpecificResueGuy(thisPlayerColor, gate);
    if (effectsOn()) play(customerPickSound);
    return;
  }
  for (Slot colour : kSlots) {
    if (name != std::string(kDropTrigger) + std::string(colourWord(colour))) continue;
    // Delivery needs a car that is in play, not wrecked and carrying; an empty car drives through
    // the point with no effect.
    if (!sumoActive || isStealDead || !isStealGotMoney) return;
    // Any colour's drop point takes the fare; the report names that colour.
    if (GameController* gm = match()) gm->racingGameRound(colourWord(colour));
    isStealGotMoney = false;
    show(loadedObj, false);
    show(emptyObj, true);
    // The point hidden is the one chosen for this car, even when it delivered at another colour's.
    // Blue unloading at Red's point reports Red but hides Blue's own.
    if (const std::optional<Slot> own = slot()) show(shared->lastDropPoint[index(*own)], false);
    return;
  }
}

void RacingController2::disappearSpecificResueGuy(std::string_view colour, eng::Object& passenger) {
  if (auto* guy = passenger.get<rescueGuyController>()) guy->rescueThis();
  const std::optional<Slot> s = slotOf(colour);
  if (!s) return;
  if (RacingController2* car = ofSlot(*s)) {
    show(car->loadedObj, true);
    show(car->emptyObj, false);
  }
  // The places and the last one chosen are this controller's own, which is why taxiGate calls the
  // method on the shared controller and passes the colour along.
  const std::vector<eng::Ref<eng::Object>>& places = DropPoints[index(*s)];
  if (places.empty()) return;
  // Eight places; a shorter list draws among what it has.
  const int b = scene().random().range(0, std::min(kDropPlaces, int(places.size())));
  eng::Object* place = places[std::size_t(b)].get();
  if (!place) return;
  place->setActive(true);
  // Remembered so that taxiGate can hide this place again at the delivery.
  lastDropPoint[index(*s)] = place->ref();
  const GameController* gm = match();
  // Only a lone player's match has Red's bot to redirect from the passenger to the drop point.
  if (*s == Slot::Red && gm && gm->handOver.playerCount == 1)
    if (RacingController2* bot = ofSlot(Slot::Red)) bot->nextCheckpointObj = place->ref();
  // The arrow flies to the trigger child where there is one, and otherwise to the place itself.
  eng::Object* target = place->findChild(std::string(kDropTrigger) + std::string(colour));
  startSequence(dropOffArrowIndicatorNum(target ? target->ref() : place->ref(), *s));
}

// The target is taken by value because the sequence outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
eng::Sequence RacingController2::dropOffArrowIndicatorNum(eng::Ref<eng::Object> target, Slot colour) {
  RacingController2* car = ofSlot(colour);
  const eng::Object* arrow = car ? car->thisPlayerDropOffIndicatorPrefab.get() : nullptr;
  eng::Object* to = target.get();
  if (!arrow || !to) co_return;
  eng::Object& copy = scene().instantiate(*arrow, arrow->position(), eng::eulerToQuat(kArrowTurn));
  // Detached first, so the scale and rotation set next are not combined with those of a parent and
  // the arrow does not follow the car.
  copy.setParent(nullptr);
  copy.setLocalScale(glm::vec3(kArrowScale));
  copy.setRotation(eng::eulerToQuat(kArrowTurn));
  copy.setName("dropOffIndicator");
  copy.setActive(true);
  // The arrow ends at height 5 above the target, whatever the target's own height. Without tweens
  // it stays at its start until it is removed.
  if (eng::Tweens* tweens = scene().services().tweens)
    tweens->move(copy, {to->position().x, kArrowHeight, to->position().z}, kArrowFlight,
                 {.ease = eng::Ease::OutCubic});
  // The copy may be gone by the end of the wait, so it is looked up again through a reference and
  // not through the C++ reference above.
  const eng::Ref<eng::Object> flying = copy.ref();
  co_await eng::seconds(kArrowFlight);
  if (eng::Object* o = flying.get()) scene().destroy(*o);
}

void RacingController2::remapRefs(const eng::CloneMap& map) {
  // The base remaps its own references first; an object reference added to this class needs a line
  // here too, so that a cloned car refers to its own parts.
  TemplateVehicle::remapRefs(map);
  for (auto* ref : {&parkHereObj, &ParkHereChildWhite, &ParkHereChildGreen, &firstRescueGuyForTaxiAI,
                    &thisPlayerDropOffIndicatorPrefab, &loadedObj, &emptyObj})
    map.remap(*ref);
  for (auto* list : {&parkHereObjs, &possibleParkDestinations, &RescueGuys_})
    for (eng::Ref<eng::Object>& ref : *list) map.remap(ref);
  for (auto& list : DropPoints)
    for (eng::Ref<eng::Object>& ref : list) map.remap(ref);
  for (eng::Ref<eng::Object>& ref : lastDropPoint) map.remap(ref);
}

}  // namespace game
