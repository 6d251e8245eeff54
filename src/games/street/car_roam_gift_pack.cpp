#include "games/street/car_roam_gift_pack.h"

#include "engine/scene/scene.h"

namespace game {

carRoamGiftPack::carRoamGiftPack() {
  gitmeSuresi_1 = 6;
  gitmeSuresi_2 = 9;
  gitmeSuresi_3 = 6;
  gitmeSuresi_4 = 9;
  gitmeSuresi_5 = 6;
  gitmeSuresi_6 = 9;
  timer_1 = 0;
  timer_2 = 0.1f;
}

carRoamGiftPack::Lane carRoamGiftPack::lane(int k) const {
  // Odd lanes along z drive toward +z, even ones toward -z; lane 4 takes lane 1's first bound.
  // The two crosswise lanes share the seventh spawn point and its heading.
  const glm::vec3 up{0, 0, kTravel}, down{0, 0, -kTravel};
  switch (k) {
    case 1:
      return {0, gitmeSuresi_1, gitmeSuresi_2, 180, up};
    case 2:
      return {1, gitmeSuresi_1, gitmeSuresi_2, 0, down};
    case 3:
      return {2, gitmeSuresi_3, gitmeSuresi_4, 180, up};
    case 4:
      return {3, gitmeSuresi_1, gitmeSuresi_4, 0, down};
    case 5:
      return {4, gitmeSuresi_5, gitmeSuresi_6, 180, up};
    case 6:
      return {5, gitmeSuresi_5, gitmeSuresi_6, 0, down};
    case 7:
      return {6, gitmeSuresi_5, gitmeSuresi_6, 90, {-kCrossTravel, 0, 0}};
    default:
      return {6, gitmeSuresi_5 - 1, gitmeSuresi_6 - 1, 90, {kCrossTravel, 0, 0}};
  }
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
