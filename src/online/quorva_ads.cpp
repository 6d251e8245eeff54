/*
 * Runs a promotion banner as a chain of steps: a check of the stored counter leads to a request,
 * the reply names a picture, its download fills the sprite, and then the banner fades in. A step
 * that fails ends the chain. The ads fields carry the reply's values from step to step and on to
 * the press of the banner. Closing writes the same counter that the check reads.
 */
#include "online/quorva_ads.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "match/widget_tweens.h"
#include "soccer/main_script.h"

namespace online {
namespace {

using nlohmann::json;

constexpr const char* kCounter = "adsShowd";

/// A member as text: a string as it is, a number as written, anything else empty.
std::string textOf(const json& object, const char* member) {
  // Tested first because reading a missing member of a const JSON object with [] is undefined.
  if (!object.contains(member)) return {};
  const json& value = object[member];
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

// Only the text is lowered, so the prefix must be given in lower case. The cast is needed because
// tolower is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::string quorva_ads::deviceFor(std::string_view platform) {
  if (platform == "iOS") return "ios";
  if (platform == "Android" || platform == "macOS" || platform == "Windows" || platform == "Linux")
    return "android";
  return {};
}

bool quorva_ads::isOpenableLink(std::string_view url) {
  if (eng::isWebLink(url)) return true;
  constexpr std::array<std::string_view, 3> kStores{"market://", "itms-apps://", "itms-appss://"};
  const auto store =
      std::ranges::find_if(kStores, [url](std::string_view s) { return startsWithNoCase(url, s); });
  if (store == kStores.end() || url.size() == store->size()) return false;
  return std::ranges::none_of(url, [](char c) {
    // As a signed char, a byte from 0x80 up would be negative and count as below the space, so
    // UTF-8 text would be refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f;
  });
}

eng::Sequence quorva_ads::adChecker() {
  co_await eng::seconds(kCheckWait);
  eng::Store& store = *scene().services().store;
  const int counter = store.getInt(kCounter);
  // From 3, three checks count down to 2, 1 and 0, and the fourth asks the server. While the daily
  // reward is open the counter stays at 0, so the next check tries again.
  if (counter > 0) {
    store.setInt(kCounter, counter - 1);
  } else if (counter == 0) {
    const game::MainScript* hub = game::MainScript::of(scene());
    if (!hub || !hub->panels.dailyRewardOpenFlag) {
      getAllAdsData();
      // Set as soon as the request has been tried, whatever comes of it; closing the banner later
      // replaces it with kChecksAfterClose.
      store.setInt(kCounter, kChecksAfterRequest);
    }
  }
}

void quorva_ads::getAllAdsData() {
  eng::Http* http = scene().services().http;
  const eng::Device* here = scene().services().device;
  // A configured device is escaped because it goes into the query string; an unknown platform
  // gives an empty text, and then no request is made.
  const std::string platform =
      device.empty() ? deviceFor(here ? here->platform() : std::string()) : eng::percentEncode(device);
  if (!http || gameServer.empty() || platform.empty()) return;
  // kPath begins with a slash, so those at the end of the base are dropped to avoid a double one.
  std::string base = gameServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // The reply may come after this component is gone; the callback uses `this` only while the
  // reference still holds.
  const eng::Ref<eng::Component> self = ref();
  http->get(base + std::string(kPath) + platform, kTimeout, [this, self](const eng::HttpReply& reply) {
    if (self) getAllAdsDataRoutin(reply);
  });
}

void quorva_ads::getAllAdsDataRoutin(const eng::HttpReply& reply) {
  if (!reply.ok()) return;
  const json body = json::parse(reply.body, nullptr, false);
  // A body that does not parse is not an object either, so it stops here. Both "1" and the number
  // 1 pass, since textOf turns a number into text.
  if (!body.is_object() || textOf(body, "status") != "1") return;
  adsName = textOf(body, "game_name");
  adsStoreURL = textOf(body, "link");
  adsImageURLLandscape = textOf(body, "img_land");
  Show_Ads_LandScape();
}

void quorva_ads::Show_Ads_LandScape() {
  eng::Http* http = scene().services().http;
  if (!http || !eng::isWebLink(adsImageURLLandscape)) {
    spdlog::warn("no banner: its picture's address is not a web address: {:?}", adsImageURLLandscape);
    return;
  }
  // The panel is on during the download; pictureArrived switches it off again if no picture can be
  // shown.
  if (eng::Object* panel = AdsUnitInGamePanel.get()) panel->setActive(true);
  const eng::Ref<eng::Component> self = ref();
  http->get(adsImageURLLandscape, kTimeout, [this, self](const eng::HttpReply& reply) {
    if (self) pictureArrived(reply);
  });
}

void quorva_ads::pictureArrived(const eng::HttpReply& reply) {
  eng::TexturePtr picture = reply.ok() ? eng::decodePng(reply.body) : nullptr;
  eng::Object* unit = AdsUnitInGame.get();
  auto* sprite = unit ? unit->get<eng::Sprite>() : nullptr;
  if (!picture || !sprite) {
    // No picture, no banner: the panel that waited for it goes again.
    if (eng::Object* panel = AdsUnitInGamePanel.get()) panel->setActive(false);
    return;
  }
  sprite->image = std::move(picture);
  reklamAc();
}

void quorva_ads::reklamAc() {
  if (eng::Object* panel = AdsUnitInGamePanel.get()) panel->setActive(true);
  fadePanel(1, kFadeIn);
}

void quorva_ads::reklamKapa() {
  scene().services().store->setInt(kCounter, kChecksAfterClose);
  fadePanel(0, kFadeOut);
  // The panel is switched off only after the fade, which would not be seen on an inactive object.
  startSequence("panelDeaktif", panelDeaktif(AdsUnitInGamePanel));
}

void quorva_ads::linkOpeningOnStore() {
  if (!isOpenableLink(adsStoreURL)) {
    spdlog::warn("the banner's link is neither a web address nor a store's: {:?}", adsStoreURL);
  } else if (eng::Device* device = scene().services().device) {
    device->openLink(adsStoreURL);
  }
  // The banner closes whether or not the link could be opened.
  reklamKapa();
}

eng::Sequence quorva_ads::panelDeaktif(eng::Ref<eng::Object> panel) {
  // Real time, so the panel also goes while game time stands still.
  co_await eng::realSeconds(kFadeOut);
  if (eng::Object* p = panel.get()) p->setActive(false);
}

void quorva_ads::fadePanel(float alpha, float seconds) {
  if (eng::Object* panel = AdsUnitInGamePanel.get()) game::fadeObject(scene(), *panel, alpha, seconds);
}

}  // namespace online
