/*
 * Runs one load of the board as a chain of callbacks, where a step hands the next one to the
 * screen, the dice or the camera. start picks the opening throw or the mini game results, and both
 * routes meet in startGame. From there beginTurn, startPlayerSequence and activatePlayer lead to
 * the walk, whose tile entries come back through tileTrigger until the move is used up. The
 * landing tile then leads to nextPlayersTurn, a second throw or gameWin. playerSort and
 * playerIndex say whose turn it is, while keys, trophies and positions live in the
 * AdventureGameData record, which outlasts the scene.
 */
#include "party/adventure_game_controller.h"

#include <algorithm>
#include <utility>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "party/adventure_camera_controller.h"
#include "party/adventure_game_data.h"
#include "party/adventure_player_controller.h"
#include "party/board_dice.h"
#include "party/board_screen.h"
#include "party/customization_color_data.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr const char* kColourKeys[4] = {"PlayerSelect12", "PlayerSelect22", "PlayerSelect32",
                                        "PlayerSelect42"};
constexpr float kPlainTileWait = 1;

/// A stored colour id; a text that is no number gives the slot's own colour.
int colourId(const eng::Store& store, int slot) {
  const std::string text = store.getString(kColourKeys[slot]);
  try {
    std::size_t used = 0;
    const int id = std::stoi(text, &used);
    // std::stoi stops at the first character that is no digit, so the length check is what rejects
    // a text such as "3x". Text without a number, or one too large for an int, throws and also
    // ends at the slot's own colour.
    if (used == text.size() && id >= 1 && id <= CustomizationColorData::kCount) return id;
  } catch (const std::exception&) {
  }
  return slot + 1;
}

// Gives element i of a record array, creating the array if it is absent and growing it with zeros
// or null references if it is short: asking for index 2 of an absent array makes three elements.
// Growth can move the elements, so a returned reference must not be kept across a later call on
// the same array.
template <class T>
T& entry(std::optional<std::vector<T>>& values, std::size_t i) {
  if (!values) values.emplace();
  if (values->size() <= i) values->resize(i + 1);
  return (*values)[i];
}

}  // namespace

// Every reference held by the board is listed here, so that a cloned board points at the cloned
// objects. A new reference field needs its own line.
void AdventureGameController::remapRefs(const eng::CloneMap& map) {
  map.remap(_diceController);
  map.remap(_pathwayController);
  map.remap(_UIController);
  map.remap(_cameraController);
  map.remap(_botController);
  for (auto& player : _playerControllers) map.remap(player);
  for (auto& chest : chests) map.remap(chest);
  for (auto& cannon : winConfetti) map.remap(cannon);
  for (auto& player : playerSort) map.remap(player);
  map.remap(customAudioSource);
}

// The upper bound is the size of _playerControllers, which lets callers use any slot below seats()
// as an index into it.
int AdventureGameController::seats() const {
  return std::clamp(adventureGameData(scene()).playerCount, 0, static_cast<int>(_playerControllers.size()));
}

bool AdventureGameController::isBot(const AdventurePlayerController& player) const {
  return adventureGameData(scene()).hasBots && player.playerNumber != 1;
}

// Null also comes back for a place in playerSort that is still empty, as after the first load's
// assign, so callers check before use.
AdventurePlayerController* AdventureGameController::current() const {
  if (playerIndex < 0 || playerIndex >= static_cast<int>(playerSort.size())) return nullptr;
  return playerSort[static_cast<std::size_t>(playerIndex)].get();
}

