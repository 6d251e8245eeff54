/*
 * Fills the board's labels and panels from the shared game data, the store and the word table, and
 * runs the timed pop-ups. initialize has to come before the prompts, because it keeps the colours
 * and names they use. A timed panel goes through waitAndContinue to the waiting sequence, which
 * shows it, hides it and then calls back, so the board's next step can hang on that callback. The
 * prompt and the winner panel have no timer and stay until something hides them.
 */
#include "party/board_screen.h"

#include <algorithm>

#include "common/keys.h"
#include "common/localized.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "party/adventure_game_data.h"
#include "party/board_screen_words.h"

namespace game {
namespace {

void show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* object = o.get()) object->setActive(on);
}

void write(const eng::Ref<eng::Label>& label, int value) {
  if (eng::Label* l = label.get()) l->setText(std::to_string(value));
}

// A list that is absent, or too short for seat `i`, reads as 0.
int at(const std::optional<std::vector<int>>& values, std::size_t i) {
  return values && i < values->size() ? (*values)[i] : 0;
}

/// Writes `text` into entry `i` of `labels`, when there is one.
void put(const std::vector<eng::Ref<eng::Label>>& labels, std::size_t i, std::string_view text) {
  if (i < labels.size())
    if (eng::Label* label = labels[i].get()) label->setText(std::string(text));
}

void putAll(const std::vector<eng::Ref<eng::Label>>& labels, std::string_view text) {
  for (std::size_t i = 0; i < labels.size(); ++i) put(labels, i, text);
}

}  // namespace

void UIController::start() {
  const eng::Device* device = scene().services().device;
  const BoardWords* words = boardWords(device ? device->language() : "");
  // Without words for the device's language, the labels keep the text they already have.
  if (!words) return;
  put(startTexts, 0, words->title);
  put(startTexts, 1, words->goal);
  put(startTexts, 2, words->keyHint);
  // Each turn and winner label gets the same text, unlike the lists filled by position, where
  // entry 0 and entry 1 say different things.
  putAll(TurnTexts, words->turn);
  putAll(WinnerTexts, words->winner);
  put(NotEnoughKeyTexts, 0, words->notEnoughKeys);
  put(NotEnoughKeyTexts, 1, words->moreKeysNeeded);
  put(KeyTexts, 0, words->keyReward);
  put(ThropyEarnedTexts, 0, words->trophyEarned);
  put(ReRollTexts, 0, words->rollAgain);
  put(YouDiedTexts, 0, words->death);
  put(MiniGameTexts, 0, words->miniGameTitle);
  put(MiniGameTexts, 1, words->miniGameHint);
}

// The reference fields are listed by hand, so a new one has to be added to a group of its own type
// here.
void UIController::remapRefs(const eng::CloneMap& map) {
  for (auto* set : {&playerUIs, &playerResults, &playerTurns, &playerWins})
    for (auto& o : *set) map.remap(o);
  for (auto* set : {&playerTrophies, &playerKeys, &playerMoves, &resultTexts, &keys})
    for (auto& l : *set) map.remap(l);
  for (auto& list : playerBackgrounds)
    for (auto& w : list) map.remap(w);
  for (auto& list : playerNameTexts)
    for (auto& l : list) map.remap(l);
  for (auto* list : {&startTexts, &TurnTexts, &KeyTexts, &WinnerTexts, &NotEnoughKeyTexts, &ThropyEarnedTexts,
                     &YouDiedTexts, &ReRollTexts, &MiniGameTexts})
    for (auto& l : *list) map.remap(l);
  for (auto* o : {&resultUI, &darken, &startPanel, &minigamePopup, &trophyEarn, &keyEarn, &rerollEarn,
                  &deathPanel, &needMoreKeys, &prompt})
    map.remap(*o);
  map.remap(promptBackground);
  map.remap(promptName);
  map.remap(promptText);
}

