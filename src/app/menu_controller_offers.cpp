// The panels that ask or offer: rate-us at menu starts after an even number of matches until it
// is answered, the maker's other game (which nothing shows), ads removed for gold, and the about
// panel. The three links come from the build's settings; an empty or unsafe one opens nothing.
#include <string>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "app/menu_panel_keys.h"
#include "common/keys.h"
#include "engine/platform/config_file.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::setActive;

constexpr float kQuickFade = 0.1f, kFade = 0.3f;
/// Menu starts that a "later" waits before rate-us may ask again.
constexpr int kRateLaterStarts = 3;
constexpr int kRateAsk = 0, kRateNever = 1, kRateLater = 2;
constexpr int kNoAdsPrice = 35000;
/// What the other game's counter is set to by a first and a later refusal, and by a download.
constexpr int kFirstRefusal = -10, kLaterRefusal = -25, kDownloaded = -50;

}  // namespace

void MenuController::openConfiguredLink(std::string_view setting) {
  const eng::Services& services = scene().services();
  const std::string url = services.config ? services.config->get(std::string(setting)) : std::string();
  if (url.empty()) {
    spdlog::info("no {} is set; nothing to open", setting);
    return;
  }
  if (services.device) services.device->openLink(url);  // refuses anything but a web address
}

void MenuController::rateUsPanelOpen() {
  eng::Store& store = *scene().services().store;
  if (store.get(mk::rateUs_Call) == kRateAsk) {
    flags.rateUsOpenFlag = true;
    openPanel(offers.rateUsPanel.get(), kQuickFade);
  }
  // While waiting, each qualifying start counts down; the one that reaches 0 asks next time.
  if (store.get(mk::rateUs_Call) == kRateLater && store.get(mk::rateUs_CallCounter) >= 1) {
    store.add(mk::rateUs_CallCounter, -1);
    if (store.get(mk::rateUs_CallCounter) == 0) store.set(mk::rateUs_Call, kRateAsk);
  }
}

void MenuController::rateUsPanelRate() {
  flags.rateUsOpenFlag = false;
  closePanel(offers.rateUsPanel.get(), kQuickFade);
  scene().services().store->set(mk::rateUs_Call, kRateNever);
  openConfiguredLink("storePage");
}

void MenuController::rateUsPanelOutLater() {
  eng::Store& store = *scene().services().store;
  store.set(mk::rateUs_Call, kRateLater);
  store.set(mk::rateUs_CallCounter, kRateLaterStarts);
  flags.rateUsOpenFlag = false;
  closePanel(offers.rateUsPanel.get(), kQuickFade);
}

void MenuController::rateUsPanelOutNever() {
  scene().services().store->set(mk::rateUs_Call, kRateNever);
  flags.rateUsOpenFlag = false;
  closePanel(offers.rateUsPanel.get(), kQuickFade);
}

void MenuController::adsDrovikPanelOut_NoThanks() {
  flags.adsDrovikFlag = false;
  closePanel(offers.drovik_Ads.get(), kQuickFade);
  eng::Store& store = *scene().services().store;
  const int refused = store.get(mk::adsDrovik_RejectIndex);
  if (refused == 0) {
    store.set(keys::adsDrovik, kFirstRefusal);
    store.set(mk::adsDrovik_RejectIndex, 1);
  } else if (refused == 1) {
    store.set(keys::adsDrovik, kLaterRefusal);
  }
}

void MenuController::adsDrovikPanelOut_Download() {
  flags.adsDrovikFlag = false;
  closePanel(offers.drovik_Ads.get(), kQuickFade);
  openConfiguredLink("otherGamePage");
  scene().services().store->set(keys::adsDrovik, kDownloaded);
}

void MenuController::removeAdsPanelIn() {
  flags.removeAdsPanelOpenFlag = true;
  openPanel(offers.removeAdsPanel.get(), kQuickFade);
}

void MenuController::removeAdsPanelOut() {
  flags.removeAdsPanelOpenFlag = false;
  closePanel(offers.removeAdsPanel.get(), kQuickFade);
}

void MenuController::buyNoAds() {
  eng::Store& store = *scene().services().store;
  // Ads removed once stay removed; a second purchase would only take the gold.
  if (store.get(keys::adsFree) == 1) return;
  if (store.get(keys::currentGold_) >= kNoAdsPrice) {
    store.set(keys::adsFree, 1);
    store.add(keys::currentGold_, -kNoAdsPrice);
    removeAdsPanelOut();
    setActive(screens.removeAdsUIButton, false);
    ButtonBuyPlay();
  } else if (!flags.dailyRewardOpenFlag) {
    inGoldPanelOpen();
  }
}

void MenuController::infoAboutGamePanelOpen(eng::Object* /*ignored*/) {
  if (flags.infoAboutGameFlag) return;
  flags.infoAboutGameFlag = true;
  openPanel(offers.infoAboutGamePanel.get(), kFade);
}

void MenuController::infoAboutGamePanelClose() {
  flags.infoAboutGameFlag = false;
  closePanel(offers.infoAboutGamePanel.get(), kFade);
}

}  // namespace game
