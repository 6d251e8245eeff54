// The kill volume's entries and the moves and freezes of whole ragdolls.
#include "ragdoll/player_out_of_bounds.h"

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"

namespace game {

namespace {

constexpr int kLastCourseIndex = 9;  // scenes up to this build index are the single-player courses
constexpr std::string_view kRootPath = "Onesie/Armature/Rokav_Root";

// A layer that belongs to no colour gives none, which is how the trigger tells players from
// everything else.
std::optional<Slot> slotOfLayer(int layer) {
  for (Slot slot : kSlots)
    if (layers::player(slot) == layer) return slot;
  return std::nullopt;
}

}  // namespace

void PlayerOutOfBounds::awake() {
  for (Slot slot : kSlots) {
    const int i = index(slot);
    // A player or root that was set beforehand is kept, but a reset point found by name replaces
    // whatever was there.
    if (!Rokav_Player[i])
      if (eng::Object* player = scene().find(fmt::format("Rokav_Player_{}", colourWord(slot))))
        Rokav_Player[i] = player->ref();
    if (!Rokav_Root[i] && Rokav_Player[i])
      if (eng::Object* root = Rokav_Player[i]->findChild(kRootPath)) Rokav_Root[i] = root->ref();
    if (eng::Object* point = scene().find(fmt::format("ResetPoint{}", colourWord(slot))))
      resetPoint[i] = point->ref();
  }
}

void PlayerOutOfBounds::remapRefs(const eng::CloneMap& map) {
  for (auto* refs : {&Rokav_Player, &Rokav_Root, &resetPoint})
    for (eng::Ref<eng::Object>& ref : *refs) map.remap(ref);
}

void PlayerOutOfBounds::setKinematic(std::vector<eng::Ref<eng::RigidBody>>& bodies, std::string_view colour,
                                     bool on) {
  // Another word acts again on what the last call gathered.
  if (const std::optional<Slot> slot = slotOf(colour); slot && Rokav_Player[index(*slot)]) {
    // The list holds one ragdoll at a time, so the bodies of the previous call must go before the
    // new ones are gathered.
    bodies.clear();
    for (eng::RigidBody* body : Rokav_Player[index(*slot)]->getAllInChildren<eng::RigidBody>(true))
      bodies.push_back(body->object().getRef<eng::RigidBody>());
  }
  // The list can outlive its bodies between calls, so each reference is tested before use.
  for (const eng::Ref<eng::RigidBody>& body : bodies)
    if (body) body->setKinematic(on);
}

// This pair has a list of its own, so a respawn or teleport in between does not replace the bodies
// gathered here.
void PlayerOutOfBounds::kinematePlayer(std::string_view kColor) {
  setKinematic(PlayerPhysics_2, kColor, true);
}
void PlayerOutOfBounds::unkinematePlayer(std::string_view kColor) {
  setKinematic(PlayerPhysics_2, kColor, false);
}

void PlayerOutOfBounds::gatherAndFreeze(Slot slot) { setKinematic(PlayerPhysics, colourWord(slot), true); }

// Call gatherAndFreeze for the same slot first: the bodies released at the end are those it put in
// PlayerPhysics.
void PlayerOutOfBounds::moveFrozen(Slot slot, glm::vec3 target) {
  const int i = index(slot);
  // The root may have moved away from the player object. Without this it would keep that offset
  // and land beside the target instead of on it.
  if (Rokav_Root[i]) Rokav_Root[i]->setLocalPosition({0, 0, 0});
  if (Rokav_Player[i]) Rokav_Player[i]->setPosition(target);
  for (const eng::Ref<eng::RigidBody>& body : PlayerPhysics)
    if (body) body->setKinematic(false);
}

void PlayerOutOfBounds::playRespawnSound(Slot slot) {
  eng::Object* player = Rokav_Player[index(slot)].get();
  if (RokavController* rokav = player ? player->get<RokavController>() : nullptr) rokav->PlayRespawnSound();
}

void PlayerOutOfBounds::respawnGuard(Slot slot) {
  eng::Object* player = Rokav_Player[index(slot)].get();
  if (RokavController* rokav = player ? player->get<RokavController>() : nullptr) {
    // The flag falls at once, so the ragdoll's other parts that enter the trigger right after the
    // first are turned away.
    rokav->canRespawnFlag = false;
    rokav->startSequence("canRespawnFlagNum", rokav->canRespawnFlagNum());
  }
}

// Unlike resetPlayer, this neither reads nor lowers canRespawnFlag, so it also moves a player who
// has just respawned.
void PlayerOutOfBounds::teleportPlayer(float x, float y, float z, std::string_view playerColor,
                                       bool respawnSoundPlay) {
  const std::optional<Slot> slot = slotOf(playerColor);
  if (!slot) return;
  gatherAndFreeze(*slot);
  moveFrozen(*slot, {x, y, z});
  if (respawnSoundPlay) playRespawnSound(*slot);
}

void PlayerOutOfBounds::resetPlayer(std::string_view Col, bool respawnSound) {
  const std::optional<Slot> slot = slotOf(Col);
  if (!slot) return;
  eng::Object* player = Rokav_Player[index(*slot)].get();
  const RokavController* rokav = player ? player->get<RokavController>() : nullptr;
  if (!rokav || !rokav->canRespawnFlag) return;
  respawnGuard(*slot);
  gatherAndFreeze(*slot);
  const eng::Object* point = resetPoint[index(*slot)].get();
  // Without a reset point the player object stays where it is, but the root is still brought back
  // to it.
  moveFrozen(*slot, point ? point->position() : player->position());
  if (respawnSound) playRespawnSound(*slot);
}

void PlayerOutOfBounds::onTriggerEnter(eng::Collider& other) {
  // The flag is up only while a respawn below is moving bodies, so an entry raised by that move
  // does not start another.
  if (checkedTrigger) return;
  const std::optional<Slot> slot = slotOfLayer(other.object().layer());
  if (!slot) return;  // a ball, a prop: passes through
  eng::Object* player = Rokav_Player[index(*slot)].get();
  RokavController* rokav = player ? player->get<RokavController>() : nullptr;
  if (!rokav || !rokav->canRespawnFlag) return;

  // In this mode an entry never respawns: under KnockOut it kills a living player, and under any
  // other work mode it does nothing.
  if (instantDeadMode) {
    if (workModeType != "KnockOut" || !rokav->isPlayerAlive) return;
    rokav->PlayerDead("knockOut");
    // The shadow is looked up in the scene by its own name and switched off separately from the
    // player's renderers.
    if (eng::Object* shadow = scene().find(fmt::format("{}PlayerShadow", lowerWord(*slot))))
      if (auto* renderer = shadow->get<eng::MeshRenderer>()) renderer->setEnabled(false);
    playerMeshDisabler(*player);
    return;
  }

  checkedTrigger = true;
  respawnGuard(*slot);
  gatherAndFreeze(*slot);
  eng::Store* store = scene().services().store;
  const bool onePerson = store && store->get(keys::playerCount) == 1;
  eng::Object* camera = nullptr;
  glm::vec3 cameraOffset{0};
  if (*slot == Slot::Blue && onePerson && Rokav_Root[0]) {
    if (eng::Camera* cam = eng::Camera::main(scene())) camera = &cam->object();
    // The offset must be taken before the move. With the camera at (0, 6, -10) and the root at (0,
    // 1, 0) it is (0, 5, -10), so a root respawned at (40, 1, 0) puts the camera at (40, 6, -10).
    if (camera) cameraOffset = camera->position() - Rokav_Root[0]->position();
  }
  const eng::Object* point = resetPoint[index(*slot)].get();
  moveFrozen(*slot, point ? point->position() : player->position());
  if (camera && instantCameraUpdate) camera->setPosition(Rokav_Root[0]->position() + cameraOffset);
  // An early return added between raising and lowering this flag would leave the volume deaf to
  // later entries.
  checkedTrigger = false;
  // The hook runs after the move, so it finds the bot at its new place. Scene index 9 still counts
  // as a course.
  if (*slot != Slot::Blue && scene().index() <= kLastCourseIndex && onBotRespawned) onBotRespawned(*slot);
  rokav->PlayRespawnSound();
}

// Once the game is over nothing is hidden, so a late knockout leaves the player visible. A scene
// without a GameController counts as still running.
void PlayerOutOfBounds::playerMeshDisabler(eng::Object& meshRoot) {
  if (eng::Object* host = scene().find(GameController::kObjectName))
    if (const auto* gc = host->get<GameController>(); gc && gc->flags.gameController_GameOver) return;
  // The rig's looks hang on its body parts, so every renderer under the player goes, not only the
  // one on "Mesh".
  for (eng::MeshRenderer* renderer : meshRoot.getAllInChildren<eng::MeshRenderer>(true))
    renderer->setEnabled(false);
  if (eng::Object* other = meshRoot.findChild("Onesie/Armature/Rokav_Root/Other")) other->setActive(false);
  if (auto* rokav = meshRoot.get<RokavController>()) rokav->localIndicatorDisable();
}

}  // namespace game
