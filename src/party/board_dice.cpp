/*
 * Arms dice with values drawn beforehand, plays their throws and reports when they land. The
 * opening roll arms the corner dice and counts their callbacks down to one completion, while a
 * turn's roll arms a single centre die with the caller's completion. Both store their values in
 * the shared game data before a die is thrown. Taps and bot throws meet in beginThrow, and the
 * bots' throws come from a sequence with random waits. Rolls that involve bots also raise the
 * scene clock's time scale.
 */
#include "party/board_dice.h"

#include <string>
#include <utility>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "games/course/waypoints.h"
#include "party/adventure_game_data.h"

namespace game {

void Dice::start() {
  if (!_animator) _animator = object().getRef<eng::Animator>();
}

void Dice::remapRefs(const eng::CloneMap& map) {
  for (eng::Ref<eng::MeshRenderer>& mesh : diceMeshes) map.remap(mesh);
  map.remap(rollText);
  map.remap(_animator);
}

void Dice::initialize(bool isBot, glm::vec4 colour, diceRollCallback soundPlayer) {
  isInteractable = !isBot;
  for (eng::Ref<eng::MeshRenderer>& mesh : diceMeshes)
    if (mesh) mesh->material.colour = colour;
  _soundPlayer = std::move(soundPlayer);
}

void Dice::setDiceData(int value) {
  roll = value;
  // Arms the die for one throw, so this has to run before diceClick or manuelTrigger can have an
  // effect.
  canThrow = true;
  if (eng::Label* label = rollText.get()) label->setText(std::to_string(value));
}

void Dice::diceClick() {
  if (isInteractable) beginThrow();
}

void Dice::manuelTrigger() { beginThrow(); }

void Dice::beginThrow() {
  // A die shown for its roll is thrown once: a second tap, or a tap while it tumbles, does nothing.
  if (!canThrow || !object().activeInHierarchy()) return;
  // Disarmed before the sound and the animation start, so a second request during the throw stops
  // at the check above.
  canThrow = false;
  if (_soundPlayer) _soundPlayer();
  if (eng::Animator* animator = _animator.get()) {
    // finishEvent leaves a centre die's animator switched off, so it is enabled and its clip
    // rewound before the trigger is set.
    animator->setEnabled(true);
    animator->restartClip();
    animator->setTrigger("Clicked");
  }
  startSequence("throwing", throwing());
}

eng::Sequence Dice::throwing() {
  // The value is already on the label: keep it out of sight until the die lands.
  eng::Object* label = rollText ? &rollText->object() : nullptr;
  if (label) label->setActive(false);
  // The wait is in game seconds: at a bot turn's scale of 1.7, a throwTime of 1.2 passes in about
  // 0.7 real seconds.
  co_await eng::seconds(throwTime);
  if (label) label->setActive(true);
  finishEvent();
}

void Dice::finishEvent() {
  // The callback runs while the die is still on view. Afterwards a centre die stays visible with
  // its animator stopped, and a corner die is hidden.
  if (_callback) _callback();
  if (isCenter) {
    if (eng::Animator* animator = _animator.get()) animator->setEnabled(false);
  } else {
    object().setActive(false);
  }
}

void DiceController::start() { startSequence("timeScaleChange", timeScaleChange()); }

eng::Sequence DiceController::timeScaleChange() {
  co_await eng::seconds(1);
  // Replaces whatever scale is set once the first second has passed.
  scene().clock().timeScale = kSettledTimeScale;
}

void DiceController::remapRefs(const eng::CloneMap& map) {
  for (eng::Ref<Dice>& die : playerDicesCorner) map.remap(die);
  for (eng::Ref<Dice>& die : playerDicesCenter) map.remap(die);
  map.remap(_botController);
}

void DiceController::initialize(bool hasBots, eng::Ref<BotController> botController,
                                const std::array<glm::vec4, 4>& colours,
                                const diceRollCallback& soundPlayer) {
  _botController = std::move(botController);
  for (std::size_t i = 0; i < playerDicesCorner.size(); ++i) {
    // Seat 0 belongs to a person even in a game with bots. With hasBots, seats 1 to 3 ignore taps;
    // without it, all four accept them.
    const bool isBot = i != 0 && hasBots;
    if (Dice* centre = playerDicesCenter[i].get()) centre->initialize(isBot, colours[i], soundPlayer);
    if (Dice* corner = playerDicesCorner[i].get()) corner->initialize(isBot, colours[i], soundPlayer);
  }
}

void DiceController::offerToControls(int slot, Dice& die) {
  // The seat's keyboard cluster or gamepad presses its die as a finger would; its stick stays.
  if (eng::Ui* ui = scene().services().ui)
    ui->setControl(slot, ui->controlStick(slot), die.object().get<eng::Button>());
}

// The upper bound is passed as one past maxDiceValue so that the highest face can come up: 1 and 6
// become range(1, 7).
int DiceController::drawValue() { return scene().random().range(minDiceValue, maxDiceValue + 1); }

std::vector<int> DiceController::decideRollData(int playerCount) {
  std::vector<int> values;
  for (int i = 0; i < playerCount; ++i) values.push_back(drawValue());
  adventureGameData(scene()).diceDatas = values;
  return values;
}

void DiceController::rollDicesSimultaneously(int playerCount, diceRollCallback completion) {
  initialRollCallback = std::move(completion);
  const std::vector<int> values = decideRollData(playerCount);
  // One report is expected per seat, so playerCount has to match the corner dice that are in
  // place, four at most; otherwise the countdown does not reach zero.
  leftToRoll = playerCount;
  // The callbacks hold a reference instead of `this`, so a die that lands after the controller is
  // gone does nothing.
  eng::Ref<DiceController> self = object().getRef<DiceController>();
  for (int i = 0; i < playerCount && i < 4; ++i)
    if (Dice* die = playerDicesCorner[static_cast<std::size_t>(i)].get()) {
      die->setDiceData(values[static_cast<std::size_t>(i)]);
      die->object().setActive(true);
      offerToControls(i, *die);
      die->_callback = [self] {
        if (DiceController* dice = self.get()) dice->rollNextDice();
      };
    }
  if (adventureGameData(scene()).hasBots) {
    // Seat 0 throws by hand while the bots throw the other three corner dice on the faster clock.
    scene().clock().timeScale = kOpeningBotsTimeScale;
    if (BotController* bots = _botController.get())
      bots->rollDices({playerDicesCorner[1], playerDicesCorner[2], playerDicesCorner[3]});
  }
}

void DiceController::rollNextDice() {
  if (leftToRoll <= 0) return;
  // With four players the first three reports leave 3, 2 and 1 and return here; the fourth reaches
  // 0 and goes on to the completion.
  if (--leftToRoll > 0) return;
  for (eng::Ref<Dice>& die : playerDicesCorner)
    if (die && die->rollText) die->rollText->object().setActive(false);
  if (initialRollCallback) initialRollCallback();
}

void DiceController::rollDices(int playerNo, diceRollCallback completion) {
  // A seat outside 0 to 3 is ignored, and its completion is not called.
  if (playerNo < 0 || playerNo >= 4) return;
  const int value = drawValue();
  Dice* die = playerDicesCenter[static_cast<std::size_t>(playerNo)].get();
  if (die) {
    die->setDiceData(value);
    // The completion is set before the die is shown and offered to the controls, so it is in place
    // by the time a throw can begin.
    die->_callback = std::move(completion);
    die->object().setActive(true);
    offerToControls(playerNo, *die);
  }
  AdventureGameData& record = adventureGameData(scene());
  // A turn may be rolled with no opening roll on record. For seat 2 and an empty list, the list
  // grows to three entries, with seats 0 and 1 at 0.
  if (!record.diceDatas) record.diceDatas.emplace();
  if (record.diceDatas->size() <= static_cast<std::size_t>(playerNo))
    record.diceDatas->resize(static_cast<std::size_t>(playerNo) + 1, 0);
  (*record.diceDatas)[static_cast<std::size_t>(playerNo)] = value;
  if (playerNo != 0 && record.hasBots) {
    scene().clock().timeScale = kBotTurnTimeScale;
    if (BotController* bots = _botController.get())
      bots->rollDices({playerDicesCenter[static_cast<std::size_t>(playerNo)]});
  }
}

void BotController::remapRefs(const eng::CloneMap& map) {
  map.remap(redFollower);
  map.remap(greenFollower);
  map.remap(yellowFollower);
}

// Seat 0 has no follower and yields null like an index out of range, so moveBot and disableBot do
// nothing for it.
WaypointFollower* BotController::follower(int playerIndex) const {
  switch (playerIndex) {
    case 1:
      return redFollower.get();
    case 2:
      return greenFollower.get();
    case 3:
      return yellowFollower.get();
    default:
      return nullptr;
  }
}

void BotController::rollDices(std::vector<eng::Ref<Dice>> dice) {
  startSequence(diceSequence(std::move(dice)));
}

// The list is taken by value so that the coroutine owns it across its waits; a reference to the
// caller's list could dangle.
eng::Sequence BotController::diceSequence(std::vector<eng::Ref<Dice>> dice) {
  for (eng::Ref<Dice>& die : dice) {
    // Each die draws its own delay, counted from the throw before it. Three dice therefore go at 1
    // to 2, 2 to 4 and 3 to 6 game seconds, give or take a frame.
    const float delay = scene().random().range(1.0f, 2.0f);
    float waited = 0;
    while (waited < delay) {
      co_await eng::endOfFrame();
      waited += scene().clock().deltaTime();
    }
    // Looked up after the wait, since the die may have gone in the meantime.
    if (Dice* d = die.get()) d->manuelTrigger();
  }
  co_await eng::endOfFrame();
}

void BotController::moveBot(const PathCodeRef& code, int playerIndex) {
  if (WaypointFollower* f = follower(playerIndex)) f->activateAdventureBot(code);
}

void BotController::disableBot(int playerIndex) {
  if (WaypointFollower* f = follower(playerIndex)) f->isActive = false;
}

}  // namespace game
