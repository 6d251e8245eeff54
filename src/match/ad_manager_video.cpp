#include "match/ad_manager_video.h"

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/commerce.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game {

void AdManager_Video::awake() {
  eng::Scene& sc = scene();
  chooseGameId(sc.services().device);
  // With the ads removed the service is not readied at all in this scene, so nothing is ever ready.
  initialized_ = sc.services().ads && sc.services().store->get(keys::adsFree) == 0;
}

bool AdManager_Video::show(const std::string& placement) {
  eng::Scene& sc = scene();
  eng::Ads* ads = sc.services().ads;
  if (!initialized_ || !ads || !ads->isReady(placement)) return false;
  if (sc.services().store->get(keys::adsFree) == 1) return false;
  ads->show(placement, {});  // no answer is awaited: the caller goes on at once
  return true;
}

void AdManager_Video::ShowInterstitialAd() {
  if (!show(Interstitial_ad)) return;
  eng::Scene& sc = scene();
  if (sc.index() != kMenuSceneIndex) sc.services().store->add(keys::adsDrovik, 1);
}

void AdManager_Video::ShowVideoAd() { show(Video_ad); }

}  // namespace game
