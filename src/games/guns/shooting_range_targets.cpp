#include "games/guns/shooting_range_targets.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "common/slots.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr glm::vec3 kStanding{0, -180, 0}, kFlat{90, -180, 0};
constexpr float kSwingRate = 12;  // of the way per second, capped at all of it
constexpr float kFlatTime = 2;

int pointsOf(const std::string& colour) {
  if (colour == "Blue") return 5;
  if (colour == "Yellow") return 10;
  if (colour == "Red") return 15;
  return 0;
}

/// Who scores from each lane.
constexpr Slot kLaneScorer[] = {Slot::Green, Slot::Blue, Slot::Red, Slot::Yellow};

}  // namespace

void shootingRangeTargets::remapRefs(const eng::CloneMap& map) {
  map.remap(GC);
  map.remap(travel);
}

void shootingRangeTargets::update() {
  const glm::quat to = eng::eulerToQuat(canHitable2 ? kStanding : kFlat);
  const float t = std::min(1.0f, kSwingRate * scene().clock().deltaTime());
  glm::quat now = object().rotation();
  if (glm::dot(now, to) < 0) now = -now;  // blend the short way round
  object().setRotation(glm::normalize(glm::mix(now, to, t)));
}

eng::Sequence shootingRangeTargets::HittedNum() {
  canHitable = canHitable2 = false;
  const int points = pointsOf(targetColor);
  GameController* gc = GC.get();
  // Once the range's end has begun the targets still fall, but score nothing.
  if (points > 0 && targetSlot >= 0 && targetSlot < 4 && gc && !gc->gameOver.combatGameOver) {
    const Slot scorer = kLaneScorer[targetSlot];
    gc->shootingRange.shootingRange_Score[static_cast<std::size_t>(index(scorer))] += points;
    gc->shootingRangeGameRound(colourWord(scorer));
  }
  if (eng::Component* t = travel.get()) t->setEnabled(false);
  co_await eng::seconds(kFlatTime);
  canHitable2 = true;
  if (eng::Component* t = travel.get()) t->setEnabled(true);
  canHitable = true;
}

}  // namespace game
