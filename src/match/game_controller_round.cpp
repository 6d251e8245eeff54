// Round scoring: points and lost points of the twelve maps, the badges, the banner, the kick-off.
// The goals, pens and cars report a colour word; each report runs a sequence of its own and
// changes its score in the frame of the report, so quick reports all count.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"

namespace game {
namespace {

using namespace std::string_view_literals;

/// The maps that keep one score per colour; reports from anywhere else are ignored.
constexpr std::array kScoringMaps{
    "_234Players_Map_1_Soccer"sv,    "_234Players_Map_2_Combat"sv,    "_234Players_Map_3_Tanks"sv,
    "_234Players_Map_4_Chicken"sv,   "_234Players_Map_5_PushCars"sv,  "_234Players_Map_6_RunAway"sv,
    "_234Players_Map_7_Racing"sv,    "_234Players_Map_8_MotoCross"sv, "_234Players_Map_9_Street"sv,
    "_234Players_Map_10_KnockOut"sv, "_234Players_Map_11_Steal"sv,    "_234Players_Map_12_MonsterTrucks"sv,
};
constexpr std::string_view kSoccer = "_234Players_Map_1_Soccer";
constexpr std::string_view kChicken = "_234Players_Map_4_Chicken";  // pens fill too often to taunt

bool isScoringMap(std::string_view gameType) {
  return std::ranges::find(kScoringMaps, gameType) != kScoringMaps.end();
}

constexpr std::array<const char*, 4> kTaunts{"Easy", ":D", "EZ PZ", "Hahaha"};

/// A point on a map waits this long before its sequence ends; on soccer the kick-off follows.
constexpr float kAfterPoint = 1.5f;

// The banner slides to the middle, stays, and leaves to the side it did not come from.
constexpr glm::vec3 kBannerShown{0, 70, 0};
constexpr float kBannerOff = 1500;
constexpr float kBannerSlide = 0.6f, kBannerStay = 1.25f;

/// Where the ball waits for a kick-off.
constexpr glm::vec3 kKickOffSpot{-38.83f, 5.63f, 88.3f};

/// The ragdoll's own sounds of a round.
enum class RoundCue { Point, LostPoint, Whistle };

/// Stands in for the ragdoll's `PlayScoreSound`, `PlayScoreNegSound` and `PlayScoreWistleSound`,
/// which come with the player sounds; until they do, a cue is silent.
void playRoundCue(RokavController* /*player*/, RoundCue /*cue*/) {}

void moveBanner(eng::Scene& scene, eng::Object& banner, glm::vec3 to, const eng::Curve& curve) {
  if (eng::Tweens* tweens = scene.services().tweens)
    tweens->moveLocal(
        banner, to, kBannerSlide,
        {.ease = eng::Ease::Curve, .time = eng::TimeBase::Real, .curve = &curve, .kind = "move"});
}

}  // namespace

void GameController::GameController_GameRound(std::string_view Winner) {
  if (!isScoringMap(scene().services().store->get(keys::gameType))) return;
  startSequence("GameController_GameRoundNum", GameController_GameRoundNum(std::string(Winner)));
}

void GameController::GameController_GameRoundNeg(std::string_view Loser) {
  if (!isScoringMap(scene().services().store->get(keys::gameType))) return;
  startSequence("GameController_GameRoundLoseNum", GameController_GameRoundLoseNum(std::string(Loser)));
}

void GameController::vibrate() {
  eng::Store& store = *scene().services().store;
  if (store.get(keys::currentSelectedHaptic_Status) != 0) return;
  if (eng::Device* device = scene().services().device) device->vibrate(store.get(keys::currentHaptic_Factor));
}

void GameController::writeScoreLabels() {
  for (Slot slot : kSlots)
    if (eng::Object* o = round.sumoScoreUIObects[index(slot)].get())
      if (auto* label = o->get<eng::Label>()) label->setText(fmt::to_string(scores.player[index(slot)]));
}

eng::Sequence GameController::GameController_GameRoundNum(std::string Winner) {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  if (const std::optional<Slot> slot = slotOf(Winner)) {
    const int i = index(*slot);
    ++scores.player[i];
    if (eng::Object* badge = round.sumoScoreUIObects[i].get()) popBadge(*badge, kPointFlash);
    playRoundCue(players[i].get(), RoundCue::Point);
    if (store.get(keys::gameType) != kChicken) {
      const int pick = sc.looksRandom().range(0, static_cast<int>(kTaunts.size()));
      createHudTextsHumiliate(Winner, kTaunts[static_cast<std::size_t>(pick)]);
    }
    vibrate();
  }
  writeScoreLabels();

  const std::string type = store.get(keys::gameType);
  if (type == kSoccer) {
    _scoredInfoUpdate(Winner);
    PlayStartCheerChime();
    co_await eng::seconds(kAfterPoint);
    kickOffReset();
  } else if (isScoringMap(type)) {
    co_await eng::seconds(kAfterPoint);
  }
  co_await eng::nextFrame();
}

eng::Sequence GameController::GameController_GameRoundLoseNum(std::string Loser) {
  if (const std::optional<Slot> slot = slotOf(Loser)) {
    const int i = index(*slot);
    --scores.player[i];  // no floor: a pen can take a score below zero
    if (eng::Object* badge = round.sumoScoreUIObects[i].get()) popBadge(*badge, kLostPointFlash);
    playRoundCue(players[i].get(), RoundCue::LostPoint);
    vibrate();
  }
  writeScoreLabels();
  co_await eng::nextFrame();
}

void GameController::kickOffReset() {
  // Blue and Red always play soccer; Green and Yellow only when that many people do.
  const int reset = std::clamp(handOver.playerCount, 2, 4);
  for (int i = 0; i < reset; ++i)
    if (RokavController* p = players[i].get()) p->resetPlayer();
  for (int i = 0; i < reset; ++i) {
    RokavController* p = players[i].get();
    if (!p) continue;
    for (const eng::Ref<eng::RigidBody>& hand : {p->LeftHand, p->RightHand})
      if (eng::RigidBody* body = hand.get())
        if (auto* grab = body->object().get<HandContact>()) grab->deadReleaseObject();
  }
  playRoundCue(players[index(Slot::Blue)].get(), RoundCue::Whistle);  // Blue's, whoever scored

  if (eng::Object* ball = scene().find("soccerBall_")) {
    ball->setPosition(kKickOffSpot);
    if (auto* body = ball->get<eng::RigidBody>()) {
      body->setVelocity(glm::vec3(0));
      body->setAngularVelocity(glm::vec3(0));
    }
  }
  round.soccerGameCanGoal = true;
  startIndicatorPlayer();
}

void GameController::_scoredInfoUpdate(std::string_view scoredName) {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  eng::Object* banner = round.scoredInfoLabel.get();
  const std::optional<Slot> slot = slotOf(scoredName);
  if (slot && banner) {
    const glm::vec4 colour(screenColour(*slot), 1);
    auto* name = banner->get<eng::Label>();
    if (name) name->colour = colour;
    if (eng::Object* caption = banner->findChild("scoredInfoLabelScoredText"))
      if (auto* text = caption->get<eng::Label>()) text->colour = colour;
    // Alone, the others are bots and carry the bots' names.
    const keys::SlotKeys& k = keys::of(*slot);
    const bool bot = handOver.playerCount == 1 && *slot != Slot::Blue;
    if (name) name->setText(store.get(bot ? k.botname() : k.username()));
  }
  startSequence("_scoredInfoUpdateNum", _scoredInfoUpdateNum());
}

eng::Sequence GameController::_scoredInfoUpdateNum() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  if (eng::Object* banner = round.scoredInfoLabel.get(); banner && store.get(keys::isMultiplayer_) == 0)
    moveBanner(sc, *banner, kBannerShown, easeCurveIn);
  co_await eng::seconds(kBannerStay);
  if (eng::Object* banner = round.scoredInfoLabel.get(); banner && store.get(keys::isMultiplayer_) == 0) {
    // Out to the other side from the last time: left first, then right, and so on.
    const float x = round.scoredRightSide ? kBannerOff : -kBannerOff;
    round.scoredRightSide = !round.scoredRightSide;
    moveBanner(sc, *banner, {x, kBannerShown.y, 0}, easeCurveOut);
  }
}

}  // namespace game
