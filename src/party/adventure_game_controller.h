#pragma once
// The party board game. A party is played over many loads of the board scene. The first load has
// everyone throw at once to decide the order of turns and tours the chests; every later load follows
// a mini game: the players stand where their last move ended, are paid keys for their finishing
// place and take their turns in that order. A turn is a banner, a throw of the centre die and a
// walk of that many tiles; the tile the walk ends on takes effect. Once every seat has had its turn
// a random mini game is loaded, and its end brings the party back here.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "party/board_paths.h"

namespace eng {
class AudioSource;
}

namespace game {

class AdventureCameraController;
class AdventurePlayerController;
class BotController;
class DiceController;
class UIController;

class AdventureGameController : public eng::Cloneable<AdventureGameController> {
 public:
  eng::Ref<DiceController> _diceController;
  eng::Ref<PathwayController> _pathwayController;
  eng::Ref<UIController> _UIController;
  eng::Ref<AdventureCameraController> _cameraController;
  eng::Ref<BotController> _botController;
  std::array<eng::Ref<AdventurePlayerController>, 4> _playerControllers{};
  std::vector<eng::Ref<eng::Object>> chests;                    // in the order the camera visits them
  std::vector<eng::Ref<eng::Object>> winConfetti;               // lit over the winner's banner
  std::vector<eng::Ref<AdventurePlayerController>> playerSort;  // the order of turns of this load
  int playerIndex = 0;
  /// The scene indexes a mini game may be drawn from: those the build can load. Empty: any.
  std::vector<int> playableScenes;

  std::string diceSound = "diceSound", deadSound = "deadSound", plus3KeysSound = "plus3KeysSound";
  std::string tileTakeSound = "tileTakeSound", plusThrophySound = "plusThrophySound";
  std::string crowdPleasureSound = "crowdPleasureSound", endGameSound = "endGameSound";
  std::string tileChangeSound = "tileChangeSound";
  std::vector<std::string> nextTurnSound{"nextTurnSound"};
  eng::Ref<eng::AudioSource> customAudioSource;
  float defaultTime = 1.25f;

  static constexpr int kTrophyPrice = 30;
  static constexpr int kKeyTileGain = 3;
  /// How long the bodies settle into their pose before they are frozen, when the board starts.
  static constexpr float kSettleTime = 1.5f;

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  void initializeSystems();
  void setupScene();
  std::vector<int> calculateKeys(const std::vector<eng::Ref<AdventurePlayerController>>& players) const;
  void gameStartSequence();
  void startSequenceEnd();
  void sortPlayers(std::vector<int>& values, int count);
  void startGame();
  void startPlayerSequence();
  void activatePlayer();
  void tileTrigger(MapTile& tile);
  void nextPlayersTurn();
  void startMinigame();
  void gameWin();
  void waitThenContinue(float seconds, waitCallback callback, eng::Ref<eng::Object> object);
  void saveData() {}

  void playDiceSound();
  void playTileChangeSound();
  void playplus3KeysSound(int volume);
  void playplusThrophySoundSound(int volume);
  void playDeadSound(int volume);
  void playnextTurnSound(int volume);
  void playCrowdPleasureSound(int volume);
  void playEndGameSound(int volume);
  void playTileTakeSound();

  /// The player whose turn it is, or null between turns.
  AdventurePlayerController* current() const;

 private:
  bool isBot(const AdventurePlayerController& player) const;
  int seats() const;
  void beginTurn();
  void play(const std::string& clip, float volume);
  /// The scene index of the next mini game, its name stored in `gameType`.
  int drawMinigame();
  eng::Sequence startMinigameNum();
  eng::Sequence freezeSettled();
  eng::Sequence waiting(float seconds, waitCallback callback, eng::Ref<eng::Object> object);
};

/// Developer keys on the board: K goes back to the board with the order Red, Green, Yellow, Blue
/// (only the seats there are), L starts a one-person party.
class TestModule : public eng::Cloneable<TestModule> {
 public:
  void update() override;
};

}  // namespace game
