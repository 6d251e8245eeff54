// What the gift pack, the street and the wrecked ship add to the steal family's player: the gift
// that scores its holder every three seconds and drops where a car hits it, the exit bus that the
// first player in boards, and the castaways that the helicopters winch off the wreck and fly to the
// rescue boats, and their crashes.
#include <string_view>

#include "common/slots.h"
#include "customization/in_match_jerseys.h"
#include "customization/jersey_panel.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "games/carry/helicopter.h"
#include "games/carry/rescue_guy_controller.h"
#include "games/carry/steal_controller.h"
#include "games/street/street_exit_bus.h"
#include "match/game_controller.h"

namespace game {
namespace {

using Mode = StealController::Mode;

constexpr std::string_view kGift = "Bag";      // the gift of the gift pack; the wreck of the ship
constexpr std::string_view kCar = "car_Body";  // every spawned car
constexpr std::string_view kBusBody = "busBody";
constexpr std::string_view kExitBus = "exitBus", kFlashers = "4Flashers", kBackLights = "BackLights";
constexpr std::string_view kBoat = "boatTrigger_";
constexpr std::string_view kCastawayTag = "RescueGuys_";
constexpr float kGiftPointEvery = 3;
constexpr float kGiftDropHeight = 4.4079f;
constexpr float kCastawayPickUp = 2;  // the pick-up sound's volume
/// Where a player who boards the bus goes: out of the play, on every axis.
constexpr glm::vec3 kAboard{5000, 5000, 5000};

/// The gift's look, which hides while someone holds it.
void showGift(eng::Object* gift, bool shown) {
  if (eng::Object* pack = gift ? gift->findChild("Pack") : nullptr)
    for (eng::MeshRenderer* look : pack->getAllInChildren<eng::MeshRenderer>(true)) look->setEnabled(shown);
}

bool isPlayerName(std::string_view name) {
  return name.size() == 7 && name.starts_with("Steal_") && name.back() >= '1' && name.back() <= '4';
}

}  // namespace

void StealController::startGiftStreetAndWreck() {
  eng::Scene& sc = scene();
  const bool slotOne = slot() == Slot::Blue;
  if (mode_ == Mode::Street) {
    if (eng::Object* bus = sc.find(kExitBus)) exitBus = bus->ref();
    if (slotOne) {
      if (eng::Object* lights = sc.find(kFlashers)) _4Flashers = lights->ref();
      if (eng::Object* lights = sc.find(kBackLights)) _BackLights = lights->ref();
      startSequence("exitBusLights", exitBusLights());
    }
  }
  if (mode_ == Mode::GiftPack) startSequence("giftPackPointNum", giftPackPointNum());
  if (mode_ == Mode::WreckedShip) {
    if (slotOne) {
      for (eng::Object* castaway : sc.findAllWithTag(kCastawayTag)) RescueGuys_.push_back(castaway->ref());
      totalRescueGuyCount = int(RescueGuys_.size());
    }
    // Each castaway wears a jersey of its own.
    GameController* gm = match();
    customization::inGameCustomization* jerseys = gm ? gm->dressing.IGCustomization.get() : nullptr;
    if (jerseys)
      for (const eng::Ref<eng::Object>& castaway : RescueGuys_) jerseys->rescueFormChanger(castaway.get());
  }
}

bool StealController::giftStreetWreckContact(eng::Object& other) {
  if (mode_ != Mode::WreckedShip) return false;
  // Another helicopter: both crash, carrying or not.
  if (isPlayerName(other.name()) && &other != &object()) {
    if (!isStealDead) deadSteal2();
    return true;
  }
  if (other.name() == kGift && !isStealGotMoney && first().totalRescueGuyCount > 0 && alive()) takeCastaway();
  return true;
}

bool StealController::giftStreetWreckVolume(eng::Object& other) {
  const std::string& name = other.name();
  switch (mode_) {
    case Mode::GiftPack:
      if (name == kGift && !isStealGotMoney && !gameOver()) {
        takeGift();
      } else if (name == kCar && alive()) {
        if (isStealGotMoney) dropGift();
        deadSteal();
      }
      return true;
    case Mode::Street:
      if (name == kBusBody && alive())
        boardBus();
      else if (name == kCar && alive())
        deadSteal();
      return true;
    case Mode::WreckedShip:
      if (name.starts_with(kBoat) && slotOf(std::string_view(name).substr(kBoat.size())) && alive() &&
          isStealGotMoney)
        deliverCastaway();
      return true;
    default:
      return false;
  }
}

void StealController::takeGift() {
  carry();
  StealController& one = first();
  showGift(one.mainGiftPack.get(), false);
  report(objectColour());
  if (GameController* gm = match())
    for (const eng::Ref<StealController>& p : gm->steal.Steal_C)
      if (StealController* other = p.get(); other && other != this) other->endCarry();
  one.mainGiftPackSticky = std::string(objectColour());
}

void StealController::dropGift() {
  StealController& one = first();
  eng::Object* gift = one.mainGiftPack.get();
  if (!gift) return;
  const glm::vec3 at = object().position();
  gift->setPosition({at.x, kGiftDropHeight, at.z});
  showGift(gift, true);
  one.mainGiftPackSticky.clear();
}

eng::Sequence StealController::giftPackPointNum() {
  co_await eng::seconds(kGiftPointEvery);
  if (isStealGotMoney) report(objectColour());
  startSequence("giftPackPointNum", giftPackPointNum());
}

void StealController::boardBus() {
  report(objectColour());
  if (eng::Object* bus = exitBus.get())
    if (auto* drive = bus->get<streetExitBus>()) drive->driveAway();
  // Out of the play for good: moved away, and held there.
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setPosition(body->position() + kAboard);
    body->setKinematic(true);
  }
  object().setPosition(object().position() + kAboard);
}

