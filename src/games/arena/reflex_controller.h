#pragma once
// ReflexController: a player of the older reflex pool, "Reflex_1" .. "Reflex_4". It stands on the
// edge and strikes with its button: the first strike while the good fish is up scores a point, a
// strike at the bad fish costs two. Strikes come from a small store of five that refills one each
// half second, and a strike takes a fifth of a second. It never moves, dies or respawns in play.
// The fish, their timing and the scores are the match controller's.
#include "games/arena/mini_game_player.h"

namespace game {

class ReflexController : public eng::Cloneable<ReflexController, MiniGamePlayer> {
 public:
  static constexpr int kMaxStrikes = 5;

  int currentAmmoCount = kMaxStrikes;  // strikes left
  float tankAmmoReloadSpeed = 0.5f;    // seconds a strike takes to come back
  bool canReflexPlayerAttack = true;   // no strike is under way
  float reflexAttackFactor = 0;        // the strike's pose, 0 to -1 and back
  float pushTimeFactor = 0.4f;         // after the last press, the player is stopped

  /// The alive flag of this game (the shape's `sumoActive`).
  bool reflexActive() const { return sumoActive; }

  std::string_view gameName() const override { return "Reflex"; }
  std::string_view endWord() const override { return "reflex"; }

  /// A strike: the button's press, and the bot's.
  void moveTank() override;
  /// The release only ends the step sounds.
  void stopTank() override;
  void update() override;
  void fixedUpdate() override;

 protected:
  eng::Sequence AI_() override;

 private:
  eng::Sequence checkSpammerFalse();
  eng::Sequence attackReflexNum();
  eng::Sequence tankAmmoReload();
  eng::Sequence resetFailUI();
  float botReflexWait();
  bool fishUp() const;
  float strikeAge_ = -1;  // game seconds since the strike began; below 0 when none runs
};

}  // namespace game
