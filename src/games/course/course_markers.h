#pragma once
// Markers of the course and arena scenes: components without behaviour that tag an object and
// carry a field or two for other components.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CheckPoint;

/// On each bot colour's respawn point: the checkpoint that colour passed last writes itself here,
/// and the respawn restarts that bot's walk at the checkpoint's spawn node.
class ResetPoint : public eng::Cloneable<ResetPoint> {
 public:
  eng::Ref<CheckPoint> lastCheckpoint;
};

/// A door's reference to its door object; nothing reads it.
class SecurityDoorObject : public eng::Cloneable<SecurityDoorObject> {
 public:
  eng::Ref<eng::Object> door;
  void remapRefs(const eng::CloneMap& map) override { map.remap(door); }
};

/// One seed source of the seed game: whether its seed is out.
class seedSourceController : public eng::Cloneable<seedSourceController> {
 public:
  bool isThisSeedAlive = false;
};

/// One piece of firewood of the camping game: taken pieces are skipped by the bots.
class woodenController : public eng::Cloneable<woodenController> {
 public:
  bool isThisWoodenGrabbed = false;
};

// Plain marks on scene objects.
class checkPoint_Script : public eng::Cloneable<checkPoint_Script> {};
class SpawnPoint : public eng::Cloneable<SpawnPoint> {};
class RacketObject : public eng::Cloneable<RacketObject> {};
class jumpPacket : public eng::Cloneable<jumpPacket> {};
class mapInitializer : public eng::Cloneable<mapInitializer> {};

}  // namespace game
