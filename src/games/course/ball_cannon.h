#pragma once
// BallCannon: fires a copy of its ball template along its forward axis now and then, and lets the
// ball grow from half size to `maxScale` as it flies. On the run-away map it waits one second more
// at first, draws each ball's size and speed, and stops for good once the match is over.
//
// The cannon keeps no list of its balls: the template carries whatever removes them (BallLifetime).
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

class BallCannon : public eng::Cloneable<BallCannon> {
 public:
  static constexpr std::string_view kRunAwayMap = "_234Players_Map_6_RunAway";
  static constexpr float kStartScale = 0.5f;

  eng::Ref<GameController> GC;       // found at creation, on the run-away map only
  eng::Ref<eng::Object> ballPrefab;  // the template, kept inactive; copies are named "<name>(Clone)"
  eng::Ref<eng::Object> spawnPoint;  // where a ball appears
  float maxScale = 3;                // a ball stops growing past this scale
  float scaleSpeed = 30;             // growth of the scale per second
  float cooldownMin = 1, cooldownMax = 3;
  float throwSpeed = 30;
  bool generateSpawnSoundFlag = false;
  std::string generateSound;     // clip name, played on `s` as a ball is fired
  eng::Ref<eng::AudioSource> s;  // the cannon's own source, taken at start
  bool startWait_234 = false;    // the run-away map's first extra wait is done

  void awake() override;
  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  bool onRunAwayMap() const;
  bool effectsOn() const;
  eng::Sequence waitCooldown();
  eng::Sequence shootBall();
};

}  // namespace game
