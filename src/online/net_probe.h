#pragma once
// NetProbe: the device's reachability check, beside the client on "Online Root". It keeps the
// store's `netStatus_` at "NetVerified" while the configured game server answers, asking it on the
// real clock (the watchdog reads it with the game stood still), and writes it afresh at every start
// of the game, so that an old run's answer is never trusted.
#include "engine/scene/component.h"

namespace online {

class NetProbe : public eng::Cloneable<NetProbe> {
 public:
  static constexpr const char* kVerified = "NetVerified";
  static constexpr const char* kUnverified = "NetUnverified";
  /// Real seconds between two probes, and the longest a probe may take.
  static constexpr float kInterval = 2, kTimeout = 3;

  void start() override;

 private:
  eng::Sequence probe();
};

}  // namespace online
