#pragma once
// KnockOutController: a wrestler of the older knock-out arena, "KnockOut_1" .. "KnockOut_4". It
// is the sumo wrestler with rocks rolling through: a rock that hits it vanishes and throws it
// along the rock's way, and takes its button over for a moment before charging it on. A release
// lets it slide on, and a dead wrestler stays a heavy body instead of a frozen one.
#include "games/arena/mini_game_player.h"

namespace game {

class KnockOutController : public eng::Cloneable<KnockOutController, MiniGamePlayer> {
 public:
  static constexpr std::string_view kRock = "Rock__";

  float addKnockForceFactor = 350;  // strength of a rock's throw
  bool canAiSetterWorks = true;     // no take-over after a rock hit is running

  std::string_view gameName() const override { return "KnockOut"; }
  std::string_view endWord() const override { return "knockOut"; }
  void onCollisionEnter(const eng::Collision& collision) override;

 protected:
  void setBotStrength(int strength) override;
  float botWait() override;
  bool releaseStopsBody() const override { return false; }
  bool deathFreezesBody() const override { return false; }
  void onDeath() override;
  void onRespawn() override;

 private:
  eng::Sequence hitAiSetter();
  float massBeforeDeath_ = 0;
};

}  // namespace game