eng::Sequence StealController::exitBusLights() {
  return blinkExitBusLights(*this, _4Flashers, busFlasherFadeTime);
}

void StealController::takeCastaway() {
  carry();
  StealController& one = first();
  --one.totalRescueGuyCount;
  one.disappearRandomResueGuy(thisPlayerColor);
  play(cashSound, kCastawayPickUp);
}

void StealController::disappearRandomResueGuy(std::string_view ThisColor) {
  // Handed out in the order of the list, one after another.
  if (nextRescuedGuyCount < 0 || nextRescuedGuyCount >= int(RescueGuys_.size())) return;
  eng::Object* castaway = RescueGuys_[std::size_t(nextRescuedGuyCount)].get();
  ++nextRescuedGuyCount;
  if (!castaway) return;
  if (auto* guy = castaway->get<rescueGuyController>()) guy->rescueThis();
  const std::optional<Slot> s = slotOf(ThisColor);
  GameController* gm = match();
  StealController* carrier = s && gm ? gm->steal.Steal_C[std::size_t(index(*s))].get() : nullptr;
  if (!carrier) return;
  carrier->currentCarryingRescue = castaway->ref();
  // The carried copy wears the castaway's jersey.
  const eng::Object* worn = customization::jerseyWearer(castaway->findChild(rescueGuyController::kBodyName));
  const eng::MeshRenderer* look = worn ? worn->get<eng::MeshRenderer>() : nullptr;
  if (look)
    customization::dressFigure(customization::jerseyWearer(carrier->thisMoneyBagRescue.get()),
                               look->material.texture);
}

void StealController::deliverCastaway() {
  report(thisPlayerColor);
  endCarry();
  if (eng::Object* castaway = currentCarryingRescue.get())
    if (auto* guy = castaway->get<rescueGuyController>()) guy->rescuedThis(object().position().z);
}

void StealController::deadSteal2() {
  if (isStealDead) return;
  startSequence("deadStealNum", deadStealNum());
  isStealDead = true;
  helicopter::crash(object());
  // A castaway carried in the crash stays where it went: hidden, and never handed out again.
  endCarry();
}

}  // namespace game
