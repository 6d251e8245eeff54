/*
 * Works out each colour's score afresh or step by step every frame, according to the tap contest
 * being played, and writes changed scores to the labels. start() must run first, because car and
 * rope scores are distances from the positions it stores and new balloons use the sizes it stores.
 */
#include "games/vehicles/tap_contest_tally.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "games/vehicles/push_cars_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kRopeTenths = 10;

// Null when the slot is empty or holds another kind of controller; both callers skip such a slot.
PushCarsController* tapPlayer(GameController& gm, std::size_t i) {
  return dynamic_cast<PushCarsController*>(gm.older.slots[i].get());
}

}  // namespace

void TapContestTally::start() {
  for (std::size_t i = 0; i < 4; ++i)
    if (eng::Object* car = cars[i].get()) carStart_[i] = car->position().x;
  if (eng::Object* r = rope.get()) ropeStart_ = r->position().x;
  if (GameController* gm = GM.get())
    for (std::size_t i = 0; i < 4; ++i)
      if (PushCarsController* p = tapPlayer(*gm, i))
        if (eng::Object* balloon = p->thisBalloon.get()) balloonStart_[i] = balloon->localScale();
}

void TapContestTally::update() {
  GameController* gm = GM.get();
  // Returning here before any count is what freezes the scores and labels at the end.
  if (!gm || gm->olderGameOver("pushCars") || !gm->outcome.winner.empty()) return;
  const float now = float(scene().clock().gameTime);
  switch (PushCarsController::modeOf(gm->handOver.gameType)) {
    case PushCarsController::Mode::Push:
      for (std::size_t i = 0; i < 4; ++i)
        if (eng::Object* car = cars[i].get())
          scores[i] = std::max(0, int(std::floor(carStart_[i] - car->position().x)));
      break;
    case PushCarsController::Mode::PumpUp:
      for (std::size_t i = 0; i < 4; ++i) {
        PushCarsController* p = tapPlayer(*gm, i);
        if (!p || !p->object().activeInHierarchy()) continue;
        // A time of 0 or more means a balloon is due back. Until then the size test is not
        // reached, so one balloon cannot pop twice.
        if (refillAt_[i] >= 0) {
          if (now < refillAt_[i]) continue;
          refillAt_[i] = -1;
          p->newBalloon(balloonStart_[i]);
        } else if (p->thisBalloonScale.x >= popScale) {
          p->boomBalloonSoundPlay();
          ++scores[i];
          refillAt_[i] = now + refillTime;
        }
      }
      break;
    case PushCarsController::Mode::Rope:
      if (eng::Object* r = rope.get()) {
        // With blueSide -1, a rope moved from 0 to -0.34 gives 3.4, rounded to 3: Blue has 3 and
        // Red 0.
        const int toward = int(std::round((r->position().x - ropeStart_) * blueSide * kRopeTenths));
        scores[0] = std::max(0, toward);
        scores[1] = std::max(0, -toward);
      }
      break;
    case PushCarsController::Mode::None:
      break;
  }
  show();
}

void TapContestTally::show() {
  for (std::size_t i = 0; i < 4; ++i) {
    // shown_ starts at -1, so the first 0 is written too.
    if (shown_[i] == scores[i]) continue;
    shown_[i] = scores[i];
    if (eng::Object* o = labels[i].get())
      if (auto* label = o->get<eng::Label>()) label->setText(fmt::to_string(scores[i]));
  }
}

void TapContestTally::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  map.remap(rope);
  for (auto& car : cars) map.remap(car);
  for (auto& label : labels) map.remap(label);
}

}  // namespace game
