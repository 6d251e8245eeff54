#pragma once
// What both ad wrappers (the interstitial and the rewarded videos) know of the ads service: this
// app's identifiers, one for iOS and one for every other platform, and the placement names.
#include <string>

#include "engine/platform/device.h"

namespace game {

struct AdSettings {
  /// Set with the scene (the local stand-in needs none).
  struct GameIds {
    std::string ios, other;
  } gameIds;
  std::string gameID;  // the one in use, chosen by platform when the component is made
  bool testMode = false;

  // The placements.
  std::string Video_ad = "video";
  std::string RewardedVideo_ad = "rewardedVideo";
  std::string Banner_ad = "banner";
  std::string Interstitial_ad = "interstitial";

  void chooseGameId(const eng::Device* device) {
    gameID = device && device->platform() == "iOS" ? gameIds.ios : gameIds.other;
  }
};

}  // namespace game