void AdventureGameController::start() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  // Every load of the board puts the colours back to 1 to 4 by slot. This has to precede
  // initializeSystems, which reads them back through colourId.
  for (int slot = 0; slot < 4; ++slot) store.setString(kColourKeys[slot], std::to_string(slot + 1));

  AdventureGameData& record = adventureGameData(sc);
  // A board reached without a party launch (a direct load) starts one for the stored player count.
  if (!record.playerPathCodes || !record.playerKeys || !record.playerTropies)
    record.initialize(std::clamp(store.get(keys::playerCount), 1, 4));

  // The callbacks hold a reference and look the board up when they run, so one that arrives after
  // the board is gone does nothing.
  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  auto call = [self](void (AdventureGameController::*step)()) {
    return [self, step] {
      if (AdventureGameController* board = self.get()) (board->*step)();
    };
  };

  if (record.isNewGame) {
    playCrowdPleasureSound(1);
    if (_UIController) _UIController->showStartPanel(call(&AdventureGameController::gameStartSequence));
    record.isNewGame = false;
    // The places stay empty until startSequenceEnd has the opening rolls to sort by.
    playerSort.assign(static_cast<std::size_t>(seats()), {});
    initializeSystems();
  } else {
    setupScene();
    // The finishing order of the mini game; a slot missing from it (or named twice) takes the first
    // free place in slot order, so that every seat still has its turn.
    std::vector<int> order;
    // With three seats and a stored order of {2, 2, 0}, this loop keeps {2, 0} and the next one
    // appends slot 1, giving {2, 0, 1}.
    if (record.playerOrder)
      for (int slot : *record.playerOrder)
        if (slot >= 0 && slot < seats() && std::find(order.begin(), order.end(), slot) == order.end())
          order.push_back(slot);
    for (int slot = 0; slot < seats(); ++slot)
      if (std::find(order.begin(), order.end(), slot) == order.end()) order.push_back(slot);
    order.resize(static_cast<std::size_t>(seats()));
    playerSort.clear();
    for (int slot : order) playerSort.push_back(_playerControllers[static_cast<std::size_t>(slot)]);
    // The gains are indexed by slot, like playerKeys, although playerSort is in finishing order.
    // They are added to the record before the results are shown.
    const std::vector<int> gains = calculateKeys(playerSort);
    for (std::size_t i = 0; i < gains.size(); ++i) entry(record.playerKeys, i) += gains[i];
    if (_UIController) _UIController->showResults(call(&AdventureGameController::startGame), order, gains);
    initializeSystems();
  }
  // Everyone stands frozen until its own move; a bot made a bot by its match set-up would run off.
  // The bodies come in the T they are built in: they first settle into their standing pose, which
  // the banners' wait before the first turn leaves time for.
  for (auto& player : _playerControllers)
    if (player) player->settle();
  startSequence("freezeSettled", freezeSettled());
  // nextPlayersTurn copies this to the clock's time scale, so it has no effect on the first turn
  // of a load.
  defaultTime = 1.25f;
}

eng::Sequence AdventureGameController::freezeSettled() {
  co_await eng::seconds(kSettleTime);
  // The test on moveCount spares a player whose move has already begun when the settling time runs
  // out.
  for (auto& player : _playerControllers)
    if (player && player->moveCount <= 0) player->deactivePlayer();
}

// Both branches of start end up here. It hides the bodies of the unused seats (slots 2 and 3 in a
// party of two), then connects the tiles and the dice to the board and gives the players, the
// screen and the dice the same four colours.
void AdventureGameController::initializeSystems() {
  for (int slot = seats(); slot < 4; ++slot)
    if (AdventurePlayerController* player = _playerControllers[static_cast<std::size_t>(slot)].get())
      if (RokavController* rokav = player->_controller.get()) rokav->hideThisPlayerInPartyMode();

  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  if (_pathwayController)
    _pathwayController->initialize([self](MapTile& tile) {
      if (AdventureGameController* board = self.get()) board->tileTrigger(tile);
    });

  const eng::Store& store = *scene().services().store;
  std::array<glm::vec4, 4> colours{};
  for (int slot = 0; slot < 4; ++slot) {
    colours[static_cast<std::size_t>(slot)] = CustomizationColorData::getColorData(colourId(store, slot));
    if (AdventurePlayerController* player = _playerControllers[static_cast<std::size_t>(slot)].get())
      player->setColor(colours[static_cast<std::size_t>(slot)]);
  }
  if (_UIController) _UIController->initialize(seats(), colours);
  if (_diceController)
    _diceController->initialize(adventureGameData(scene()).hasBots, _botController, colours, [self] {
      if (AdventureGameController* board = self.get()) board->playDiceSound();
    });
}

