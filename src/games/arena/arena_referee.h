#pragma once
// ArenaReferee: the glue that the older arena scenes need and no operation of the match supplies.
// It hides the absent colours' players (the figures, or a ragdoll scene's ragdolls) and controls
// once every player has started, starts each bot's routine once after GO, and ends the match by
// the game's rule through the game's own end:
// a sumo round when one wrestler is left in the ring, the match when one present player is left,
// or, at time-out, by the strict top score or "Draw". The runner race is started here too, at GO.
#include <array>
#include <string>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

class ArenaReferee : public eng::Cloneable<ArenaReferee> {
 public:
  enum class Rule {
    SumoRounds,   // a round to the last one in the ring; three rounds take the match
    LastOneLeft,  // the last present player standing wins; at time-out, that one or "Draw"
    TopScore,     // at time-out, the strict top score of the present colours, or "Draw"
    RunRace,      // the runners set off at GO; the first into the win zone or the last one
                  // running wins, "Draw" when the last ones drop out together
    FirstPoint,   // the first colour to score wins at once; nobody by time-out is "Draw" (the
                  // older street: the first to the bus)
  };

  // Set with the scene.
  eng::Ref<GameController> GM;
  Rule rule = Rule::LastOneLeft;
  std::string endWord;  // the game's row of the older ends ("sumo", "knockOut" …)
  /// Each slot's control, hidden with an absent colour and, in a one-person match, for the bots.
  std::array<eng::Ref<eng::Object>, 4> controls{};
  /// The per-colour scores that TopScore compares and FirstPoint watches; the scene points it at
  /// the game's own.
  const std::array<int, 4>* scores = nullptr;
  /// How many colours play when one person does (the others are bots): four, or Blue and Red
  /// alone in the soccer games.
  int onePersonColours = 4;
  /// How many colours have a score to compare (the soccer games score for Blue and Red only).
  int scoredColours = 4;
  /// The reflex pool: the match's fish loop starts at GO.
  bool startsFishLoop = false;

  /// The colours that play with `people` people: the first n, or onePersonColours for one.
  int presentCount(int people) const;

  void update() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  void hideAbsent(GameController& gm);
  void testEnd(GameController& gm);
  void end(GameController& gm, std::string_view winner);
  bool hidden_ = false;
  bool botsStarted_ = false;
};

}  // namespace game
