#pragma once
// Laser_: the sight on each gun, a beam drawn every frame from the laser object along its +z to
// the first thing it meets. In a one-person match a bot's beam that crosses another gun fires one
// quick shot, at most once per 7.5 s.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace eng {
class LineRenderer;
}

namespace game {

class CombatController;
class GameController;

class Laser_ : public eng::Cloneable<Laser_> {
 public:
  static constexpr float kNoHitLength = 5000;

  eng::Ref<eng::LineRenderer> lr;  // taken from the laser's own object at start
  eng::Ref<GameController> GM;
  eng::Ref<CombatController> combatController;
  std::string transformRootName;               // the name of the hierarchy's root, taken at creation
  bool canCombatSendInputtoController = true;  // the quick-shot lock

  void awake() override;
  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;
  /// Opens the quick-shot lock again 7.5 s later; started by name.
  eng::Sequence canCombatSendInputtoControllerChanger();

 private:
  void quickShot(const eng::Object& struck);
};

}  // namespace game
