#pragma once
// The board's dice: a corner set for the opening roll, in which everyone throws at once to decide
// the order of turns, and a centre set for each turn's roll. A die's value is decided before it is
// thrown; the throw is only a show that ends by reporting back. A person throws a die with a tap
// on it, or with the button of the seat's keyboard cluster or gamepad. When one person plays, the bot
// controller throws the dice of the three bot seats after short random delays and walks the bots
// over the board with their waypoint followers.
#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "party/path_code.h"

namespace eng {
class Animator;
class Label;
class MeshRenderer;
class Object;
}  // namespace eng

namespace game {

class WaypointFollower;
class BotController;

using diceRollCallback = std::function<void()>;

class Dice : public eng::Cloneable<Dice> {
 public:
  std::vector<eng::Ref<eng::MeshRenderer>> diceMeshes;
  eng::Ref<eng::Label> rollText;
  bool isCenter = false;
  bool isInteractable = true;  // a tap throws it
  eng::Ref<eng::Animator> _animator;
  int roll = 1;
  diceRollCallback _callback;
  diceRollCallback _soundPlayer;
  /// How long a throw takes, in game seconds; the animator's "Clicked" pose fills it.
  float throwTime = 1.2f;
  /// Armed by each new value, cleared by its throw: one throw per roll, whoever asks.
  bool canThrow = false;

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  void initialize(bool isBot, glm::vec4 colour, diceRollCallback soundPlayer);
  void setDiceData(int value);
  /// The tap on the die.
  void diceClick();
  /// A throw for a bot seat: the same without asking whether a tap may throw.
  void manuelTrigger();
  /// The end of the throw.
  void finishEvent();
  void particleSpawn() {}

 private:
  void beginThrow();
  eng::Sequence throwing();
};

class DiceController : public eng::Cloneable<DiceController> {
 public:
  std::array<eng::Ref<Dice>, 4> playerDicesCorner{};
  std::array<eng::Ref<Dice>, 4> playerDicesCenter{};
  int minDiceValue = 1, maxDiceValue = 6;
  eng::Ref<BotController> _botController;
  diceRollCallback initialRollCallback;
  int leftToRoll = 0;

  static constexpr float kSettledTimeScale = 1.25f;
  static constexpr float kOpeningBotsTimeScale = 2;
  static constexpr float kBotTurnTimeScale = 1.7f;

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  void initialize(bool hasBots, eng::Ref<BotController> botController,
                  const std::array<glm::vec4, 4>& colours, const diceRollCallback& soundPlayer);
  void rollDicesSimultaneously(int playerCount, diceRollCallback completion);
  std::vector<int> decideRollData(int playerCount);
  void rollDices(int playerNo, diceRollCallback completion);
  /// Each corner die's end of throw; the last one closes the opening roll.
  void rollNextDice();

 private:
  int drawValue();
  /// A die shown for its throw becomes the button of its seat's controls: the seat's keyboard
  /// cluster or gamepad throws it as a tap would (when a tap may).
  void offerToControls(int slot, Dice& die);
  eng::Sequence timeScaleChange();
};

class BotController : public eng::Cloneable<BotController> {
 public:
  eng::Ref<WaypointFollower> redFollower, greenFollower, yellowFollower;

  void remapRefs(const eng::CloneMap& map) override;

  /// Throws the dice in order, each 1 to 2 s of game time after the one before.
  void rollDices(std::vector<eng::Ref<Dice>> dice);
  void moveBot(const PathCodeRef& code, int playerIndex);
  void disableBot(int playerIndex);

 private:
  WaypointFollower* follower(int playerIndex) const;
  eng::Sequence diceSequence(std::vector<eng::Ref<Dice>> dice);
};

}  // namespace game
