// Gold and XP paid in a match: the coins and XP stars that fly to their counters, the gold added
// to the store a moment after the coins set off, and the match screen's gold counters.
#include <optional>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/fly_in_paths.h"
#include "match/game_controller.h"
#include "match/gold_animation.h"
#include "match/level.h"

namespace game {
namespace {

constexpr int kSprites = 8, kTripleSprites = 18, kTripleGold = 50;
constexpr int kBigWin = 0, kTriple = 3;  // effect types with a sound
/// Where the sprites land, from the gold counter's and the level bar's positions.
constexpr glm::vec3 kCoinLanding{82, 0, 0}, kXpLanding{38, -26, 0};

constexpr float kGoldDelay = 0.25f;  // from the start of a fly-in to the gold being stored
constexpr float kSpriteGap = 0.15f;  // between two sprites
constexpr float kQuickFirst = 0.15f, kQuickGap = 0.04f;  // the second, quicker coin stream
constexpr float kLevelSoundVolume = 0.25f;

}  // namespace

glm::vec3 GameController::goldTarget() const {
  const eng::Object* counter = rewards.goldTextObjects.empty() ? nullptr : rewards.goldTextObjects[0].get();
  const eng::Object* parent = counter ? counter->parent() : nullptr;
  return parent ? parent->localPosition() : glm::vec3(0);
}

glm::vec3 GameController::xpTarget() const {
  const eng::Object* bar = rewards.xpTextObject.get();
  return bar ? bar->localPosition() : glm::vec3(0);
}

void GameController::endGameGoldAndXp(int gold, float xp) {
  startSequence("CoShowTweenMotion1",
                CoShowTweenMotion1(gold, goldTarget(), goldTarget(), kSprites, kBigWin));
  if (Level* level = object().get<Level>()) level->xpHandlerInGame(xp);
  startSequence("CoShowTweenMotion3", CoShowTweenMotion3(xp, xpTarget(), xpTarget(), kSprites, kBigWin));
}

void GameController::GoldVer(int AltinMiktari, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon,
                             int animasyondakiAltinGorselSayisi, int effectType) {
  startSequence("CoShowTweenMotion1", CoShowTweenMotion1(AltinMiktari, ilkPozisyon, sonPozisyon,
                                                         animasyondakiAltinGorselSayisi, effectType));
}

void GameController::GoldVerExternal(int AltinMiktari) {
  GoldVer(AltinMiktari, goldTarget(), goldTarget(), kSprites, kBigWin);
}

void GameController::XpVer(float XpMiktari, glm::vec3 ilkPozisyon, glm::vec3 sonPozisyon,
                           int animasyondakiXpGorselSayisi, int effectType) {
  startSequence("CoShowTweenMotion3", CoShowTweenMotion3(XpMiktari, ilkPozisyon, sonPozisyon,
                                                         animasyondakiXpGorselSayisi, effectType));
}

void GameController::watchVideo3xGainGold() {
  GoldVer(kTripleGold, goldTarget(), goldTarget(), kTripleSprites, kTriple);
}

/// One stream of flying sprites; with gold, the stream that stores it.
struct GameController::FlyIn {
  eng::Ref<eng::Object> prefab;
  glm::vec3 end;
  float firstWait, gap;
  int count, effectType;
  std::optional<int> gold;
};

eng::Sequence GameController::flyIn(FlyIn how) {
  // Owed from now on: if the scene ends during the wait, onDestroy stores it.
  if (how.gold) rewards.pendingGold += *how.gold;
  co_await eng::seconds(how.firstWait);
  playRewardSound(how.effectType);
  if (how.gold) {
    rewards.pendingGold -= *how.gold;
    scene().services().store->add(keys::currentGold_, *how.gold);  // in one step, before any coin flies
  }
  for (int i = 0; i < how.count; ++i) {
    co_await eng::seconds(how.gap);
    if (const eng::Object* prefab = how.prefab.get()) launchFlyIn(*prefab, how.end);
  }
}

eng::Sequence GameController::CoShowTweenMotion1(int coin, glm::vec3 /*ilkPozisyon*/, glm::vec3 sonPozisyon,
                                                 int count, int effectType) {
  return flyIn(
      {rewards.coinPrefab1, sonPozisyon + kCoinLanding, kGoldDelay, kSpriteGap, count, effectType, coin});
}

eng::Sequence GameController::CoShowTweenMotion2(int /*coin*/, glm::vec3 /*ilkPozisyon*/,
                                                 glm::vec3 sonPozisyon, int count, int effectType) {
  // Quicker and storing nothing: it only thickens the stream.
  return flyIn(
      {rewards.coinPrefab1, sonPozisyon + kCoinLanding, kQuickFirst, kQuickGap, count, effectType, {}});
}

eng::Sequence GameController::CoShowTweenMotion3(float /*xp*/, glm::vec3 /*ilkPozisyon*/,
                                                 glm::vec3 sonPozisyon, int count, int effectType) {
  // The XP itself is the level bar's to store.
  return flyIn({rewards.xpPrefab1, sonPozisyon + kXpLanding, kGoldDelay, kSpriteGap, count, effectType, {}});
}

void GameController::launchFlyIn(const eng::Object& prefab, glm::vec3 end) {
  if (eng::Object* ui = scene().require("UI Root", "the reward fly-in"))
    game::launchFlyIn(scene(), prefab, *ui, end);
}

void GameController::playRewardSound(int effectType) {
  if (effectType == kBigWin) PlayGoldBigWin();
  if (effectType == kTriple) PlayGoldBigWin_3x();
}

void GameController::goldBarLabelsRegularUpdate() {
  for (const eng::Ref<eng::Object>& counter : rewards.goldTextObjects)
    if (eng::Object* o = counter.get())
      if (auto* gold = o->get<GoldAnimation>()) gold->GoldTextRegularUpdate();
}

void GameController::goldBarLabelsUpdate() {
  for (const eng::Ref<eng::Object>& counter : rewards.goldTextObjects)
    if (eng::Object* o = counter.get())
      if (auto* gold = o->get<GoldAnimation>()) gold->GoldTextUpdate();
}

void GameController::PlayGoldBigWin() { playEffect(rewards.bigWinGoldSound, 1); }
void GameController::PlayGoldBigWin_3x() { playEffect(rewards.bigWinGoldSound2, 1); }
void GameController::levelBonusSoundInstant() { playEffect(rewards.levelBonusSound, kLevelSoundVolume); }
void GameController::levelUpSoundInstant() { playEffect(rewards.levelUpSound, kLevelSoundVolume); }

void GameController::onDestroy() { storePendingGold(); }
void GameController::onAppQuit() { storePendingGold(); }

void GameController::storePendingGold() {
  if (rewards.pendingGold == 0) return;
  scene().services().store->add(keys::currentGold_, rewards.pendingGold);
  rewards.pendingGold = 0;
}

}  // namespace game
