#pragma once
// The board's screen: a panel per seat with its name, colour, keys, trophies and moves left, and
// the panels the board shows between its steps. Every timed display ends by calling the flow back;
// the screen itself decides nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Label;
class Widget;
}  // namespace eng

namespace game {

using waitCallback = std::function<void()>;

class UIController : public eng::Cloneable<UIController> {
 public:
  template <class T>
  using PerSlot = std::array<eng::Ref<T>, 4>;

  PerSlot<eng::Object> playerUIs;
  PerSlot<eng::Label> playerTrophies, playerKeys, playerMoves;
  /// `player1Backgrounds` .. `player4Backgrounds`: what is drawn in each slot's colour.
  std::array<std::vector<eng::Ref<eng::Widget>>, 4> playerBackgrounds;
  /// `player1NameTexts` .. `player4NameTexts`: wherever each slot's name is written.
  std::array<std::vector<eng::Ref<eng::Label>>, 4> playerNameTexts;
  eng::Ref<eng::Object> resultUI;
  PerSlot<eng::Object> playerResults;
  PerSlot<eng::Label> resultTexts, keys;
  PerSlot<eng::Object> playerTurns, playerWins;
  eng::Ref<eng::Object> darken, startPanel, minigamePopup;
  eng::Ref<eng::Object> trophyEarn, keyEarn, rerollEarn, deathPanel, needMoreKeys;
  /// The texts written in the device's language when the screen starts: `startTexts` takes the
  /// title, the goal and the key hint, `NotEnoughKeyTexts` and `MiniGameTexts` two lines each,
  /// `TurnTexts` and `WinnerTexts` every entry, the others their first.
  std::vector<eng::Ref<eng::Label>> startTexts, TurnTexts, KeyTexts, WinnerTexts, NotEnoughKeyTexts,
      ThropyEarnedTexts, YouDiedTexts, ReRollTexts, MiniGameTexts;
  /// What the person whose turn it is does now, under that seat's name and in its colour.
  eng::Ref<eng::Object> prompt;
  eng::Ref<eng::Widget> promptBackground;
  eng::Ref<eng::Label> promptName, promptText;

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  void initialize(int playerCount, const std::array<glm::vec4, 4>& playerColors);
  void setPlayerName(int playerNo, const std::string& PlayerName);
  void showStartPanel(waitCallback _callback);
  void showResults(waitCallback _callback, const std::vector<int>& _rankings,
                   const std::vector<int>& _keyCounts);
  void showPlayerTurn(int _playerIndex, waitCallback _callback);
  void updateMove(int _playerIndex, int moveCount);
  void minigameUI(waitCallback _callback);
  /// 1 keys, 2 trophy, 3 roll again, 4 death; anything else shows nothing and never calls back.
  void showReward(int _type, waitCallback _callback);
  void sufficientKey(waitCallback _callback);
  void showWinner(int index);
  /// The prompt of a person's turn: throw the die; then walk so many tiles; hidden between.
  void showThrowPrompt(int playerIndex);
  void showWalkPrompt(int playerIndex, int tilesLeft);
  void hidePrompt();
  void updateKeyCounts();
  /// Refreshes the trophy counts too: after a purchase both changed.
  void updateCounts();
  static std::string RankIntToString(int _rank);
  /// Waits, shows `_turnOff` (when there is one), waits again, hides it and calls back.
  void waitAndContinue(float _waitBefore, float _waitFor, waitCallback _callback,
                       eng::Ref<eng::Object> _turnOff);

 private:
  std::array<std::string, 4> names_;
  std::array<glm::vec4, 4> colours_{};

  void showPrompt(int playerIndex, const std::string& text);
  eng::Sequence waiting(float before, float wait, waitCallback callback, eng::Ref<eng::Object> turnOff);
};

}  // namespace game
