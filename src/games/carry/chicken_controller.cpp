// The carry controller's creation and start, the notices of the hand sensors, and its sounds.
#include "games/carry/chicken_controller.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/rokav_controller.h"

namespace game {

// Slots count from 0 and names from 1, so slot 0 gives "Chicken_1".
std::string carry::trackerName(int slotIndex) { return fmt::format("Chicken_{}", slotIndex + 1); }

namespace {

constexpr float kGrabVolume = 0.5f, kReleaseVolume = 0.5f, kScoreVolume = 0.75f;
constexpr float kBypassTime = 10;  // a grabbed chicken neither bolts nor turns at walls this long

void setActive(const std::vector<eng::Ref<eng::Object>>& objects, bool on) {
  for (const eng::Ref<eng::Object>& o : objects)
    if (eng::Object* object = o.get()) object->setActive(on);
}

}  // namespace

std::string ChickenController::storedGameType() const {
  const eng::Store* store = scene().services().store;
  return store ? store->get(keys::gameType) : std::string();
}

// Without a store the count is 0, which matches none of the one, two or three people cases below.
int ChickenController::storedPlayerCount() const {
  const eng::Store* store = scene().services().store;
  return store ? store->get(keys::playerCount) : 0;
}

// The stored value is inverted: 0 means effects are on. Without a store they count as off, so play
// stays silent.
bool ChickenController::effectsOn() const {
  const eng::Store* store = scene().services().store;
  return store && store->get(keys::effectToggleStatus) == 0;
}

void ChickenController::play(const std::string& clip, float volume) {
  if (!effectsOn()) return;
  if (eng::AudioSource* source = st.get()) source->playOneShot(clip, volume);
}

// The two tests overlap on purpose of the counts: two people switch both the green and the yellow
// blocks, three switch only the yellow ones, and any other count leaves the scene as it was set.
void ChickenController::switchBlocksForPeople() {
  const int people = storedPlayerCount();
  if (people == 2) {
    setActive(greenBlocks_Enable, true);
    setActive(greenBlocks_Disable, false);
  }
  if (people == 2 || people == 3) {
    setActive(yellowBlocks_Enable, true);
    setActive(yellowBlocks_Disable, false);
  }
}

void ChickenController::awake() {
  if (classicGrabblingMode) {
    // The local position is kept here, before anything has carried the bundle off, as the place of
    // its later return. In this mode trackers and bundles both stop here.
    if (isBundle() && storedGameType() == carry::kStealMap) cashStartPos = object().localPosition();
    return;
  }
  if (!isTracker()) return;
  // Only the first tracker does this, so the block lists are switched by one object rather than by
  // all four.
  if (object().name() == carry::trackerName(0) && scene().name() == carry::kChickenMap)
    switchBlocksForPeople();
  // The sequence waits before it looks for the bot's ragdoll, so the ragdoll need not be ready at
  // creation. The first tracker is left out, as botRagdoll never matches its name.
  if (storedPlayerCount() == 1 && object().name() != carry::trackerName(0))
    startSequence("findNewChicken", findNewChicken());
}

void ChickenController::start() {
  if (isTracker()) {
    if (classicGrabblingMode) {
      Grabbles_ = findAllObjectsNamed(carry::kBundleName);
    } else {
      Chickens_.clear();
      for (eng::Object* o : scene().findAllWithTag(carry::kChickenTag)) Chickens_.push_back(o->ref());
    }
  }
  if (isThisChicken) {
    // A heading about y: the y part of a uniformly drawn rotation, as a half-turn quaternion.
    eng::Random& random = scene().random();
    const float u1 = random.value(), u2 = random.value();
    // `y` lies between -1 and 1, and the quaternion (1, 0, y, 0) turns by 2·atan(y), so headings
    // fall within 90 degrees either side of zero. With u1 = 0 and u2 = 0, y is 1 and the heading
    // 90 degrees; with u2 = 0.5 it is -90. Normalising is needed because the raw length is sqrt(1
    // + y²).
    const float y = std::sqrt(1 - u1) * std::cos(glm::two_pi<float>() * u2);
    object().setRotation(glm::normalize(glm::quat(1, 0, y, 0)));
  }
  flight.lastDirectionsOfLastPlayer = glm::vec2(0);
  if (isChicken() && isThisChicken_IdleSound) startSequence("playChickenIdleSound", playChickenIdleSound());
}

void ChickenController::remapRefs(const eng::CloneMap& map) {
  map.remap(Joystick);
  map.remap(GM);
  map.remap(m_Rigidbody);
  map.remap(a);
  map.remap(st);
  map.remap(flight.lastChasedPlayerObj);
  map.remap(thisCashModel);
  map.remap(thisReleasePoint);
  map.remap(thisPlayerCurrentGottedChicken_Left);
  map.remap(thisPlayerCurrentGottedChicken_Right);
  map.remap(_handContact_Left);
  map.remap(_handContact_Right);
}

void ChickenController::setAnimation(std::string_view on) {
  eng::Animator* animator = a.get();
  if (!animator) return;
  // Clearing all four first leaves at most one of them on. An empty name leaves them all off.
  for (const char* name : {"Walk", "Run", "Eat", "Turn Head"}) animator->setBool(name, false);
  if (!on.empty()) animator->setBool(std::string(on), true);
}

// The sound, the run animation and the pause happen for whatever colour is passed; the material,
// layer and owner change only when the colour names a slot.
void ChickenController::grabbedByRokav(std::string_view colour, HandContact&, int layer) {
  play(sounds.grabChicken, kGrabVolume);
  flight.bypassChickenAI = true;
  setAnimation("Run");
  if (const std::optional<Slot> slot = slotOf(colour)) {
    // The order must follow the slot indices, since the slot picks the entry.
    const std::array<const eng::Material*, 4> materials{&blueChicken, &redChicken, &greenChicken,
                                                        &yellowChicken};
    if (eng::Object* mesh = object().findChild(carry::kChickenModel))
      if (auto* renderer = mesh->get<eng::MeshRenderer>()) renderer->material = *materials[index(*slot)];
    object().setLayer(layer);
    thisChicken_OwnerPlayerColor = std::string(colour);
  }
  // A new grab restarts the full wait: grabbed at 0 s and again at 6 s, the chicken stays paused
  // until 16 s. If the first wait were left running, it would clear the flag at 10 s.
  stopSequence("bypassFlagReturn");
  startSequence("bypassFlagReturn", bypassFlagReturn());
}

eng::Sequence ChickenController::bypassFlagReturn() {
  co_await eng::seconds(kBypassTime);
  flight.bypassChickenAI = false;
}

void ChickenController::grabbedByRokav_Normal(std::string_view colour, HandContact&, int) {
  play(sounds.grabChicken, kGrabVolume);
  if (slotOf(colour)) thisChicken_OwnerPlayerColor = std::string(colour);
}

// Records the hand, the flag and the item together, since dropAtPen later needs both the flag and
// the hand to let go. A side other than "Left" or "Right" updates only the grab time.
void ChickenController::chickenCatched(std::string_view side, HandContact& hand, eng::Object& item) {
  thisPlayerCurrentGottedChicken_GrabTime = scene().clock().gameTime;
  if (side == "Left") {
    _handContact_Left = hand.object().getRef<HandContact>();
    isThisPlayer_GotChicken_Left = true;
    thisPlayerCurrentGottedChicken_Left = item.ref();
  } else if (side == "Right") {
    _handContact_Right = hand.object().getRef<HandContact>();
    isThisPlayer_GotChicken_Right = true;
    thisPlayerCurrentGottedChicken_Right = item.ref();
  }
  // Once a hand is full, a bot heads for its drop point instead of another item.
  if (botRagdoll()) goBase();
}

void ChickenController::chickenRelease() { play(sounds.releaseChickenSound, kReleaseVolume); }

void ChickenController::forgetHand(std::string_view side) {
  // Without this test any other text would count as the right hand and clear its record.
  if (side != "Left" && side != "Right") return;
  const bool left = side == "Left";
  (left ? isThisPlayer_GotChicken_Left : isThisPlayer_GotChicken_Right) = false;
  eng::Ref<eng::Object>& item =
      left ? thisPlayerCurrentGottedChicken_Left : thisPlayerCurrentGottedChicken_Right;
  // The layer is put back while the ref still leads to the item, since the next line empties it.
  // If the item is already gone, only the record is cleared.
  if (eng::Object* o = item.get()) o->setLayer(layers::kGrabbableItem);
  item = {};
  (left ? _handContact_Left : _handContact_Right) = {};
}

// The record is cleared before the new search. findNewTarget picks at once and again after a wait,
// and chooses chickens or bundles by the tracker's own mode, so the bundle version below can do
// the same.
void ChickenController::chickenThrowedSomehow(std::string_view side) {
  forgetHand(side);
  findNewTarget();
}

void ChickenController::grabbleThrowedSomehow(std::string_view side) {
  forgetHand(side);
  findNewTarget();
}

void ChickenController::scoreSumo() { play(sounds.scoreSumo, kScoreVolume); }

}  // namespace game