void AdventureGameController::setupScene() {
  AdventureGameData& record = adventureGameData(scene());
  if (!record.playerPathCodes || !record.playerCoords) return;
  for (int i = 0; i < seats(); ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // A null path code means the player has not moved yet or was killed, so its body stays where
    // the scene places it and the stored coordinates are ignored.
    if (slot >= record.playerPathCodes->size() || !(*record.playerPathCodes)[slot]) continue;
    if (slot >= record.playerCoords->size()) continue;
    const glm::vec3 at = (*record.playerCoords)[slot];
    if (AdventurePlayerController* player = _playerControllers[slot].get())
      if (RokavController* rokav = player->_controller.get()) rokav->teleportPlayer(at.x, at.y + 0.1f, at.z);
  }
}

// Pays 10, 7 and 4 keys to the first three places and 1 to the fourth. The players come in
// finishing order and the result is by slot: for slots {2, 0, 1, 3} it is {7, 4, 10, 1}. An empty
// reference earns nothing, and its slot keeps the 0.
std::vector<int> AdventureGameController::calculateKeys(
    const std::vector<eng::Ref<AdventurePlayerController>>& players) const {
  constexpr int kGains[] = {10, 7, 4};
  std::vector<int> gains(players.size(), 0);
  for (std::size_t k = 0; k < players.size(); ++k)
    if (const AdventurePlayerController* player = players[k].get()) {
      const int slot = player->playerNumber - 1;
      if (slot >= 0 && slot < static_cast<int>(gains.size()))
        gains[static_cast<std::size_t>(slot)] = k < 3 ? kGains[k] : 1;
    }
  return gains;
}

void AdventureGameController::gameStartSequence() {
  if (_UIController && _UIController->darken) _UIController->darken->setActive(true);
  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  if (_diceController)
    _diceController->rollDicesSimultaneously(seats(), [self] {
      if (AdventureGameController* board = self.get()) board->startSequenceEnd();
    });
}

void AdventureGameController::startSequenceEnd() {
  if (_UIController && _UIController->darken) _UIController->darken->setActive(false);
  AdventureGameData& record = adventureGameData(scene());
  if (!record.diceDatas) record.diceDatas.emplace(static_cast<std::size_t>(seats()), 0);
  // The record's own array is passed, so the opening rolls are zeroed by the sort and each slot's
  // entry stays 0 until something writes a new roll.
  sortPlayers(*record.diceDatas, seats());
  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  auto begin = [self] {
    if (AdventureGameController* board = self.get()) board->startGame();
  };
  // The tour runs as a sequence of the camera and calls startGame at its end; a board without a
  // camera goes there directly.
  if (AdventureCameraController* camera = _cameraController.get())
    camera->startSequence("showChests", camera->showChests(chests, begin));
  else
    begin();
}

// Fills playerSort from the highest roll to the lowest by repeated selection. The strict
// comparison gives a tie to the lower slot: {3, 5, 5, 2} yields slots 1, 2, 0, 3. A chosen slot is
// marked by setting its value to 0, so the method relies on every roll being at least 1. The count
// must not exceed the number of player controllers.
void AdventureGameController::sortPlayers(std::vector<int>& values, int count) {
  playerSort.assign(static_cast<std::size_t>(std::max(count, 0)), {});
  for (int k = 0; k < count; ++k) {
    int best = -1;
    for (int slot = 0; slot < static_cast<int>(values.size()) && slot < count; ++slot)
      if (best < 0 || values[static_cast<std::size_t>(slot)] > values[static_cast<std::size_t>(best)])
        best = slot;
    if (best < 0) break;
    playerSort[static_cast<std::size_t>(k)] = _playerControllers[static_cast<std::size_t>(best)];
    values[static_cast<std::size_t>(best)] = 0;
  }
}

void AdventureGameController::startGame() {
  if (_UIController && _UIController->darken) _UIController->darken->setActive(false);
  playerIndex = 0;
  beginTurn();
}