void UIController::initialize(int playerCount, const std::array<glm::vec4, 4>& playerColors) {
  // Kept for showPrompt, which tints the prompt in the player's colour.
  colours_ = playerColors;
  for (std::size_t i = 0; i < 4; ++i)
    for (eng::Ref<eng::Widget>& image : playerBackgrounds[i]) {
      eng::Widget* w = image.get();
      if (!w) continue;
      // The full colour goes on first, then the object's place in the tree may replace its alpha:
      // about 0.63 for a seat's own panel or a turn panel, 0.86 for a winner panel, 0.71 for the
      // end results. The names must match the scene exactly; an image that matches none keeps the
      // alpha of the player's colour.
      w->colour = playerColors[i];
      const eng::Object* parent = w->object().parent();
      const eng::Object* grand = parent ? parent->parent() : nullptr;
      if (parent && parent->name() == "Player " + std::to_string(i + 1) + " UI") w->colour.w = 160 / 255.f;
      if (grand && grand->name() == "PlayerTurns") w->colour.w = 160 / 255.f;
      if (grand && grand->name() == "Winners") w->colour.w = 220 / 255.f;
      if (grand && grand->name() == "EndResults") w->colour.w = 180 / 255.f;
    }
  const AdventureGameData& record = adventureGameData(scene());
  for (std::size_t j = 0; j < 4; ++j) {
    // Seats from playerCount up have both their panel and their result row hidden, and their
    // counts are left unwritten.
    const bool seated = static_cast<int>(j) < playerCount;
    show(playerUIs[j], seated);
    show(playerResults[j], seated);
    if (!seated) continue;
    write(playerTrophies[j], at(record.playerTropies, j));
    write(playerKeys[j], at(record.playerKeys, j));
  }
  const eng::Store& store = *scene().services().store;
  for (int slot = 0; slot < 4; ++slot) {
    // With bots, slot 0 reads localUsername_Player1 and slots 1 to 3 read localBotname_Player1 to
    // 3. Without bots, the slots read localUsername_Player1 to 4. All four names are loaded, even
    // for seats that are not taken.
    const std::string key = slot == 0 || !record.hasBots ? "localUsername_Player" + std::to_string(slot + 1)
                                                         : "localBotname_Player" + std::to_string(slot);
    setPlayerName(slot, store.getString(key));
  }
}

void UIController::setPlayerName(int playerNo, const std::string& PlayerName) {
  if (playerNo < 0 || playerNo > 3) return;
  // Kept as well as written to the labels, because showPrompt reads the name from here.
  names_[static_cast<std::size_t>(playerNo)] = PlayerName;
  for (eng::Ref<eng::Label>& label : playerNameTexts[static_cast<std::size_t>(playerNo)])
    if (label) label->setText(PlayerName);
}

void UIController::showStartPanel(waitCallback _callback) {
  // Shown here directly, since the sequence shows it again only after its own wait of zero
  // seconds.
  show(startPanel, true);
  waitAndContinue(0, 4, std::move(_callback), startPanel);
}

void UIController::showResults(waitCallback _callback, const std::vector<int>& _rankings,
                               const std::vector<int>& _keyCounts) {
  const int seats = adventureGameData(scene()).playerCount;
  for (int i = 0; i < seats && i < 4; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    show(playerResults[slot], true);
    write(keys[slot], slot < _keyCounts.size() ? _keyCounts[slot] : 0);
    // `_rankings` lists seats from first place down. With {2, 0, 1}, seat 0 is found at index 1
    // and reads "2nd". Seat 3 is missing, so the search ends at index 3 and reads "4th".
    const auto place = std::find(_rankings.begin(), _rankings.end(), i);
    if (eng::Label* rank = resultTexts[slot].get())
      rank->setText(RankIntToString(static_cast<int>(place - _rankings.begin())));
  }
  show(resultUI, true);
  waitAndContinue(0, 4, std::move(_callback), resultUI);
}

void UIController::showPlayerTurn(int _playerIndex, waitCallback _callback) {
  // The panel appears after 1 second and stays for 3, so the callback comes after about 4. An
  // index outside 0 to 3 is moved to the nearest seat.
  waitAndContinue(1, 3, std::move(_callback),
                  playerTurns[static_cast<std::size_t>(std::clamp(_playerIndex, 0, 3))]);
}

void UIController::updateMove(int _playerIndex, int moveCount) {
  write(playerMoves[static_cast<std::size_t>(std::clamp(_playerIndex, 0, 3))], moveCount);
  // Refreshes the key and trophy labels too, so they catch up with the game data at each step
  // reported here.
  updateCounts();
}

