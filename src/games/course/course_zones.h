#pragma once
// Two small floor pieces of the courses: a tile that gives way under a player, or turns golden
// where it is safe, and a finish marker. The end of a course itself is the trigger
// "finishTrigger_1Player_GameOver", which the ragdoll's impact sensor handles.
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace game {

class fallZoneScript : public eng::Cloneable<fallZoneScript> {
 public:
  bool isFallZoneSafe = false;  // a safe tile holds and turns golden
  eng::Material goldenMat;      // what a safe tile turns into when touched

  void onCollisionEnter(const eng::Collision& contact) override;
};

/// Writes a line when Blue touches it; nothing else.
class finishZone : public eng::Cloneable<finishZone> {
 public:
  void onCollisionEnter(const eng::Collision& contact) override;
};

}  // namespace game
