// The steal map's pens: a bundle in scores, vanishes and frees every hand that held it.
#include "games/carry/release_trigger_script.h"

#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/rokav_controller.h"

namespace game {

void releaseTriggerScript::start() {
  if (scene().index() != 0)
    if (eng::Object* host = scene().find(GameController::kObjectName)) GC = host->getRef<GameController>();
  const std::string& name = object().name();
  thisReleaseColor.clear();
  if (name.starts_with(carry::kChickenPenPrefix)) {
    const std::string_view colour = std::string_view(name).substr(carry::kChickenPenPrefix.size());
    if (slotOf(colour)) thisReleaseColor = std::string(colour);
  }
}

void releaseTriggerScript::remapRefs(const eng::CloneMap& map) { map.remap(GC); }

bool releaseTriggerScript::isCollidedPlayer(std::string_view rootName) {
  for (Slot slot : kSlots)
    if (rootName == "Rokav_Player_" + std::string(colourWord(slot))) return true;
  return false;
}

void releaseTriggerScript::onTriggerEnter(eng::Collider& other) {
  eng::Object& entering = other.object();
  ChickenController* bundle = entering.get<ChickenController>();
  if (entering.tag() != carry::kBundleTag || entering.name() != carry::kBundleName || !bundle) return;
  if (!slotOf(thisReleaseColor)) return;
  GameController* gc = GC.get();
  if (gc) gc->GameController_GameRound(thisReleaseColor);
  bundle->grabbleDisappear();
  if (!gc) return;
  // The last grabber's hands open, as the pen always did; and so does any other hand still joined
  // to the bundle, or it would hang from a bundle that jumps back to its start.
  if (const std::optional<Slot> owner = slotOf(bundle->thisChicken_OwnerPlayerColor)) {
    const RokavController* carrier = gc->players[index(*owner)].get();
    const eng::Object* trackerObject = carrier ? carrier->thisChickenPlayerObject.get() : nullptr;
    if (ChickenController* tracker = trackerObject ? trackerObject->get<ChickenController>() : nullptr) {
      if (HandContact* left = tracker->_handContact_Left.get()) left->releaseObject();
      if (HandContact* right = tracker->_handContact_Right.get()) right->releaseObject();
    }
  }
  for (const eng::Ref<RokavController>& player : gc->players) {
    const RokavController* p = player.get();
    if (!p) continue;
    for (const eng::Ref<eng::RigidBody>& hand : {p->LeftHand, p->RightHand}) {
      HandContact* sensor = hand ? hand->object().get<HandContact>() : nullptr;
      if (sensor && sensor->hasJoint && sensor->lastGrabbedObject.get() == &entering) sensor->releaseObject();
    }
  }
}

}  // namespace game
