// Gold and XP in the menu: the coins and stars that fly to their counters with every reward paid
// here, the gold added a moment after the coins set off, the gold, XP, level-details and refusal
// panels behind the counters, and the menu's sound effects.
#include <string>

#include <fmt/format.h>

#include "app/iap_manager.h"
#include "app/menu_controller.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/fly_in_paths.h"
#include "match/gold_animation.h"
#include "match/level.h"

namespace game {
namespace {

constexpr int kRewardIcons = 16;
constexpr int kBigWin = 0;  // the effect type with a sound
/// Where the icons land, from the counters' parents: on the coin, on the bar.
constexpr glm::vec3 kCoinLanding{82, 0, 0}, kXpLanding{38, -26, 0};
constexpr float kGoldDelay = 0.25f, kCoinGap = 0.05f;    // the stream that stores the gold
constexpr float kQuickFirst = 0.15f, kQuickGap = 0.04f;  // the second, quicker stream
constexpr float kXpDelay = 0.25f, kXpGap = 0.05f;
constexpr float kNewCupDelay = 0.5f;
constexpr float kConfettiLife = 3;  // longer than any burst's flakes live
constexpr float kClickGap = 0.1f;
constexpr int kBuyCopies = 10;  // started at once: a louder buy
constexpr float kFade = 0.3f, kLevelFade = 0.1f;
constexpr std::string_view kIconRoot = "2D UI";

glm::vec3 parentPosition(const std::vector<eng::Ref<eng::Object>>& list, std::size_t index) {
  const eng::Object* o = index < list.size() ? list[index].get() : nullptr;
  const eng::Object* parent = o ? o->parent() : nullptr;
  return parent ? parent->localPosition() : glm::vec3(0);
}

void setText(const eng::Ref<eng::Object>& o, const std::string& text) {
  if (eng::Label* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

}  // namespace

void MenuController::goldVerExternal(int Gold) {
  const glm::vec3 to = parentPosition(economy.goldTextObjects, 1);
  GoldVer(Gold, glm::vec3(0), to, kRewardIcons, kBigWin);
  Particle_Confetti_DailyRewClaimedInstantiate();
}

void MenuController::goldArrivedExternal(int /*Gold*/) {
  // Only the quick stream: it stores nothing.
  const glm::vec3 to = parentPosition(economy.goldTextObjects, 1);
  startSequence("CoShowTweenMotion2", CoShowTweenMotion2(to, kRewardIcons, kBigWin));
  Particle_Confetti_DailyRewClaimedInstantiate();
}

void MenuController::GoldVer(int AltinMiktari, glm::vec3 /*ilkPozisyon*/, glm::vec3 sonPozisyon,
                             int animasyondakiAltinGorselSayisi, int effectType) {
  // The coins always set off from the middle of the screen.
  startSequence("CoShowTweenMotion1",
                CoShowTweenMotion1(AltinMiktari, sonPozisyon, animasyondakiAltinGorselSayisi, effectType));
  startSequence("CoShowTweenMotion2",
                CoShowTweenMotion2(sonPozisyon, animasyondakiAltinGorselSayisi, effectType));
}

void MenuController::xpVerExternal(float Xp) {
  if (Level* level = economy.levelSystem.get()) level->xpHandler(Xp);
  startSequence("CoShowTweenMotion3",
                CoShowTweenMotion3(parentPosition(economy.xpTextObjects, 0), kRewardIcons));
}

eng::Sequence MenuController::CoShowTweenMotion1(int gold, glm::vec3 sonPozisyon, int count, int effectType) {
  const glm::vec3 end = sonPozisyon + kCoinLanding;
  // Owed from now on: if the menu ends during the wait, onDestroy stores it.
  economy.pendingGold += gold;
  co_await eng::seconds(kGoldDelay);
  if (effectType == kBigWin) {
    PlayGoldBigWin();
    newCupOpenPlayDelayed();
  }
  economy.pendingGold -= gold;
  scene().services().store->add(keys::currentGold_, gold);
  for (int i = 0; i < count; ++i) {
    co_await eng::seconds(kCoinGap);
    eng::Object* root = scene().find(kIconRoot);
    if (const eng::Object* coin = economy.coinPrefab1.get(); coin && root)
      launchFlyIn(scene(), *coin, *root, end);
  }
}

eng::Sequence MenuController::CoShowTweenMotion2(glm::vec3 sonPozisyon, int count, int effectType) {
  // Quicker and storing nothing: it only thickens the stream.
  const glm::vec3 end = sonPozisyon + kCoinLanding;
  co_await eng::seconds(kQuickFirst);
  if (effectType == kBigWin) PlayGoldBigWin();
  for (int i = 0; i < count; ++i) {
    co_await eng::seconds(kQuickGap);
    eng::Object* root = scene().find(kIconRoot);
    if (const eng::Object* coin = economy.coinPrefab1.get(); coin && root)
      launchFlyIn(scene(), *coin, *root, end);
  }
}

eng::Sequence MenuController::CoShowTweenMotion3(glm::vec3 sonPozisyon, int count) {
  // The XP itself is the level bar's to store; the stars only show it arriving.
  const glm::vec3 end = sonPozisyon + kXpLanding;
  co_await eng::seconds(kXpDelay);
  for (int i = 0; i < count; ++i) {
    co_await eng::seconds(kXpGap);
    eng::Object* root = scene().find(kIconRoot);
    if (const eng::Object* star = economy.xpPrefab1.get(); star && root)
      launchFlyIn(scene(), *star, *root, end);
  }
}

void MenuController::Particle_Confetti_DailyRewClaimedInstantiate() {
  const eng::Object* effect = economy.Particle_Confetti_DailyRewClaimed.get();
  if (!effect) return;
  eng::Object& copy = scene().instantiate(*effect, effect->position(), effect->rotation());
  copy.setActive(true);
  scene().destroy(copy, kConfettiLife);
}

void MenuController::goldBarLabelsRegularUpdate() { refreshGoldCounters(economy.goldTextObjects, true); }
void MenuController::goldBarLabelsUpdate() { refreshGoldCounters(economy.goldTextObjects, false); }

void MenuController::onDestroy() { storePendingGold(); }
void MenuController::onAppQuit() { storePendingGold(); }

void MenuController::storePendingGold() {
  if (economy.pendingGold == 0) return;
  scene().services().store->add(keys::currentGold_, economy.pendingGold);
  economy.pendingGold = 0;
}

// The panels. The gold, XP and level-too-low panels stay shut while the daily reward is open.

void MenuController::inGoldPanelOpen() {
  if (flags.dailyRewardOpenFlag) return;
  flags.inClickGoldOpenFlag = true;
  openPanel(economy.clickGoldPanel.get(), kFade);
  // The packs' prices come from the store, once it has answered.
  if (IAPManager* store = IAPManager::instance(scene())) store->updatePrice_Coins_Screen();
}

void MenuController::inGoldPanelClose() {
  flags.inClickGoldOpenFlag = false;
  closePanel(economy.clickGoldPanel.get(), kFade);
}

void MenuController::inInsuffGoldPanelOpen() {
  // Too little gold shows the gold panel, where gold comes from.
  if (!flags.dailyRewardOpenFlag) inGoldPanelOpen();
}

void MenuController::inInsuffGoldPanelClose() {
  flags.inInsuffGoldOpenFlag = false;
  closePanel(economy.clickInsuffGoldPanel.get(), kFade);
}

void MenuController::inXpPanelOpen() {
  if (flags.dailyRewardOpenFlag) return;
  flags.inClickXpOpenFlag = true;
  openPanel(economy.clickXpPanel.get(), kFade);
}

void MenuController::inXpPanelClose() {
  flags.inClickXpOpenFlag = false;
  closePanel(economy.clickXpPanel.get(), kFade);
}

void MenuController::inInsuffLevelPanelOpen() {
  if (flags.dailyRewardOpenFlag) return;
  flags.inInsuffLevelOpenFlag = true;
  openPanel(economy.clickInsuffLevelPanel.get(), kFade);
}

void MenuController::inInsuffLevelPanelClose() {
  flags.inInsuffLevelOpenFlag = false;
  closePanel(economy.clickInsuffLevelPanel.get(), kFade);
  levelExpandedPanelOpen();  // what the levels bring
}

void MenuController::levelExpandedPanelOpen() {
  flags.levelExpandedOpenFlag = true;
  openPanel(economy.levelExpandedPanel.get(), kLevelFade);
  levelExpandedPanelUpdateScreen();
}

void MenuController::levelExpandedPanelClose() {
  flags.levelExpandedOpenFlag = false;
  closePanel(economy.levelExpandedPanel.get(), kLevelFade);
}

void MenuController::levelExpandedPanelUpdateScreen() {
  const int level = scene().services().store->get(keys::sonLevelDegeri);
  const auto& labels = economy.levelExpandedObjs;
  for (std::size_t i : {0u, 1u})
    if (i < labels.size()) setText(labels[i], fmt::format("LEVEL: {}", level));
  if (labels.size() > 4) setText(labels[4], std::to_string(Level::levelUpGold(level)));
}

// The sounds, each only while effects are on.

void MenuController::playSound(const std::string& clip, float volume) {
  eng::Audio* audio = scene().services().audio;
  if (!audio || scene().services().store->get(keys::effectToggleStatus) != 0) return;
  if (eng::ClipPtr c = audio->clip(clip)) audio->playOneShot(c, volume);
}

void MenuController::ButtonClickPlay() {
  const float now = static_cast<float>(scene().clock().gameTime);
  if (now - economy.lastButtonClick < kClickGap) return;
  if (scene().services().store->get(keys::effectToggleStatus) != 0) return;
  playSound(sounds.buttonClickSound, 1);
  economy.lastButtonClick = now;
}

void MenuController::ButtonBuyPlay() {
  for (int i = 0; i < kBuyCopies; ++i) playSound(sounds.buttonBuySound, 1);
}

void MenuController::CoinSpendingPlay() { playSound(sounds.Coin_spending, 5); }
void MenuController::newCupOpenPlayInstant() { playSound(sounds.newCupOpens, 2); }
void MenuController::newCupOpenPlayDelayed() { startSequence("newCupOpenPlayNum", newCupOpenPlayNum()); }

eng::Sequence MenuController::newCupOpenPlayNum() {
  co_await eng::seconds(kNewCupDelay);
  newCupOpenPlayInstant();  // if effects are on by then
}

void MenuController::levelUpSoundInstant() { playSound(sounds.levelUpSound, 0.25f); }
void MenuController::levelBonusSoundInstant() { playSound(sounds.levelBonusSound, 0.25f); }
void MenuController::popBurstSoundInstant() { playSound(sounds.popBurstSound, 1); }
void MenuController::SwooshSoundPlay() { playSound(sounds.swooshSound, 1); }
void MenuController::PlayGoldBigWin() { playSound(sounds.bigWinGoldSound, 1); }

}  // namespace game
