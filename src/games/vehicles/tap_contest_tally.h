#pragma once
// TapContestTally: what the tap contests count toward their end at time-out, which no controller
// of theirs keeps. Push cars (and its copy "Reflex"): the whole units each colour's car has gone
// toward -x. Pump-up: the balloons each colour has popped; a balloon pops at `popScale` and a
// fresh one swells back from its first size a moment later. Tug of war: how far the rope has gone
// toward each side, in tenths of a unit, Blue's side in Blue's score and Red's in Red's.
// The scores stand once the contest is over.
#include <array>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

class TapContestTally : public eng::Cloneable<TapContestTally> {
 public:
  // Set with the scene.
  eng::Ref<GameController> GM;
  std::array<eng::Ref<eng::Object>, 4> cars{};  // push cars: each colour's car
  eng::Ref<eng::Object> rope;                   // tug of war: the rope the figures pull
  float blueSide = -1;                          // the way (along x) of Blue's side of the rope
  float popScale = 6;                           // pump-up: the size at which a balloon pops
  float refillTime = 0.8f;                      // game seconds before a popped balloon is back
  /// Each colour's score labels, set as the scores change.
  std::array<eng::Ref<eng::Object>, 4> labels{};

  std::array<int, 4> scores{};

  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  void show();
  std::array<float, 4> carStart_{};
  float ropeStart_ = 0;
  std::array<glm::vec3, 4> balloonStart_{};
  std::array<float, 4> refillAt_{-1, -1, -1, -1};  // game time of a popped balloon's return
  std::array<int, 4> shown_{-1, -1, -1, -1};
};

}  // namespace game
