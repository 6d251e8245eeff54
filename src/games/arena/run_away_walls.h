#pragma once
// RunAway_Walls: a wall of the run-away yard. The side walls ("wallCollider_") catch the rocks
// that reach them: the rock goes, with a knock from slot 1's runner. A wall on layer 16 hums its
// own sound loop for as long as it stands.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class RunAway_Walls : public eng::Cloneable<RunAway_Walls> {
 public:
  static constexpr std::string_view kCatcher = "wallCollider_";
  static constexpr int kHummingLayer = 16;

  eng::Ref<eng::AudioSource> st;
  std::string tankWalkSound = "tankWalkSound";

  void start() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  eng::Sequence hum();
};

}  // namespace game
