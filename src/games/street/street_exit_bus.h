#pragma once
// streetExitBus (lower case, as the scenes name it): the bus at the far side of the street map.
// The first live player to touch it wins the match; the bus hides that player's body, takes its
// skeleton aboard and drives off along the path the scene gave it. It keeps no winner: every
// contact tests the match's flags again, so once the end has raised the game-over flag later
// touches do nothing.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class GameController;

class streetExitBus : public eng::Cloneable<streetExitBus> {
 public:
  eng::Ref<GameController> GC;  // set with the scene

  /// The drive off: a path in the bus's parent's space and its duration in game seconds. It stays
  /// off until the win switches it on.
  struct DriveOff {
    std::vector<glm::vec3> path;
    float duration = 8;
    bool enabled = false;
  } driveOff;

  void onCollisionEnter(const eng::Collision& contact) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Takes a ragdoll player ("Rokav_Player_<Colour>") aboard: its looks go, its bodies freeze
  /// and its skeleton rides with the bus.
  void playerMeshDisabler(eng::Object& meshRoot);
  /// Switches the drive off on: the bus leaves along its path.
  void driveAway();
};

/// The bus's hazard flashers blink for ever, off for `halfPeriod` and on for as long, each cycle
/// a fresh "exitBusLights" on `owner` (the street's traffic, or the older street's first player).
eng::Sequence blinkExitBusLights(eng::Component& owner, const eng::Ref<eng::Object>& flashers,
                                 const float& halfPeriod);

}  // namespace game
