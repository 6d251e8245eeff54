/*
 * Turns a live player's touch into the end of the match. The contact is traced up to its root
 * object, whose name gives the slot; the game controller hears of the win before the bus leaves
 * and the body is hidden and attached. The flashers blink independently of this, in a free
 * sequence run by whichever component is passed as owner.
 */
#include "games/street/street_exit_bus.h"

#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {

void streetExitBus::remapRefs(const eng::CloneMap& map) { map.remap(GC); }

void streetExitBus::onCollisionEnter(const eng::Collision& contact) {
  GameController* gc = GC.get();
  if (!gc || !gc->flags.GAMESTARTED_ || gc->flags.gameController_GameOver || !contact.object) return;
  // The contact may be with a body part, while the player's name and controller are looked for on
  // the topmost object.
  eng::Object* root = contact.object;
  while (root->parent()) root = root->parent();
  for (Slot slot : kSlots) {
    if (root->name() != "Rokav_Player_" + std::string(colourWord(slot))) continue;
    const RokavController* player = root->get<RokavController>();
    if (!player || !player->isPlayerAlive) return;
    gc->_GameController_GameEndFunction(colourWord(slot));
    gc->turnOffGameTimerCounter();
    driveAway();
    playerMeshDisabler(*root);
    return;
  }
}

void streetExitBus::driveAway() {
  driveOff.enabled = true;
  eng::Tweens* tweens = scene().services().tweens;
  // Without a path the bus stays put, but the win stands and the player is still taken aboard.
  if (!tweens || driveOff.path.empty()) return;
  // Earlier tweens on the bus would pull against the path.
  tweens->killAll(object());
  tweens->path(object(), driveOff.path, driveOff.duration, false, {.ease = eng::Ease::InOutSine});
}

// The sequence keeps references, not copies, so both arguments must outlive it; carRoamStreet
// passes its own fields. A half period of 0.5 makes a full blink of 1 s.
eng::Sequence blinkExitBusLights(eng::Component& owner, const eng::Ref<eng::Object>& flashers,
                                 const float& halfPeriod) {
  co_await eng::seconds(halfPeriod);
  if (eng::Object* lights = flashers.get()) lights->setActive(false);
  co_await eng::seconds(halfPeriod);
  if (eng::Object* lights = flashers.get()) lights->setActive(true);
  owner.startSequence("exitBusLights", blinkExitBusLights(owner, flashers, halfPeriod));
}

void streetExitBus::playerMeshDisabler(eng::Object& meshRoot) {
  // The rig's looks hang on its body parts, so every renderer under the player goes, not only
  // the one on "Mesh".
  for (eng::MeshRenderer* renderer : meshRoot.getAllInChildren<eng::MeshRenderer>(true))
    renderer->setEnabled(false);
  if (eng::Object* other = meshRoot.findChild("Onesie/Armature/Rokav_Root/Other")) other->setActive(false);
  // Frozen first, while the bodies are still found under the player; then aboard.
  if (auto* rokav = meshRoot.get<RokavController>()) rokav->kinematePlayer();
  if (eng::Object* skeleton = meshRoot.findChild("Onesie/Armature/Rokav_Root"))
    skeleton->setParent(&object(), true);
}

}  // namespace game
