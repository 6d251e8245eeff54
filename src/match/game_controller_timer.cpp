// The match timer, its last-seconds warning and time-up banner, and the per-frame end tests.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "match/game_controller.h"
#include "match/match_tables.h"

namespace game {
namespace {

/// One timer step is one real second at the match speed.
constexpr float kStepTime = 1.4f;
// updateLeftTimeColor reads colorInfoBars at kWarningSteps - t, so that list needs at least this
// many entries.
constexpr int kWarningSteps = 5;
// The banner starts at one and a half times the label's scale unit and shrinks to half that size,
// long before its slide is over.
constexpr float kBannerScale = 1.5f, kBannerShrunk = 0.75f, kBannerShrinkTime = 1.5f;
constexpr float kBannerSlideTime = 12, kBannerSlideToY = -600;
/// The banner's plate: a strong red under the white words, so that they read over any ground.
constexpr glm::vec4 kBannerPlate{0.84f, 0.2f, 0.16f, 0.92f};
/// Developer key Z leaves this many steps.
constexpr int kShortcutSteps = 2;

// Minutes and seconds, two digits each: 75 steps read "01:15".
std::string clockText(int steps) { return fmt::format("{:02}:{:02}", steps / 60, steps % 60); }

}  // namespace

// One run is one step of the clock: it waits, counts down and starts the next run under the same
// name. That shared name is what lets turnOffGameTimerCounter stop the clock at any step. When the
// count reaches 0 no further run is started and the time-out rule is applied instead.
eng::Sequence GameController::gameTimeNumerator() {
  co_await eng::seconds(kStepTime);
  const int t = --timer.gameTime;
  if (eng::Object* label = timer.gameTimeObject.get())
    if (auto* text = label->get<eng::Label>()) text->setText(clockText(t));
  if (t >= 1) {
    startSequence("gameTimeNumerator", gameTimeNumerator());
    if (t <= kWarningSteps) updateLeftTimeColor();
    co_return;
  }
  applyTimeOutRule();
}

// Turns the end of the clock into a result: nothing, a draw, or the slot with the strictly highest
// score. The winner is passed on as a colour word, with kDraw standing for no winner.
void GameController::applyTimeOutRule() {
  // A match already over (during the countdown, say) is not ended again by time.
  if (flags.gameController_GameOver) return;
  const std::string type = scene().services().store->get(keys::gameType);
  const match::TimeOutRule rule = match::timeOutRuleFor(type);
  if (rule == match::TimeOutRule::None) return;
  // Placed after the None test, so a game type that time does not end gets no banner.
  timerFadeOutFunc();
  const int people = handOver.playerCount;
  if (people < 1 || people > 4) return;
  if (rule == match::TimeOutRule::Draw) {
    _GameController_GameEndFunction(kDraw);
    return;
  }
  const int compared = match::comparedSlots(people);
  // Stays a draw unless one slot beats each of the others. Scores 3, 5, 5, 1 give a draw, since
  // the two fives rule each other out; 2, 7, 4 give the second slot. At most one slot can pass, so
  // the order of the loop does not matter.
  std::string_view winner = kDraw;
  for (int i = 0; i < compared; ++i) {
    bool strictlyBest = true;
    for (int j = 0; j < compared; ++j)
      if (j != i && scores.player[j] >= scores.player[i]) strictlyBest = false;
    if (strictlyBest) winner = colourWord(kSlots[i]);
  }
  _GameController_GameEndFunction(winner);
}

// Stopping the sequence also keeps the time-out rule from being reached after a match that ended
// by score or by survival.
void GameController::turnOffGameTimerCounter() {
  stopSequence("gameTimeNumerator");
  if (eng::Object* label = timer.gameTimeObject.get()) label->setActive(false);
}

void GameController::updateLeftTimeColor() {
  // Comes before the label is looked up, so it happens on each warning step even when there is no
  // label to colour.
  PlayStartDc();
  eng::Object* label = timer.gameTimeObject.get();
  auto* text = label ? label->get<eng::Label>() : nullptr;
  if (!text) return;
  const int t = timer.gameTime;
  // Five steps left take entry 0, one step left takes entry 4.
  if (t >= 1 && t <= kWarningSteps) text->colour = timer.colorInfoBars[kWarningSteps - t];
  if (t == 0) text->colour = timer.colorInfoBars.back();
}

// The time-up banner is a copy of the clock label, which keeps its look and its place; the clock
// itself is then hidden.
void GameController::timerFadeOutFunc() {
  eng::Object* original = timer.gameTimeObject.get();
  if (!original) return;
  eng::Scene& sc = scene();
  eng::Object& banner = sc.instantiate(*original, original->position(), glm::quat(1, 0, 0, 0));
  original->setActive(false);
  if (auto* text = banner.get<eng::Label>()) {
    // Without a text service the language is "en". A language without words leaves the text that
    // came with the copy.
    if (auto words = match::timeUpWords(sc.services().texts ? sc.services().texts->language() : "en"))
      text->setText(std::string(*words));
    text->colour = glm::vec4(1);
  }
  if (eng::Object* sprite = banner.findChild("Sprite"))
    if (auto* image = sprite->get<eng::Sprite>()) image->colour = kBannerPlate;
  // The parent is set first, because the local position and scale that follow are measured against
  // it.
  banner.setParent(original->parent(), false);
  banner.setLocalPosition(original->localPosition());
  banner.setLocalScale(glm::vec3(kBannerScale));
  if (eng::Tweens* tweens = sc.services().tweens) {
    tweens->scale(banner, glm::vec3(kBannerShrunk), kBannerShrinkTime);
    const glm::vec3 at = banner.localPosition();
    // Keeps x and moves only down the screen's local y, in real time, so a changed game speed does
    // not alter the slide.
    tweens->moveLocal(banner, {at.x, kBannerSlideToY, 0}, kBannerSlideTime, {.time = eng::TimeBase::Real});
  }
}

void GameController::update() {
  developerKeys();
  goldBarLabelsRegularUpdate();
  testLastAlive();
  testWinScores();
}

void GameController::developerKeys() {
  const eng::Input* input = scene().services().input;
  if (!input) return;
  eng::Store& store = *scene().services().store;
  constexpr std::array<std::pair<const char*, const char*>, 3> kStrengths{
      {{"R", "Easy Bot Set"}, {"T", "Normal Bot Set"}, {"Y", "Hard Bot Set"}}};
  // The loop index is both the row of the table and the stored strength: R stores 0, T 1 and Y 2.
  for (int level = 0; level < 3; ++level)
    if (input->keyDown(kStrengths[level].first)) {
      store.set(keys::currentSelectedBots_Status, level);
      spdlog::info("{}", kStrengths[level].second);
    }
  // The running sequence picks this up at its next step: it shows "00:01", and the step after that
  // ends the time.
  if (input->keyDown("Z")) timer.gameTime = kShortcutSteps;
}

// An empty slot, or one whose player object is gone, counts as not alive.
bool GameController::isAlive(Slot slot) const {
  const RokavController* p = players[index(slot)].get();
  return p && p->isPlayerAlive;
}

void GameController::testLastAlive() {
  if (flags.gameController_GameOver) return;
  if (!match::endsWhenOneIsLeft(scene().services().store->get(keys::gameType))) return;
  std::optional<Slot> winner;
  if (handOver.playerCount == 2) {
    // Two people dying together: Red wins.
    if (isAlive(Slot::Blue) && !isAlive(Slot::Red)) winner = Slot::Blue;
    // Tested second so that it overrides the line above: with Blue dead the winner is Red, whether
    // Red lives or not.
    if (!isAlive(Slot::Blue)) winner = Slot::Red;
  } else if (handOver.playerCount >= 1 && handOver.playerCount <= 4) {
    const int compared = match::comparedSlots(handOver.playerCount);
    int alive = 0;
    for (int i = 0; i < compared; ++i)
      if (isAlive(kSlots[i])) {
        ++alive;
        winner = kSlots[i];
      }
    // The loop leaves the last living slot in `winner`, which means something only when it is the
    // sole one. With three alive, or none, the match goes on.
    if (alive != 1) winner.reset();
  }
  if (!winner) return;
  _GameController_GameEndFunction(colourWord(*winner));
  turnOffGameTimerCounter();
}

void GameController::testWinScores() {
  if (flags.gameController_GameOver) return;
  const std::string type = scene().services().store->get(keys::gameType);
  // Goes through the slots in kSlots order, so when two reach the score in the same frame the
  // earlier slot wins.
  auto first = [&](auto reached) -> std::optional<Slot> {
    for (Slot slot : kSlots)
      if (reached(scores.player[index(slot)])) return slot;
    return std::nullopt;
  };
  std::optional<Slot> winner;
  if (type == "_234Players_Map_7_Racing")
    winner = first([&](int s) { return s == scores.racingWinScore; });
  else if (type == "_234Players_Map_12_MonsterTrucks")
    winner = first([&](int s) { return s >= scores.monsterTrucksWinScore; });
  else if (type == "_234Players_Map_8_MotoCross")
    winner = first([&](int s) { return s == scores.motoCrossWinScore; });
  if (!winner) return;
  _GameController_GameEndFunction(colourWord(*winner));
  turnOffGameTimerCounter();
}

}  // namespace game
