#pragma once
// carRoamGiftPack (lower case, as the scenes name it): the traffic of the gift-pack road. Eight
// lanes, one car at a time each: six along z, 275 units long, and two crosswise from one shared
// spawn point, 375 units along x one way and the other. A lane sends its next car the moment the
// last one arrives, which waits two seconds more at its destination before it goes. The horns
// blow over a quieter engine than the street's. It has no lane sets and no flashers.
//
// Lane 8 leaves with the same heading as lane 7 and drives the other way: backwards.
#include "engine/scene/component.h"
#include "games/street/lane_traffic.h"

namespace game {

class carRoamGiftPack : public eng::Cloneable<carRoamGiftPack, LaneTraffic> {
 public:
  /// How far a lane's car drives along z, and a crosswise one along x.
  static constexpr float kTravel = 275, kCrossTravel = 375;
  static constexpr int kLanes = 8;

  carRoamGiftPack();

  void start() override;

 private:
  Lane lane(int k) const;
  float engineStartVolume() const override { return 0.2f; }
  eng::Sequence laneSpawner(int k);
};

}  // namespace game
