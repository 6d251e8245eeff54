// The cross-promotion banner client through its operations, against a game server stubbed on the
// loopback address: the checks that space the banners out, the banner shown with its downloaded
// picture, what is fetched and opened (web addresses only, links also a store's) and what is not,
// and a picture that fails showing no banner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/local_http_server.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "online/quorva_ads.h"
#include "playtest/playtest.h"
#include "soccer/main_script.h"

namespace online {
namespace {

using namespace std::chrono;
using nlohmann::json;
using test::LocalHttpServer;

/// A small PNG, as a server would send it.
std::string pngBytes(int width, int height) {
  ::test::TempFolder folder;
  // Four bytes a pixel, every one set to 200. The cast to size_t comes first, so the product is
  // not worked out in int.
  eng::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
  const std::string file = (folder / "banner.png").string();
  EXPECT_TRUE(image.savePng(file));
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One playtest with a promotion scene, wired to a stub server of its own. A test calls check() to
// run the counter and whatever request follows, then reads the outcome from the store, the panel,
// the picture or the count of targets the stub has seen. A test that needs a first check builds a
// new instance.
class Promotion {
 public:
  /// The promotion reply, with `img_land` and `link` filled in unless the test gives its own.
  explicit Promotion(json reply = {{"status", "1"}, {"game_name", "Other Game"}}) : reply_(std::move(reply)) {
    png_ = pngBytes(64, 32);
    // Filled in here because the picture's address depends on the running server_. The guard is
    // needed for replies that are an array or a string: the json library throws when a text key is
    // written into either.
    if (reply_.is_object() && !reply_.contains("img_land")) reply_["img_land"] = server_.url("/banner.png");
    if (reply_.is_object() && !reply_.contains("link")) reply_["link"] = "https://store.example/other";
    playtest::Options options;
    options.scenes = {{"empty", [](eng::Scene&) {}}, {"promotion", [this](eng::Scene& s) {
                                                        // The hub, for its daily-reward flag, and the banner
                                                        // with its picture.
                                                        s.create("MainObj").add<game::MainScript>();
                                                        eng::Object& panel = s.create("AdsUnitInGamePanel");
                                                        panel.add<eng::Panel>().alpha = 0;
                                                        eng::Object& picture =
                                                            s.create("AdsUnitInGame", &panel);
                                                        picture.add<eng::Sprite>().size = {640, 320};
                                                        // The panel starts inactive and at alpha 0, so an
                                                        // active panel or an alpha of 1 later on can only
                                                        // come from the banner being shown.
                                                        panel.setActive(false);
                                                        auto& ads = s.create("promotion").add<quorva_ads>();
                                                        ads.gameServer = server_.url("");
                                                        ads.AdsUnitInGamePanel = panel.ref();
                                                        ads.AdsUnitInGame = picture.ref();
                                                      }}};
    play = std::make_unique<playtest::Playtest>(std::move(options));
    // Not the first start, whose daily reward holds the banners back.
    play->handle({{"cmd", "set"}, {"key", "firstStartStatus"}, {"value", 1}});
    // Loaded after the set above, so the scene's scripts find the value already in place.
    play->handle({{"cmd", "load"}, {"scene", "promotion"}});
  }
  void run(double seconds) { play->handle({{"cmd", "run"}, {"seconds", seconds}}); }
  // Steps the game until no request is in flight. The first run lets a request begin, the sleep
  // gives the stub real time to answer, and the last run lets the game act on the final reply.
  // After ten real seconds it gives up without a failure of its own, leaving that to the caller's
  // expectations.
  void settle() {
    run(0.05);
    const auto until = steady_clock::now() + seconds(10);
    while (play->engine().http().inFlight() > 0 && steady_clock::now() < until) {
      run(0.05);
      std::this_thread::sleep_for(milliseconds(5));
    }
    run(0.05);
  }
  /// One check, and its request answered.
  void check() {
    // The check is started by hand, so a test decides how many take place. The half second lets it
    // reach its request before settle() looks for one in flight.
    ads().startSequence("adChecker", ads().adChecker());
    run(0.5);
    settle();
  }
  quorva_ads& ads() { return *play->engine().scene().find("promotion")->get<quorva_ads>(); }
  eng::Object& panel() { return *ads().AdsUnitInGamePanel; }
  eng::Sprite& picture() { return *ads().AdsUnitInGame->get<eng::Sprite>(); }
  eng::Store& store() { return play->engine().store(); }
  // Counts exact matches of the whole target, query included, so a request naming another device
  // is not counted under kPromotion.
  std::size_t asked(std::string_view target) const {
    std::size_t n = 0;
    for (const test::SeenRequest& r : server_.requests()) n += r.target == target;
    return n;
  }
  static constexpr std::string_view kPromotion = "/games/Ormalune/export/oyun_reklam?device=android";

  std::unique_ptr<playtest::Playtest> play;

 private:
  // The stub's handler reads reply_ and png_, so both are declared before server_ and are
  // destroyed after it.
  json reply_;
  std::string png_;
  LocalHttpServer server_{[this](const test::SeenRequest& r) -> LocalHttpServer::Answer {
    // A reply held as a json string is sent as its raw text, so "<html>" goes out without quotes
    // and is not JSON. Calling dump() on it would add the quotes and make it a valid document.
    if (r.target == kPromotion)
      return {LocalHttpServer::reply(200, reply_.is_string() ? reply_.get<std::string>() : reply_.dump())};
    if (r.target == "/banner.png") return {LocalHttpServer::reply(200, png_, "Content-Type: image/png\r\n")};
    return {LocalHttpServer::reply(404, "")};
  }};
};

// The counter adsShowd sets the spacing. At 0 a check asks and leaves 3, so checks 2 to 4 count
// down and check 5 asks again, then 9. Closing the banner leaves 5, so five checks count down and
// the sixth asks.
TEST(CrossPromotion, ABannerIsAskedForAtTheFirstCheckThenEveryFourthAndTheSixthAfterAClose) {
  Promotion p;
  std::vector<int> askedAt;
  for (int check = 1; check <= 9; ++check) {
    const std::size_t before = p.asked(Promotion::kPromotion);
    p.check();
    if (p.asked(Promotion::kPromotion) > before) askedAt.push_back(check);
  }
  EXPECT_EQ(askedAt, (std::vector<int>{1, 5, 9}));
  p.ads().reklamKapa();
  EXPECT_EQ(p.store().getInt("adsShowd"), 5);
  askedAt.clear();
  for (int check = 1; check <= 6; ++check) {
    const std::size_t before = p.asked(Promotion::kPromotion);
    p.check();
    if (p.asked(Promotion::kPromotion) > before) askedAt.push_back(check);
  }
  EXPECT_EQ(askedAt, (std::vector<int>{6}));

  // While the daily reward is open the counter waits at 0; a negative one stops the banners.
  p.store().setInt("adsShowd", 0);
  game::MainScript::of(p.play->engine().scene())->panels.dailyRewardOpenFlag = true;
  // Taken once for both checks below, so the single comparison at the end covers the open daily
  // reward and the negative counter.
  const std::size_t before = p.asked(Promotion::kPromotion);
  p.check();
  EXPECT_EQ(p.store().getInt("adsShowd"), 0);
  game::MainScript::of(p.play->engine().scene())->panels.dailyRewardOpenFlag = false;
  p.store().setInt("adsShowd", -1);
  p.check();
  EXPECT_EQ(p.asked(Promotion::kPromotion), before);
}

TEST(CrossPromotion, AGameToPromoteShowsItsPictureAndItsPressOpensTheLinkAndCloses) {
  // A status sent as a number counts as "1".
  Promotion p(json{{"status", 1}, {"game_name", "Other Game"}});
  p.check();
  EXPECT_EQ(p.ads().adsName, "Other Game");
  EXPECT_EQ(p.asked("/banner.png"), 1u);
  // Stops the test here if there is no picture, since the next lines dereference it. The size 64
  // by 32 is that of the PNG the stub sent, not the sprite's 640 by 320.
  ASSERT_TRUE(p.picture().image);
  EXPECT_EQ(p.picture().image->width, 64);
  EXPECT_EQ(p.picture().image->height, 32);
  p.run(1);
  EXPECT_TRUE(p.panel().activeSelf());
  EXPECT_FLOAT_EQ(p.panel().get<eng::Panel>()->alpha, 1);

  // Empties the list of opened links, so that the next call returns only what the press opened.
  p.play->engine().device().takeLinks();
  p.ads().linkOpeningOnStore();
  EXPECT_EQ(p.play->engine().device().takeLinks(), (std::vector<std::string>{"https://store.example/other"}));
  EXPECT_EQ(p.store().getInt("adsShowd"), 5);
  p.run(0.5);
  EXPECT_FALSE(p.panel().activeSelf());
}

TEST(CrossPromotion, OnlyAWebPictureIsFetchedAndAFailedOneShowsNoBanner) {
  struct Case {
    const char* what;
    json reply;
    bool pictureAsked;
  };
  // A reply without img_land gets the stub's own picture address, so in the "no game" case a good
  // picture is on offer and only the status keeps it from being fetched. The address on port 9
  // does not lead to the stub, so its count stays 0 as well.
  const Case cases[] = {
      {"a file", {{"status", "1"}, {"img_land", "file:///etc/passwd"}}, false},
      {"ftp", {{"status", "1"}, {"img_land", "ftp://127.0.0.1/banner.png"}}, false},
      {"no picture", {{"status", "1"}, {"img_land", ""}}, false},
      {"a missing picture", {{"status", "1"}, {"img_land", "http://127.0.0.1:9/none.png"}}, false},
      {"no game", {{"status", "0"}}, false},
      {"not an object", json::array({"1"}), false},
      {"not JSON", json("<html>"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Promotion p(c.reply);
    p.check();
    // The same second in which a good banner reaches full alpha, so one wrongly shown would be
    // seen.
    p.run(1);
    EXPECT_EQ(p.asked("/banner.png") > 0, c.pictureAsked);
    EXPECT_FALSE(p.panel().activeSelf());
    EXPECT_FALSE(p.picture().image);
    EXPECT_EQ(p.store().getInt("adsShowd"), 3);  // asked all the same: the next after three checks
  }
  // A picture that arrives but is not one.
  Promotion p(json{{"status", "1"}});
  // The address is the stub's promotion reply: it arrives with status 200, but its body is JSON
  // and cannot be read as an image. Show_Ads_LandScape() is called directly, so no check
  // overwrites the address.
  p.ads().adsImageURLLandscape = p.ads().gameServer + "/games/Ormalune/export/oyun_reklam?device=android";
  p.ads().Show_Ads_LandScape();
  p.settle();
  p.run(1);
  EXPECT_FALSE(p.panel().activeSelf());
  EXPECT_FALSE(p.picture().image);
}

TEST(CrossPromotion, TheLinkOpensOnlyAsAWebOrAStoreAddress) {
  struct Case {
    const char* link;
    bool openable;
  };
  // The scheme is matched whatever its case, a store address needs something after "://", and a
  // space or a line break anywhere refuses the link.
  for (const Case& c :
       {Case{"https://store.example/x", true}, Case{"HTTP://store.example/x", true},
        Case{"market://details?id=com.example", true}, Case{"itms-apps://apps.example/x", true},
        Case{"market://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"--help", false}, Case{"https://a b", false}, Case{"market://x\n--y", false}, Case{"", false}})
    EXPECT_EQ(quorva_ads::isOpenableLink(c.link), c.openable) << c.link;

  Promotion p;
  p.play->engine().device().takeLinks();
  p.ads().adsStoreURL = "javascript:alert(1)";
  p.ads().linkOpeningOnStore();
  EXPECT_TRUE(p.play->engine().device().takeLinks().empty());
  EXPECT_EQ(p.store().getInt("adsShowd"), 5);  // the banner closes all the same

  // The pairs decay to the same const char* type, so literals of different lengths can share one
  // list. An unknown platform gives an empty device.
  for (auto [platform, device] : {std::pair{"iOS", "ios"}, std::pair{"Android", "android"},
                                  std::pair{"Linux", "android"}, std::pair{"Plan 9", ""}})
    EXPECT_EQ(quorva_ads::deviceFor(platform), device) << platform;
}

TEST(CrossPromotion, TheConfigsDeviceIsTheOneTheRequestNames) {
  Promotion p;
  // Set before the check, which builds its request from it. The stub answers this target with 404,
  // which does not matter here: only the address asked for is compared.
  p.ads().device = "ios";
  p.check();
  EXPECT_EQ(p.asked("/games/Ormalune/export/oyun_reklam?device=ios"), 1u);
  EXPECT_EQ(p.asked(Promotion::kPromotion), 0u);
}

}  // namespace
}  // namespace online
