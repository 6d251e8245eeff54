#include "games/street/car_roam_gift_pack.h"

#include "engine/scene/scene.h"

namespace game {

carRoamGiftPack::carRoamGiftPack() {
  setTravelBounds({6, 9, 6, 9, 6, 9});
  timer_1 = 0;
  timer_2 = 0.1f;
}

carRoamGiftPack::Lane carRoamGiftPack::lane(int k) const {
  // The six along z as on the street, longer; the two crosswise share the seventh spawn point and
  // its heading, and lane 8 takes both bounds one lower.
  if (k <= 6) return alongZ(k, kTravel);
  if (k == 7) return {6, gitmeSuresi_5, gitmeSuresi_6, 90, {-kCrossTravel, 0, 0}};
  return {6, gitmeSuresi_5 - 1, gitmeSuresi_6 - 1, 90, {kCrossTravel, 0, 0}};
}

void carRoamGiftPack::start() {
  playHornRandom();
  for (int k = 1; k <= kLanes; ++k) startSequence(laneSequenceName(k), laneSpawner(k));
}

eng::Sequence carRoamGiftPack::laneSpawner(int k) {
  co_await eng::seconds(scene().random().range(timer_1, timer_2));
  const int travelTime = spawnCar(lane(k));
  // A lane without a spawn point or templates sends nothing, now or later.
  if (travelTime == 0) co_return;
  co_await eng::seconds(float(travelTime));
  startSequence(laneSequenceName(k), laneSpawner(k));
}

}  // namespace game