void UIController::minigameUI(waitCallback _callback) {
  waitAndContinue(1, 3, std::move(_callback), minigamePopup);
}

void UIController::showReward(int _type, waitCallback _callback) {
  eng::Ref<eng::Object> panel;
  // The numbers match TileType: 1 key, 2 trophy, 3 doubleRoll, 4 kill. Any other value, such as 0
  // for a plain tile, returns without calling back, so a caller must not wait on it.
  switch (_type) {
    case 1:
      // The key labels change at once, 1.5 seconds before the panel appears.
      updateKeyCounts();
      panel = keyEarn;
      break;
    case 2:
      panel = trophyEarn;
      break;
    case 3:
      panel = rerollEarn;
      break;
    case 4:
      panel = deathPanel;
      break;
    default:
      return;
  }
  waitAndContinue(1.5f, 2, std::move(_callback), panel);
}

void UIController::sufficientKey(waitCallback _callback) {
  show(needMoreKeys, true);
  waitAndContinue(0, 2, std::move(_callback), needMoreKeys);
}

void UIController::showWinner(int index) {
  updateCounts();
  show(playerWins[static_cast<std::size_t>(std::clamp(index, 0, 3))], true);
}

void UIController::showThrowPrompt(int playerIndex) {
  showPrompt(playerIndex, textOr(scene().services().texts, "board.throw", "Throw your die!"));
}

void UIController::showWalkPrompt(int playerIndex, int tilesLeft) {
  // The number takes the place of the {} in the text, so 3 tiles read "Tiles to walk: 3".
  showPrompt(playerIndex, fillIn(textOr(scene().services().texts, "board.walk", "Tiles to walk: {}"),
                                 std::to_string(tilesLeft)));
}

void UIController::hidePrompt() { show(prompt, false); }

void UIController::showPrompt(int playerIndex, const std::string& text) {
  const auto slot = static_cast<std::size_t>(std::clamp(playerIndex, 0, 3));
  if (eng::Label* name = promptName.get()) name->setText(names_[slot]);
  if (eng::Label* line = promptText.get()) line->setText(text);
  // Takes red, green and blue from the seat's colour and sets its own alpha, about 0.78.
  if (eng::Widget* back = promptBackground.get())
    back->colour = glm::vec4(glm::vec3(colours_[slot]), 200 / 255.f);
  show(prompt, true);
}

void UIController::updateKeyCounts() {
  const AdventureGameData& record = adventureGameData(scene());
  // With no list on record, the labels keep their last values. The limit of 4 in the loop guards
  // the label array against a longer list.
  if (!record.playerKeys) return;
  for (std::size_t i = 0; i < record.playerKeys->size() && i < 4; ++i)
    write(playerKeys[i], (*record.playerKeys)[i]);
}

void UIController::updateCounts() {
  updateKeyCounts();
  const AdventureGameData& record = adventureGameData(scene());
  if (!record.playerTropies) return;
  for (std::size_t i = 0; i < record.playerTropies->size() && i < 4; ++i)
    write(playerTrophies[i], (*record.playerTropies)[i]);
}

// Places count from 0, and anything past 2 reads "4th", including a seat that was not ranked.
std::string UIController::RankIntToString(int _rank) {
  switch (_rank) {
    case 0:
      return "1st";
    case 1:
      return "2nd";
    case 2:
      return "3rd";
    default:
      return "4th";
  }
}

void UIController::waitAndContinue(float _waitBefore, float _waitFor, waitCallback _callback,
                                   eng::Ref<eng::Object> _turnOff) {
  startSequence(waiting(_waitBefore, _waitFor, std::move(_callback), std::move(_turnOff)));
}

// The callback and the panel reference are taken by value, so they live in the coroutine through
// its waits.
eng::Sequence UIController::waiting(float before, float wait, waitCallback callback,
                                    eng::Ref<eng::Object> turnOff) {
  // Without a panel, the first delay is skipped too: before 1 and wait 3 call back after 3 seconds
  // instead of 4.
  if (turnOff) {
    co_await eng::seconds(before);
    show(turnOff, true);
  }
  co_await eng::seconds(wait);
  // Hidden before the callback runs, so a callback that shows the same panel again does not have
  // it switched off straight afterwards.
  show(turnOff, false);
  if (callback) callback();
}

}  // namespace game
