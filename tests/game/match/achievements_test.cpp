// The cups away from the menu, as the older soccer game will hold them: a host of its own behind
// the small interface, bare cup objects, and the store. The claim pays through whatever host is
// there, once; without one it pays nothing and the reward keeps waiting.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "common/menu_host.h"
#include "engine/platform/store.h"
#include "match/progress/achievements.h"
#include "playtest/playtest.h"

namespace {

/// A host that only writes down what it is asked.
class RecordingHost : public eng::Cloneable<RecordingHost>, public game::MenuHost {
 public:
  bool open = true, explanation = false;
  std::vector<int> gold;
  std::vector<float> xp;
  int closes = 0;
  bool cupsScreenOpen() const override { return open; }
  void raiseCupsExplanation() override { explanation = true; }
  void closeCupsExplanationModeScreen() override {
    ++closes;
    explanation = false;
  }
  void ButtonClickPlay() override {}
  void goldVerExternal(int g) override { gold.push_back(g); }
  void xpVerExternal(float x) override { xp.push_back(x); }
  void newCupOpenPlayDelayed() override {}
};

struct OlderGame {
  std::unique_ptr<playtest::Playtest> play;
  explicit OlderGame(bool withHost) {
    playtest::Options o;
    o.scenes = {{"blank", [](eng::Scene&) {}},
                {"soccer", [withHost](eng::Scene& s) {
                   eng::Object& depot = s.create("PluginDeposu");
                   if (withHost) depot.add<RecordingHost>();
                   auto& a = depot.add<game::Achievements>();
                   a.menuController = depot.ref();
                   for (int i = 0; i < game::cups::kCupCount; ++i) {
                     a.kupalarDizisi[i] = s.create(game::Achievements::kTouchNames[i], &depot).ref();
                     a.cupsGold[i] = 10 * (i + 1);
                     a.cupsXp[i] = i + 1;
                   }
                 }}};
    play = std::make_unique<playtest::Playtest>(o);
    play->engine().scene().load("soccer");
    play->engine().runFrame(false);
    play->engine().runFrame(false);
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Store& store() { return play->engine().store(); }
  game::Achievements& cups() { return *scene().find("PluginDeposu")->get<game::Achievements>(); }
  RecordingHost* host() { return scene().find("PluginDeposu")->get<RecordingHost>(); }
};

TEST(Achievements, AClaimPaysThroughTheHostOnceAndWithoutAHostPaysNothing) {
  for (bool withHost : {true, false}) {
    SCOPED_TRACE(withHost);
    OlderGame g(withHost);
    // The first start gave cup 2, and its reward waits.
    ASSERT_EQ(g.store().getInt("Cups_2isReclaimed"), 1);
    g.store().setInt("cupsId", 2);
    g.cups().claimRewardClick();
    g.cups().claimRewardClick();
    if (withHost) {
      EXPECT_EQ(g.host()->gold, std::vector<int>{20});
      EXPECT_EQ(g.host()->xp, std::vector<float>{0.02f});
      EXPECT_EQ(g.host()->closes, 1);
      EXPECT_EQ(g.store().getInt("Cups_2isReclaimed"), 2);
    } else {
      EXPECT_EQ(g.store().getInt("Cups_2isReclaimed"), 1);
    }
  }
}

TEST(Achievements, PagesShowTheirThreeCupsAndAPageOutsideTheTenChangesNothing) {
  OlderGame g(true);
  auto shown = [&] {
    std::vector<int> out;
    for (int i = 0; i < game::cups::kCupCount; ++i)
      if (g.cups().kupalarDizisi[i]->activeSelf()) out.push_back(i + 1);
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
  g.store().setInt("currentCupsPage", 7);
  g.cups().sayfayaGoreAktifPasif();
  EXPECT_EQ(shown(), (std::vector<int>{19, 20, 21}));
  for (int page : {0, 11, -3}) {
    g.store().setInt("currentCupsPage", page);
    g.cups().cupsScreenUpdate();
    EXPECT_EQ(shown(), (std::vector<int>{19, 20, 21})) << page;
  }
  // The watchers of the later pages exist and earn their cups once started.
  g.store().setInt("currentCupsPage", 4);
  g.cups().cupsWork = false;
  g.cups().Cups4Baslat();
  g.play->engine().runFrame(false);
  EXPECT_EQ(g.store().getInt("Cups_12isCompleted"), 1);
  EXPECT_EQ(g.store().getInt("Cups_10isCompleted"), 0);
}

}  // namespace