// Opens the turn of the player at playerIndex. The throw waits for the banner's callback, while
// the tiles are locked and the camera is turned to the player at once.
void AdventureGameController::beginTurn() {
  AdventurePlayerController* player = current();
  if (!player) return;
  const int slot = player->getPlayerIndex();
  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  if (_UIController)
    _UIController->showPlayerTurn(slot, [self] {
      if (AdventureGameController* board = self.get()) board->startPlayerSequence();
    });
  AdventureGameData& record = adventureGameData(scene());
  // Null for a player at the start of the path; entry makes the array long enough, so the lookup
  // itself cannot run past it.
  const PathCodeRef code = entry(record.playerPathCodes, static_cast<std::size_t>(slot));
  if (_pathwayController) _pathwayController->lockTiles(code);
  if (_cameraController)
    if (RokavController* rokav = player->_controller.get()) {
      _cameraController->isFollowing = true;
      // The camera follows a part of the ragdoll, because the walk moves the body's parts.
      _cameraController->target = rokav->Rokav_Parts[0];
    }
}

// Throws the centre die for the current player. It is reached from the turn banner and again from
// a doubleRoll tile; playerIndex does not change in between, so the second throw belongs to the
// same player.
void AdventureGameController::startPlayerSequence() {
  AdventurePlayerController* player = current();
  if (!player) return;
  if (_UIController && _UIController->darken) _UIController->darken->setActive(true);
  if (_UIController && !isBot(*player)) _UIController->showThrowPrompt(player->getPlayerIndex());
  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  if (_diceController)
    _diceController->rollDices(player->getPlayerIndex(), [self] {
      if (AdventureGameController* board = self.get()) board->activatePlayer();
    });
}

void AdventureGameController::activatePlayer() {
  AdventurePlayerController* player = current();
  if (!player) return;
  const int slot = player->getPlayerIndex();
  AdventureGameData& record = adventureGameData(scene());
  // The roll is taken from the record, so the dice must have stored it for this slot before they
  // call back.
  const int rolled = entry(record.diceDatas, static_cast<std::size_t>(slot));
  playnextTurnSound(1);
  if (_UIController) {
    _UIController->updateMove(slot, rolled);
    if (_UIController->darken) _UIController->darken->setActive(false);
    if (!isBot(*player)) _UIController->showWalkPrompt(slot, rolled);
  }
  // The count has to be set before the player is released below, since tileTrigger ignores tiles
  // entered while it is zero.
  player->moveCount = rolled;
  if (isBot(*player)) {
    if (_botController)
      _botController->moveBot(entry(record.playerPathCodes, static_cast<std::size_t>(slot)), slot);
    player->activateBot();
  } else {
    player->activatePlayer();
  }
}

