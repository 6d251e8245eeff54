// The older reflex pool: a point for a good fish struck, two off for a bad one, and the fish
// themselves, which rise out of the pool one at a time and fall back.
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "games/arena/mini_game_player.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr glm::vec3 kFishUnder{-116, -15, 4.9f};  // both fish wait here, under the water
constexpr float kFishTop = 25;
constexpr float kRiseTime = 0.72f;
constexpr float kFishLoopWait = 1.2f;
constexpr float kFishGapMin = 0.25f, kFishGapMax = 5.25f;
constexpr float kFishResetHold = 0.5f;
constexpr int kGoodPoint = 1, kBadPoints = 2;
// The fish's body from its leap's start to its top: a nose-up twist, then a dive.
constexpr glm::vec3 kLeapFrom{-33.26041f, -142.1246f, -40.65512f};  // taken as radians, as it stands
constexpr glm::vec3 kLeapTo{58.34346f, -78.00903f, 86.45697f};      // degrees

}  // namespace

void GameController::reflexGameRoundPos(std::string_view colour) {
  if (const std::optional<Slot> slot = slotOf(colour)) {
    const int i = index(*slot);
    reflex.reflex_Score[i] += kGoodPoint;
    if (eng::Object* badge = reflex.reflexScoreUIObects[i].get()) popBadge(*badge, kPointFlash);
    if (MiniGamePlayer* p = older.slots[i].get()) {
      p->scoreSumo();
      p->scoreSumo();  // the catch's own point sound on top
    }
    vibrate();
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = reflex.reflexScoreUIObects[index(slot)].get())
      if (auto* label = o->get<eng::Label>())
        label->setText(fmt::to_string(reflex.reflex_Score[index(slot)]));
}

void GameController::reflexGameRoundNeg(std::string_view colour) {
  ShakeCam();
  if (const std::optional<Slot> slot = slotOf(colour)) {
    const int i = index(*slot);
    reflex.reflex_Score[i] -= kBadPoints;  // no floor: a score may go below zero
    if (eng::Object* badge = reflex.reflexScoreUIObects[i].get()) popBadge(*badge, kLostPointFlash);
    if (MiniGamePlayer* p = older.slots[i].get()) p->playHurtSound();
    failIndicatorPlayer(colour);
    vibrate();
  }
  for (Slot slot : kSlots)
    if (eng::Object* o = reflex.reflexScoreUIObects[index(slot)].get())
      if (auto* label = o->get<eng::Label>())
        label->setText(fmt::to_string(reflex.reflex_Score[index(slot)]));
}

void GameController::resetFishes() {
  reflex.canFishCatchable = reflex.canFishCatchable2 = false;
  startSequence("resetFishesNum", resetFishesNum());
}

eng::Sequence GameController::resetFishesNum() {
  stopSequence("fishSpawn");
  if (eng::Tweens* tweens = scene().services().tweens)
    for (eng::TweenHandle h : {reflex.Anim_1, reflex.Anim_2, reflex.Anim_3}) tweens->kill(h);
  co_await eng::nextFrame();
  for (const eng::Ref<eng::Object>& fish : {reflex.goodFish_, reflex.badFish_})
    if (eng::Object* f = fish.get()) f->setPosition(kFishUnder);
  for (const eng::Ref<eng::Object>& model : {reflex.goodFish_Model, reflex.badFish_Model})
    if (eng::Object* m = model.get()) m->setLocalPosition(glm::vec3(0));
  reflex.canFishSpawnable = true;
  co_await eng::seconds(kFishResetHold);
  reflex.canFishCatchable = reflex.canFishCatchable2 = false;
}

eng::Sequence GameController::fishUpdate() {
  co_await eng::seconds(kFishLoopWait);
  startSequence("fishSpawn", fishSpawn("Pos"));
  co_await eng::seconds(scene().random().range(kFishGapMin, kFishGapMax));
  // The loop ends with the game, so that no fish rises under the end panel.
  if (!gameOver.reflexGameOver) startSequence("fishUpdate", fishUpdate());
}

eng::Sequence GameController::fishSpawn(std::string /*text*/) {
  eng::Scene& sc = scene();
  const bool bad = sc.random().range(0, 2) == 1;
  eng::Object* fish = (bad ? reflex.badFish_ : reflex.goodFish_).get();
  eng::Object* model = (bad ? reflex.badFish_Model : reflex.goodFish_Model).get();
  bool& up = bad ? reflex.canFishCatchable2 : reflex.canFishCatchable;
  if (!reflex.canFishSpawnable) co_return;
  up = true;
  eng::Tweens* tweens = sc.services().tweens;
  if (tweens)
    for (eng::TweenHandle h : {reflex.Anim_1, reflex.Anim_2, reflex.Anim_3}) tweens->kill(h);
  reflex.canFishSpawnable = false;
  const float t = kRiseTime;
  if (fish && tweens) {
    fish->setRotation(glm::angleAxis(sc.random().range(-180.0f, 180.0f), glm::vec3(0, 1, 0)));
    if (model) {
      model->setLocalRotation(glm::quat(kLeapFrom));
      reflex.Anim_1 = tweens->rotateLocal(*model, glm::quat(glm::radians(kLeapTo)), 2 * t);
    }
    const glm::vec3 at = fish->position();
    reflex.Anim_2 = tweens->move(*fish, {at.x, kFishTop, at.z}, t);
  }
  co_await eng::seconds(t);
  if (fish && tweens) {
    const glm::vec3 at = fish->position();
    reflex.Anim_3 = tweens->move(*fish, {at.x, kFishUnder.y, at.z}, t);
  }
  co_await eng::seconds(t / 2);
  up = false;
  co_await eng::seconds(t / 2);
  reflex.canFishSpawnable = true;
  co_await eng::nextFrame();
}

}  // namespace game
