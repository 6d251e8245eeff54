// The end panel's small pieces, shared by every road: the end sounds, the winner's name, the
// sparkles, the interstitial rule, the end words by language and the party's hand-back.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/ad_manager_video.h"
#include "match/end_tables.h"
#include "match/game_controller.h"
#include "match/inert_button.h"
#include "party/adventure_game_data.h"

namespace game {
namespace {

constexpr float kSparkleGap = 0.15f;
constexpr float kPartyHandBackWait = 5;
constexpr float kEndSoundVolume = 0.8f, kEndStingVolume = 0.6f;

}  // namespace

void GameController::playEndGame() {
  playEffect(end.endGameSound, kEndSoundVolume);
  playEffect(end.endGameSound_1, kEndStingVolume);
}

void GameController::playEndGameBasketball() { playEffect(end.endGameSoundBasketball, kEndSoundVolume); }

eng::Sequence GameController::endSparklePlayNum() {
  // A copy: the scene may change the list while the sparkles are being lit.
  const std::vector<eng::Ref<eng::Object>> sparkles = end.thisMap_EndSparkles;
  for (const eng::Ref<eng::Object>& sparkle : sparkles) {
    if (eng::Object* o = sparkle.get()) o->setActive(true);
    co_await eng::seconds(kSparkleGap);
  }
}

void GameController::setWinnerName(std::string_view Winner) {
  eng::Scene& sc = scene();
  if (const std::optional<Slot> slot = slotOf(Winner)) {
    eng::Store& store = *sc.services().store;
    const keys::SlotKeys& k = keys::of(*slot);
    // A bot's colour reads the bot's name when one person plays.
    const bool bot = *slot != Slot::Blue && handOver.playerCount == 1;
    const std::string name = bot ? store.get(k.botname()) : store.get(k.username());
    for (const char* suffix : {"WinsText_", "WinsTextShad_"})
      if (eng::Object* o = sc.find(fmt::format("{}{}", colourWord(*slot), suffix)))
        if (auto* label = o->get<eng::Label>()) label->setText(name);
  }
  if (eng::Object* hudText = sc.find("HUDText")) hudText->setActive(false);
}

void GameController::checkAdAvailable() {
  if (scene().services().store->get(keys::playedGameCount) % 2 != 0) return;
  if (auto* ads = object().get<AdManager_Video>()) ads->ShowInterstitialAd();
}

void GameController::setChampionshipEndGameTextLanguges() {
  // The device's own language, not the text tables': the words are chosen here, in code.
  const eng::Device* device = scene().services().device;
  if (const match::EndWords* words = match::endWords(device ? device->language() : "")) {
    end._Wins = std::string(words->wins);
    end._Draw = std::string(words->draw);
  }
}

void GameController::partyModeContinue(std::string_view Winner) {
  startSequence("partyModeContinue", partyModeContinueNum(std::string(Winner)));
}

eng::Sequence GameController::partyModeContinueNum(std::string winner) {
  eng::Scene& sc = scene();
  // The board takes over: neither a rematch nor the menu may interrupt the hand-back.
  for (const char* name : {"rematchButtonEndGame", "menuButtonEndGame"})
    if (eng::Object* button = sc.find(name)) makeButtonInert(sc, *button);
  co_await eng::seconds(kPartyHandBackWait);

  eng::Store& store = *sc.services().store;
  if (store.get(keys::partyMode) != 1) co_return;
  if (auto order = match::partyFinishingOrder(store.get(keys::playerCount), winner))
    adventureGameData(sc).playerOrder = std::move(*order);
  store.set(keys::gameType, std::string(kPartySceneName));
  sc.load(kPartySceneName);
}

}  // namespace game
