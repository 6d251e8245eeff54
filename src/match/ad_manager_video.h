#pragma once
// AdManager_Video: the full-screen ads that pay nothing, on "_Scene" beside the match controller
// (and on the menu's "Scene"): the interstitial at the end of a match and on some returns to the
// menu, and a plain video placement. Removing the ads turns it off. In a match it counts the
// interstitials shown, for the cross-promotion panel of the menu.
#include <string>

#include "engine/scene/component.h"
#include "match/ad_settings.h"

namespace game {

class AdManager_Video : public eng::Cloneable<AdManager_Video>, public AdSettings {
 public:
  /// Picks the identifier and readies the service, unless the ads were removed.
  void awake() override;

  /// Shows the interstitial when it is ready and the ads were not removed; goes on at once.
  void ShowInterstitialAd();
  /// The same for the plain video placement, without the count. Nothing calls it yet.
  void ShowVideoAd();

  /// Whether the service was readied in this scene.
  bool initialized() const { return initialized_; }

 private:
  /// Shows a placement if it can; true when it was shown.
  bool show(const std::string& placement);
  bool initialized_ = false;
};

}  // namespace game
