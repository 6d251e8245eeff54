#pragma once
// releaseTriggerScript: the delivery pen of one colour on the steal map, a trigger volume named
// "Release_Trigger_<Colour>". A cash bundle that enters it scores for the pen's colour, whoever
// carried it, vanishes for a while, and the hands that held it let go.
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class GameController;

class releaseTriggerScript : public eng::Cloneable<releaseTriggerScript> {
 public:
  eng::Ref<GameController> GC;
  std::string thisReleaseColor;  // from the object's name at start; empty for any other name

  void start() override;
  void onTriggerEnter(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// True for the four top-level player names. Nothing calls it.
  static bool isCollidedPlayer(std::string_view rootName);
};

}  // namespace game
