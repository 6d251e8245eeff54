#pragma once
// ChampionshipInGameHandler: the score of a championship series between its games, on "_Scene"
// beside the match controller (its `CSH`). When a game of the series ends, the controller's
// championship end shows the series table and hands the winner here: the game's points go to the
// store, the table and the podium show them, and either the next game is called for or the
// champion is named.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace game {

class GameController;

class ChampionshipInGameHandler : public eng::Cloneable<ChampionshipInGameHandler> {
 public:
  /// A game's winner earns this; a draw gives every slot the smaller share, absent ones too.
  static constexpr int kWinPoints = 5, kDrawPoints = 2;

  eng::Ref<GameController> GC;
  /// The end words, replaced by the device language when the component starts.
  std::string _Wins = "Wins", _Draw = "Draw";
  /// How the menu button slides in once the series is over: past its place and back.
  eng::Curve easeCurveIn{{{0, 0}, {0.55f, 1.06f}, {0.8f, 0.985f}, {1, 1}}};

  /// Played as the champion is named, and as each game's points pop in.
  std::string championSound = "newCupOpens", pointsSound = "popBurst";

  void start() override;

  /// Scores the game that `Winner` ("Blue" … "Yellow" or "Draw") won; the count is not used.
  void handleCsStatementStatus(std::string_view Winner, int playerCount);
  void setChampionshipEndGameTextLanguges();

 private:
  eng::Sequence handleCsStatementStatusNum(std::string winner);
  /// Shows the new score of player `k` (1 to 4) with a pop, in `colour`.
  void showScore(int k, int score, glm::vec4 colour);
  /// A podium figure's pose: the one set clears the other, so that no figure both cheers and sulks.
  void setPodium(int k, bool victory);
  void nameChampion(std::string text);
  void playEffect(const std::string& clip, float volume);
  /// The menu button slides in, larger: the series is over.
  void offerMenu();
};

}  // namespace game