// Counts one tile of the current move and, on the last one, freezes the player, records where it
// stands and applies the tile. A roll of 3 goes 3, 2, 1, 0 over three entries, and only the third
// gets past the early return below.
void AdventureGameController::tileTrigger(MapTile& tile) {
  AdventurePlayerController* player = current();
  // Only a moving player's trigger is on; anything else reaching here has no move to count.
  if (!player || player->moveCount <= 0) return;
  playTileChangeSound();
  // The test for a null code keeps a tile without one from matching when getLast is null too.
  if (_pathwayController && tile.tileCode && tile.tileCode == _pathwayController->getLast())
    _pathwayController->unlockFirsts();
  const int slot = player->getPlayerIndex();
  --player->moveCount;
  if (_UIController) {
    _UIController->updateMove(slot, player->moveCount);
    if (player->moveCount > 0 && !isBot(*player))
      _UIController->showWalkPrompt(slot, player->moveCount);
    else
      _UIController->hidePrompt();
  }
  if (player->moveCount > 0) return;

  if (isBot(*player)) {
    player->deactivateBot();
    if (_botController) _botController->disableBot(slot);
  } else {
    player->deactivePlayer();
  }
  tile.triggerEvent(*player);
  AdventureGameData& record = adventureGameData(scene());
  const auto i = static_cast<std::size_t>(slot);
  // The position is recorded before the tile takes effect, so that the kill case can overwrite the
  // code with null. setupScene uses both values to put the player back on the next load.
  entry(record.playerPathCodes, i) = tile.tileCode;
  entry(record.playerCoords, i) = tile.object().position();

  const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
  auto call = [self](void (AdventureGameController::*step)()) {
    return [self, step] {
      if (AdventureGameController* board = self.get()) (board->*step)();
    };
  };
  UIController* screen = _UIController.get();
  switch (tile.GetTileType()) {
    case TileType::key:
      playplus3KeysSound(1);
      entry(record.playerKeys, i) += kKeyTileGain;
      if (screen) screen->showReward(1, call(&AdventureGameController::nextPlayersTurn));
      break;
    case TileType::trophy:
      // With 34 keys the player buys a trophy, keeps 4 and wins at once; with 29 the screen shows
      // the shortage and the turn passes on.
      if (entry(record.playerKeys, i) >= kTrophyPrice) {
        playplusThrophySoundSound(1);
        entry(record.playerKeys, i) -= kTrophyPrice;
        entry(record.playerTropies, i) += 1;
        if (screen) {
          screen->updateCounts();
          screen->showReward(2, call(&AdventureGameController::gameWin));
        }
      } else if (screen) {
        screen->sufficientKey(call(&AdventureGameController::nextPlayersTurn));
      }
      break;
    case TileType::doubleRoll:
      // The second move starts here as a turn would: the tile behind is still open (the move ended
      // as the body entered this tile, before it had left that one), so close everything behind.
      if (_pathwayController) _pathwayController->lockTiles(tile.tileCode);
      // Going back to startPlayerSequence skips the banner and leaves playerIndex alone.
      if (screen) screen->showReward(3, call(&AdventureGameController::startPlayerSequence));
      break;
    case TileType::kill:
      playDeadSound(1);
      if (RokavController* rokav = player->_controller.get()) rokav->PlayerDead("partyMode");
      // The null code sends the player back to the start: beginTurn locks the tiles from there,
      // and setupScene will not teleport the body.
      entry(record.playerPathCodes, i) = nullptr;
      if (screen) screen->showReward(4, call(&AdventureGameController::nextPlayersTurn));
      break;
    case TileType::standart:
    default:
      // This case continues after a timed wait and not through a reward panel, so it needs no
      // screen.
      waitThenContinue(kPlainTileWait, call(&AdventureGameController::nextPlayersTurn), {});
      break;
  }
}

// Ends the current turn. In a party of three the index goes from 2 to 3 after the last seat, which
// makes current() null, so tiles entered from then on are ignored while the mini game screen is
// up.
void AdventureGameController::nextPlayersTurn() {
  scene().clock().timeScale = defaultTime;
  ++playerIndex;
  if (playerIndex >= static_cast<int>(playerSort.size())) {
    saveData();
    const eng::Ref<AdventureGameController> self = object().getRef<AdventureGameController>();
    if (_UIController)
      _UIController->minigameUI([self] {
        if (AdventureGameController* board = self.get()) board->startMinigame();
      });
    return;
  }
  beginTurn();
}

void AdventureGameController::startMinigame() { startSequence("startMinigameNum", startMinigameNum()); }

// Collects the playable games in one list and those of the requested kind in another, then draws
// from the second unless it is empty. The board game itself is left out, so a draw cannot lead
// straight back here. With nothing to draw it returns -1 and leaves the stored game type as it
// was.
int AdventureGameController::drawMinigame() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  const bool courses = store.get(keys::partyMode_Type) == "1";
  auto playable = [&](const GameInfo& game) {
    return playableScenes.empty() ||
           std::find(playableScenes.begin(), playableScenes.end(), game.sceneIndex) != playableScenes.end();
  };
  std::vector<GameInfo> wanted, any;
  for (const GameInfo& game : gameTable()) {
    if (game.id == kPartyGameId || !playable(game)) continue;
    any.push_back(game);
    if (isCourse(game.id) == courses) wanted.push_back(game);
  }
  // Only games that can be loaded are drawn; with none of the kind asked for, any built game.
  const std::vector<GameInfo>& from = wanted.empty() ? any : wanted;
  if (from.empty()) return -1;
  const GameInfo& game = from[static_cast<std::size_t>(sc.random().range(0, static_cast<int>(from.size())))];
  store.set(keys::gameType, std::string(game.sceneName));
  return game.sceneIndex;
}

