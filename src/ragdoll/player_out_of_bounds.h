#pragma once
// PlayerOutOfBounds: the scene's kill volume ("OutOffBounds", a trigger around the space below and
// beside the field) and the one place that moves and freezes whole ragdolls. A player that falls in
// is put back at its colour's reset point, or, in the knock-out game, dies there.
//
// Every move freezes the ragdoll's bodies, zeroes its root bone's local position, moves the player
// object and lets the bodies go again, so a body that drifted far from its player object comes back
// to the same place under it.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerOutOfBounds : public eng::Cloneable<PlayerOutOfBounds> {
 public:
  static constexpr std::string_view kObjectName = "OutOffBounds";

  // Set with the scene.
  bool instantDeadMode = false;  // falling in kills instead of respawning
  std::string workModeType;      // the instant-death game; only "KnockOut" kills
  bool instantCameraUpdate = false;

  /// Each colour's player object and its rig's root bone, by slot; found by name at creation when
  /// the scene leaves them empty.
  std::array<eng::Ref<eng::Object>, 4> Rokav_Player{}, Rokav_Root{};
  /// "ResetPoint<Colour>", looked up once at creation; objects named so later are not seen.
  std::array<eng::Ref<eng::Object>, 4> resetPoint{};

  /// Called after a bot colour respawned on entry on a course scene, so that the course can restart
  /// its waypoint walk at the last checkpoint's spawn node. Empty on the arenas.
  std::function<void(Slot)> onBotRespawned;

  bool checkedTrigger = false;  // an entry is being handled; others meanwhile are ignored

  void awake() override;
  void remapRefs(const eng::CloneMap& map) override;
  void onTriggerEnter(eng::Collider& other) override;

  void kinematePlayer(std::string_view kColor);
  void unkinematePlayer(std::string_view kColor);
  void teleportPlayer(float x, float y, float z, std::string_view playerColor, bool respawnSoundPlay);
  void resetPlayer(std::string_view Col, bool respawnSound);
  /// Hides a fallen player's body and marker, unless the match is over.
  void playerMeshDisabler(eng::Object& meshRoot);

 private:
  void setKinematic(std::vector<eng::Ref<eng::RigidBody>>& bodies, std::string_view colour, bool on);
  /// Move steps 2 to 4: the bodies are already frozen in PlayerPhysics.
  void moveFrozen(Slot slot, glm::vec3 target);
  void gatherAndFreeze(Slot slot);
  void respawnGuard(Slot slot);
  void playRespawnSound(Slot slot);

  std::vector<eng::Ref<eng::RigidBody>> PlayerPhysics;    // the bodies of the player being moved
  std::vector<eng::Ref<eng::RigidBody>> PlayerPhysics_2;  // the bodies of the last freeze or unfreeze
};

}  // namespace game
