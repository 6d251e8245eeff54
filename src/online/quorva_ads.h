#pragma once
// quorva_ads: the banner for another game of the maker. One check (`adChecker`) counts down the
// stored `adsShowd`; at 0 it asks the game server which game to promote, downloads its landscape
// picture and fades the banner in; the banner's press opens the game's page, its close button
// closes it and spaces the next one out. Nothing in the game runs the checks. One plain GET, no
// hash and no retry. The picture is fetched only from an http or https address, the link opened
// only when it is one or a store's, through the device (never a shell), and a picture that does
// not arrive shows no banner.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
struct HttpReply;
}

namespace online {

class quorva_ads : public eng::Cloneable<quorva_ads> {
 public:
  static constexpr float kCheckWait = 0.3f;
  static constexpr float kFadeIn = 0.75f, kFadeOut = 0.25f;
  static constexpr int kChecksAfterRequest = 3, kChecksAfterClose = 5;
  static constexpr float kTimeout = 30;  // seconds of the one try of each download
  static constexpr std::string_view kPath = "/games/Ormalune/export/oyun_reklam?device=";

  /// The game server's base address (scheme and host), a setting; empty sends nothing.
  std::string gameServer;
  /// The device the request names (the config's `device`); empty: the one this platform is.
  std::string device;

  std::string adsName, adsStoreURL, adsImageURLLandscape;
  eng::Ref<eng::Object> AdsUnitInGamePanel;  // the banner
  eng::Ref<eng::Object> AdsUnitInGame;       // the banner's picture: a sprite that shows an image

  /// One check of the counter, after 0.3 s of game time.
  eng::Sequence adChecker();
  void getAllAdsData();
  /// The promotion reply: a JSON object whose `status` reads "1" names the game and its picture.
  void getAllAdsDataRoutin(const eng::HttpReply& reply);
  void Show_Ads_LandScape();
  void reklamAc();    // "banner open": fades the banner in
  void reklamKapa();  // "banner close": the close button
  void linkOpeningOnStore();
  eng::Sequence panelDeaktif(eng::Ref<eng::Object> panel);

  /// The `device` value for a platform: "ios" or "android" (desktops count as the editor does),
  /// empty where none is sent.
  static std::string deviceFor(std::string_view platform);
  /// An http or https address, or a store's (market:, itms-apps:), with nothing a program could
  /// take for a second argument.
  static bool isOpenableLink(std::string_view url);

 private:
  void pictureArrived(const eng::HttpReply& reply);
  void fadePanel(float alpha, float seconds);
};

}  // namespace online
