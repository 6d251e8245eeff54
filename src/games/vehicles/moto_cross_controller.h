#pragma once
// MotoCrossController: a slot's motocross bike, "MotoCross_1" .. "MotoCross_4", on the template
// vehicle. A lap is the ten checkpoints "CheckPoint_1" .. "CheckPoint_10" in order and then
// "FinishLine"; the match counts the laps and ends when one rider alone has its win score. The
// bots ride from checkpoint to checkpoint. A bike that leaves the course's volume is out for good:
// it lies where it fell and never comes back.
#include <string_view>

#include "games/vehicles/template_vehicle.h"

namespace game {

class MotoCrossController : public eng::Cloneable<MotoCrossController, TemplateVehicle> {
 public:
  static constexpr std::string_view kFinishLine = "FinishLine";
  static constexpr std::string_view kSoundSource = "MotoCross_SoundSource";
  static constexpr std::string_view kWheelParticle = "MotoCrossWheelParticle";
  /// A lap's checkpoints.
  static constexpr int kCheckpoints = 10;

  std::string_view gameName() const override { return "MotoCross"; }
  std::string_view endWord() const override { return "motoCross"; }
  std::string_view soundSourceName() const override { return kSoundSource; }
  /// The match's lap point: the point sound on the shared source, then on the bike's own.
  void playPointSound() override;

 protected:
  std::array<float, 3> botForces() const override { return {38, 42, 46}; }
  std::string_view botWaitHighKey() const override { return "const_Bot_RandomFactor_0_5"; }
  std::string_view wheelParticleName() const override { return kWheelParticle; }
  bool staysDead() const override { return true; }
  void onGate(eng::Collider& gate) override;
};

}  // namespace game