eng::Sequence AdventureGameController::startMinigameNum() {
  const int index = drawMinigame();
  co_await eng::endOfFrame();
  // A draw of -1 falls back to the menu scene.
  scene().load(index < 0 ? kMenuSceneIndex : index);
}

// The chain of turns stops here: no callback is passed on, so no further turn or mini game follows
// from a win.
void AdventureGameController::gameWin() {
  playEndGameSound(1);
  if (AdventurePlayerController* player = current())
    if (_UIController) _UIController->showWinner(player->getPlayerIndex());
  for (const eng::Ref<eng::Object>& cannon : winConfetti)
    if (eng::Object* o = cannon.get()) o->setActive(true);
}

void AdventureGameController::waitThenContinue(float seconds, waitCallback callback,
                                               eng::Ref<eng::Object> object) {
  startSequence(waiting(seconds, std::move(callback), std::move(object)));
}

// The parameters are taken by value because the sequence outlives the call that made it;
// references could dangle by the time the wait ends. The object is switched off before the
// callback runs, and either of them may be empty.
eng::Sequence AdventureGameController::waiting(float seconds, waitCallback callback,
                                               eng::Ref<eng::Object> object) {
  co_await eng::seconds(seconds);
  if (eng::Object* o = object.get()) o->setActive(false);
  if (callback) callback();
}

void AdventureGameController::play(const std::string& clip, float volume) {
  // Any value other than 0 in this setting silences the board's effects, since they all go through
  // this method.
  if (scene().services().store->get(keys::effectToggleStatus) != 0) return;
  if (eng::AudioSource* source = customAudioSource.get()) source->playOneShot(clip, volume);
}

void AdventureGameController::playDiceSound() { play(diceSound, 1); }
void AdventureGameController::playTileChangeSound() { play(tileChangeSound, 1); }
void AdventureGameController::playplus3KeysSound(int volume) {
  play(plus3KeysSound, static_cast<float>(volume));
}
void AdventureGameController::playplusThrophySoundSound(int volume) {
  play(plusThrophySound, static_cast<float>(volume));
}
void AdventureGameController::playDeadSound(int volume) { play(deadSound, static_cast<float>(volume)); }
void AdventureGameController::playnextTurnSound(int volume) {
  // An empty list has no index to pick.
  if (nextTurnSound.empty()) return;
  // The pick uses looksRandom and not the random() that drawMinigame draws from.
  const int pick = scene().looksRandom().range(0, static_cast<int>(nextTurnSound.size()));
  play(nextTurnSound[static_cast<std::size_t>(pick)], static_cast<float>(volume));
}
void AdventureGameController::playCrowdPleasureSound(int volume) {
  play(crowdPleasureSound, static_cast<float>(volume));
}
// The volume applies to the end clip alone; the crowd always plays at 1.
void AdventureGameController::playEndGameSound(int volume) {
  play(crowdPleasureSound, 1);
  play(endGameSound, static_cast<float>(volume));
}
void AdventureGameController::playTileTakeSound() { play(tileTakeSound, 0.5f); }

void TestModule::update() {
  const eng::Input* input = scene().services().input;
  if (!input) return;
  AdventureGameData& record = adventureGameData(scene());
  if (input->keyDown("K")) {
    // Only the seats of this party: a four-seat order on a two-seat party reads past its arrays.
    std::vector<int> order;
    // Two seats give {1, 0} and three give {1, 2, 0}.
    for (int slot : {1, 2, 3, 0})
      if (slot < record.playerCount) order.push_back(slot);
    record.playerOrder = order;
    scene().load(kPartySceneName);
  } else if (input->keyDown("L")) {
    // This marks the party as new, so the board opens with the start panel, one person and three
    // bots.
    record.initialize(1);
    scene().load(kPartySceneName);
  }
}

}  // namespace game
