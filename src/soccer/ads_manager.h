#pragma once
// adsManager: the older soccer game's ad component, on its object "PluginDeposu" ("plug-in
// store"). The soccer game calls it before its matches and when it leaves for its menu; it shows
// nothing, as that game never had ads of its own.
#include <string>

#include "engine/scene/component.h"

namespace game {

class adsManager : public eng::Cloneable<adsManager> {
 public:
  std::string INTERSTITIAL_ID;
  void requestIntAd() {}
  void showIntAd() {}
  void getadid() {}
};

}  // namespace game
