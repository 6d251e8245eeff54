#pragma once
// The settings-store keys shared by the whole game, typed: name, type, and whether it is saved.
// Keys that belong to one feature only are declared beside it.
#include <string>

#include "common/slots.h"
#include "engine/platform/store.h"

namespace game::keys {

using eng::Key;

// Hand-over from the menu and the modes to a game scene.
inline constexpr Key<std::string> gameType{"gameType"};
inline constexpr Key<std::string> gameMap{"gameMap"};
inline constexpr Key<int> playerCount{"playerCount"};
inline constexpr Key<int> currentGameId{"currentGameId"};
inline constexpr Key<int> championshipMode{"championshipMode"};
inline constexpr Key<int> tournamentMode{"tournamentMode"};
inline constexpr Key<int> partyMode{"partyMode"};
inline constexpr Key<std::string> partyMode_Type{"partyMode_Type"};
inline constexpr Key<int> isMultiplayer_{"isMultiplayer_"};

// Economy and progress.
inline constexpr Key<int> currentGold_{"currentGold_"};
inline constexpr Key<int> sonLevelDegeri{"sonLevelDegeri"};  // the player's level
inline constexpr Key<float> sonXpDegeri{"sonXpDegeri"};      // progress within the level, 0..1
inline constexpr Key<int> playedGameCount{"playedGameCount"};
inline constexpr Key<int> adsFree{"adsFree"};
inline constexpr Key<int> currentGiftCount{"currentGiftCount"};
/// 1 after a finished rematch video: the next match start pays a small bonus and clears it.
inline constexpr Key<int> isItClaiming_RestartMode{"isItClaiming_RestartMode"};
inline constexpr Key<int> adsDrovik{"adsDrovik"};  // interstitials shown in matches, for the cross-promotion

// The tournament: which match of the fixture is being played, and what its results were.
inline constexpr Key<int> turnuvaReadymatch1Start{"turnuvaReadymatch1Start"};  // the first match is on
inline constexpr Key<int> turnuvaReadymatch2Start{"turnuvaReadymatch2Start"};  // the second match is on
inline constexpr Key<int> tournament_firstMatch_Status{"tournament_firstMatch_Status"};
inline constexpr Key<int> tournament_secondMatch_Status{"tournament_secondMatch_Status"};

// Settings.
inline constexpr Key<int> effectToggleStatus{"effectToggleStatus"};                      // 0: sound on
inline constexpr Key<int> currentSelectedHaptic_Status{"currentSelectedHaptic_Status"};  // 0: vibration on
inline constexpr Key<float> currentHaptic_Factor{"currentHaptic_Factor"};
inline constexpr Key<int> currentSelectedBots_Status{
    "currentSelectedBots_Status"};  // 0 easy, 1 normal, 2 hard
inline constexpr Key<int> firstOpenforDailyRew{"firstOpenforDailyRew"};

/// The per-colour keys of one slot, with their names built once.
struct SlotKeys {
  explicit SlotKeys(Slot slot);
  std::string joystickX, joystickY, isPressed, isPressedType3, walkSoundBool;
  std::string releaseTime, playerReleaseWalk, playerJumpInput;
  std::string localUsername, localBotname;

  // The input keys are written every frame and never reach the disk.
  Key<float> stickX() const { return {joystickX, false}; }
  Key<float> stickY() const { return {joystickY, false}; }
  Key<int> pressed() const { return {isPressed, false}; }
  Key<int> pressedType3() const { return {isPressedType3, false}; }
  Key<int> walkSound() const { return {walkSoundBool, false}; }
  Key<float> released() const { return {releaseTime, false}; }
  Key<int> releaseWalk() const { return {playerReleaseWalk, false}; }
  Key<int> jumpInput() const { return {playerJumpInput, false}; }
  Key<std::string> username() const { return {localUsername}; }
  Key<std::string> botname() const { return {localBotname}; }
};

const SlotKeys& of(Slot slot);

}  // namespace game::keys
