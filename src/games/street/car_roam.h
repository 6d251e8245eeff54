#pragma once
// carRoam (lower case, as the scenes name it): scenery traffic. Two cars already in the scene
// shuttle back and forth along z, 130 units each way, each at its own pace: car 1 sets off toward
// -z, car 2 toward +z. Each move starts with the car's engine and, a moment later, a honk with its
// light on. At the end of a move the car turns round (nose toward +z at yaw 0) for the next one.
// They harm nobody: they are not named as the spawned cars are.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace eng {
class AudioSource;
}

namespace game {

class carRoam : public eng::Cloneable<carRoam> {
 public:
  /// How far a move takes a car along z.
  static constexpr float kStep = 130;

  // Set with the scene. ("araç": car; "yön": direction.)
  eng::Ref<eng::Object> arac1, arac2;
  eng::Ref<eng::Object> carLight_1, carLight_2;  // shown while the car honks
  eng::Ref<eng::AudioSource> s1, s2;
  std::vector<std::string> hornSounds;  // shared by both cars
  std::string engineSound1, engineSound2;
  /// ("travel time") whole-second bounds of a move, shared by both cars.
  int gitmeSuresi_1 = 5, gitmeSuresi_2 = 8;

  // State.
  eng::TweenHandle arac1PosTween, arac1RotTween, arac2PosTween, arac2RotTween;
  eng::TweenHandle engineSoundVolTween_1, engineSoundVolTween_2;
  bool yon1 = true, yon2 = true;  // the way of each car's next move

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;
  /// The honk of car 1, car 2: once per move.
  void playHornRandom();
  void playHornRandom2();

 private:
  /// One car's fields, so that both cars run one routine.
  struct Car {
    eng::Ref<eng::Object>& car;
    eng::Ref<eng::Object>& light;
    eng::Ref<eng::AudioSource>& source;
    std::string& engine;
    eng::TweenHandle &move, &turn, &fade;
    bool& way;
    float stepWhileTrue;  // the move along z while its direction flag is set
    eng::Ease turnEase;
    const char* moveName;
    const char* hornName;
  };
  Car car(int n);
  eng::Sequence yurume(int n);  // ("yürüme": the drive) arac1YurumeNum, arac2YurumeNum
  eng::Sequence horn(int n);    // playHornRandomNum, playHornRandomNum2
};

}  // namespace game
