// Items and pens: a chicken that lies in a pen counts for the pen's colour until it leaves it; a
// bundle delivered into a pen vanishes and drops back onto its start a little later.
#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kReturnWait = 2;            // game seconds before a bundle comes back
constexpr glm::vec3 kReturnDrop{0, 50, 0};  // it falls back from this far above its start

/// The colour of a chicken pen's trigger name, or empty.
std::string_view penColour(std::string_view name) {
  if (!name.starts_with(carry::kChickenPenPrefix)) return {};
  const std::string_view colour = name.substr(carry::kChickenPenPrefix.size());
  return slotOf(colour) ? colour : std::string_view{};
}

bool isWallTrigger(std::string_view name) { return name.starts_with("wallC_Trigger_"); }

}  // namespace

void ChickenController::onTriggerEnter(eng::Collider& other) {
  if (!isChicken() || object().name() != carry::kChickenName) return;
  if (const std::string_view colour = penColour(other.object().name()); !colour.empty()) enterPen(colour);
}

void ChickenController::onTriggerExit(eng::Collider& other) {
  if (!isThisChicken) return;
  const std::string& name = other.object().name();
  if (isWallTrigger(name)) {
    flight.isThisChickenOnEdge = false;
    flight.lastDirectionsOfLastWall = glm::vec2(0);
  }
  if (!isChicken() || object().name() != carry::kChickenName) return;
  if (const std::string_view colour = penColour(name); !colour.empty()) leavePen(colour);
}

void ChickenController::enterPen(std::string_view colour) {
  if (isThisChickenScorePlussed) return;  // already counted in a pen: no second point anywhere
  GameController* gm = GM.get();
  if (gm) gm->GameController_GameRound(colour);
  chickenCurrentReleasedPoint = std::string(colour);
  isThisChickenScorePlussed = true;
  // Whoever grabbed it last opens both hands, whatever they hold.
  const std::optional<Slot> owner = slotOf(thisChicken_OwnerPlayerColor);
  if (!owner || !gm) return;
  const RokavController* carrier = gm->players[index(*owner)].get();
  eng::Object* trackerObject = carrier ? carrier->thisChickenPlayerObject.get() : nullptr;
  ChickenController* tracker = trackerObject ? trackerObject->get<ChickenController>() : nullptr;
  if (!tracker) return;
  if (HandContact* left = tracker->_handContact_Left.get()) left->releaseObject();
  if (HandContact* right = tracker->_handContact_Right.get()) right->releaseObject();
}

void ChickenController::leavePen(std::string_view colour) {
  // Only the pen that counted it takes the point back; passing through another pen's edge does not.
  if (!isThisChickenScorePlussed || colour != chickenCurrentReleasedPoint) return;
  if (GameController* gm = GM.get()) gm->GameController_GameRoundNeg(colour);
  isThisChickenScorePlussed = false;
  chickenCurrentReleasedPoint.clear();
  object().setLayer(layers::kGrabbableItem);
}

void ChickenController::grabbleDisappear() {
  if (!isThisChicken) return;
  if (auto* box = object().get<eng::BoxCollider>()) box->setEnabled(false);
  if (eng::RigidBody* body = m_Rigidbody.get()) body->setKinematic(true);
  eng::Object* model = object().findChild(carry::kCashModel);
  thisCashModel = model ? model->ref() : eng::Ref<eng::Object>{};
  if (model) model->setActive(false);
  stopSequence("grabbleDisappearReset");
  startSequence("grabbleDisappearReset", grabbleDisappearReset());
}

eng::Sequence ChickenController::grabbleDisappearReset() {
  co_await eng::seconds(kReturnWait);
  eng::Object* model = thisCashModel.get();
  if (!isThisChicken || !model) co_return;
  object().setLocalPosition(cashStartPos + kReturnDrop);
  if (auto* box = object().get<eng::BoxCollider>()) box->setEnabled(true);
  if (eng::RigidBody* body = m_Rigidbody.get()) body->setKinematic(false);
  model->setActive(true);
  object().setLayer(layers::kGrabbableItem);
}

}  // namespace game
