// Gold and XP in a match and in the menu: when the gold reaches the store, what flies and sounds,
// level-ups, the rematch bonus, the first start of the level bar, and gold owed when a scene ends.
#include <algorithm>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/keys.h"
#include "common/menu_host.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "match/gold_animation.h"
#include "match/level.h"
#include "playtest/playtest.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60 * 1.4f;  // game seconds a frame at the match speed
constexpr glm::vec3 kCounterAt{-600, 300, 0};

// The text starts empty, so any text found later was written by the code under test.
eng::Object& labelled(eng::Scene& scene, eng::Object* parent, const std::string& name) {
  eng::Object& o = scene.create(name, parent);
  o.add<eng::Label>("");
  return o;
}

// Builds one set of level bar parts. The suffix keeps the names apart, so a test can look up a
// single set by path. The references are returned in the member order of Level::Display: level,
// its shadow, XP, its shadow, then the bar.
Level::Display display(eng::Scene& scene, eng::Object& holder, const std::string& suffix) {
  eng::Object& bar = scene.create("levelFill" + suffix, &holder);
  bar.add<eng::Sprite>("white").fill = eng::FillMode::Horizontal;
  return {labelled(scene, &holder, "levelText" + suffix).ref(),
          labelled(scene, &holder, "levelTextShad" + suffix).ref(),
          labelled(scene, &holder, "levelXpAmounth" + suffix).ref(),
          labelled(scene, &holder, "levelXpAmounthShad" + suffix).ref(), bar.ref()};
}

/// A match screen with just the counters: "_Scene" with the controller and the level bar (set 0,
/// and a set 1 that a match must leave alone), the gold counter and both templates.
void buildRewardMatch(eng::Scene& scene) {
  eng::Object& host = scene.create(std::string(GameController::kObjectName));
  auto& match = host.add<GameController>();
  auto& level = host.add<Level>();
  eng::Object& ui = scene.create("UI Root");
  eng::Object& counter = scene.create("GoldCounter", &ui);
  counter.setLocalPosition(kCounterAt);
  eng::Object& coin = scene.create("goldCoin", &counter);
  coin.add<GoldAnimation>();
  labelled(scene, &counter, "goldLabel");
  match.rewards.goldTextObjects = {coin.ref()};
  eng::Object& bar = scene.create("levelbar_Top", &ui);
  bar.setLocalPosition({400, 300, 0});
  level.displays[0] = display(scene, bar, "");
  // Nothing in a match should write to this set, so its empty text and full bar can be checked
  // afterwards.
  level.displays[1] = display(scene, bar, "1");
  for (const char* name : {"coinPrefab1", "xpPrefab1"}) {
    eng::Object& o = scene.create(name, &ui);
    // The templates are invisible and stay in the scene. What flies are clones, which the tests
    // find by the template's name with "(Clone)" added.
    o.add<eng::Sprite>("circle").alpha = 0;
  }
  // Only the coin template is handed over by reference; the star template can be reached by name
  // alone.
  match.rewards.coinPrefab1 = scene.find("coinPrefab1")->ref();
}

/// The menu's level bar with its six sets; the menu's side records what it is asked.
struct MenuCalls {
  std::vector<int> gold;
  int levelUps = 0, bonuses = 0;
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a scene builder is a plain function
MenuCalls menuCalls;

class RecordingHost : public eng::Cloneable<RecordingHost>, public game::MenuHost {
 public:
  // Only notes the amount and stores nothing, so the menu test checks this list and not the gold
  // in the store.
  void goldVerExternal(int gold) override { menuCalls.gold.push_back(gold); }
  void levelUpSoundInstant() override { ++menuCalls.levelUps; }
  void levelBonusSoundInstant() override { ++menuCalls.bonuses; }
};

void buildMenu(eng::Scene& scene) {
  eng::Object& host = scene.create("Scene");
  host.add<RecordingHost>();
  auto& level = host.add<Level>();
  for (int i = 0; i < 6; ++i) level.displays[i] = display(scene, host, std::to_string(i));
  // The level bar reaches the recording host through this reference, which points to the very
  // object that carries both.
  level.menuController = host.ref();
}

class Rewards : public ::testing::Test {
 protected:
  // Builds a fresh playtest with cleared records. One test also calls it by hand to get a clean
  // start for each of its cases.
  void SetUp() override {
    menuCalls = {};
    playtest::Options o;
    o.scenes = {{"menu", buildMenu}, {"match", buildRewardMatch}, {"elsewhere", [](eng::Scene&) {}}};
    o.setUp = [](eng::Engine& e) {
      std::vector<std::pair<std::string, eng::Recipe>> clips;
      // Each clip is a single layer of 0.05 s under the name that the game plays, so the tests can
      // compare sounds by name.
      for (const char* name : {"bigWinGold", "bigWinGoldTriple", "levelBonus", "levelUp"})
        clips.push_back({name, {.layers = {{.length = 0.05f}}}});
      e.audio().setRecipes(std::move(clips));
    };
    play = std::make_unique<playtest::Playtest>(o);
  }
  /// Loads the match on the store as it is, and takes the sounds of the start.
  void startMatch() {
    scene().load("match");
    frame();
    // Taking the sounds empties the list, so a later check sees only what the test itself has set
    // off.
    sounds();
  }
  void frame() { play->engine().runFrame(false); }
  void runFor(double seconds) {
    // Half a frame is taken off so that rounding in the clock cannot make the run one frame
    // longer.
    const double end = scene().clock().gameTime + seconds - kFrame / 2;
    while (scene().clock().gameTime < end) frame();
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Store& store() { return play->engine().store(); }
  GameController& match() { return *gameControllerOf(scene()); }
  // Throws with the path when nothing is there, so a wrong name fails the test with a clear
  // message and not through a null pointer.
  eng::Object& at(const std::string& path) {
    eng::Object* o = scene().findPath(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  std::string text(const std::string& path) { return at(path).get<eng::Label>()->text(); }
  float bar(const std::string& path) { return at(path).get<eng::Sprite>()->fillAmount; }
  // A multiset ignores the order of the sounds but keeps repeats, which matters where the same
  // clip has to play twice.
  std::multiset<std::string> sounds() {
    const auto played = play->engine().audio().takePlayed();
    return {played.begin(), played.end()};
  }
  /// Runs `seconds`, counting every flying sprite made from a template of that name.
  int countFlying(const std::string& prefab, double seconds) {
    // By handle: a new sprite may take the memory of one already gone.
    std::vector<eng::Ref<eng::Object>> seen;
    // Looks on every frame, because sprites come and go during the run and a single look at the
    // end would miss those that have already landed.
    const double end = scene().clock().gameTime + seconds;
    while (scene().clock().gameTime < end) {
      frame();
      for (eng::Object* o : scene().findAll(prefab + "(Clone)"))
        if (std::none_of(seen.begin(), seen.end(), [o](const auto& r) { return r.get() == o; }))
          seen.push_back(o->ref());
    }
    return int(seen.size());
  }

  std::unique_ptr<playtest::Playtest> play;
};

TEST_F(Rewards, APayoutStoresItsGoldAQuarterSecondLaterAndTheCounterPops) {
  startMatch();
  store().set(keys::currentGold_, 40);
  // Lets the counter show 40 before the payout, as the loop below expects that text from its first
  // pass.
  frame();
  const double paidAt = scene().clock().gameTime;
  match().endGameGoldAndXp(25, 0.05f);
  double storedAt = -1;
  // The limit of one second keeps the loop from running forever if the gold never arrives;
  // storedAt then stays at -1 and the checks on it fail.
  while (storedAt < 0 && scene().clock().gameTime < paidAt + 1) {
    EXPECT_EQ(text("UI Root/GoldCounter/goldLabel"), "40");
    frame();
    if (store().get(keys::currentGold_) != 40) storedAt = scene().clock().gameTime;
  }
  EXPECT_EQ(store().get(keys::currentGold_), 65);
  EXPECT_GE(storedAt - paidAt, 0.25 - 1e-4);
  // The wait ends on the first frame past 0.25 s, so the gold may come up to 0.0233 s later than
  // that.
  EXPECT_LE(storedAt - paidAt, 0.25 + kFrame + 1e-4);
  frame();  // the counter follows on the next frame, popping
  EXPECT_EQ(text("UI Root/GoldCounter/goldLabel"), "65");
  // The pop more than doubles the label's size on the frame when the number changes, and it must
  // be back to exactly 1 within 0.3 s.
  EXPECT_GT(at("UI Root/GoldCounter/goldLabel").localScale().x, 2);
  runFor(0.3);
  EXPECT_FLOAT_EQ(at("UI Root/GoldCounter/goldLabel").localScale().x, 1);
  // Both streams play the big win once; the level bar its bonus.
  EXPECT_EQ(sounds(), (std::multiset<std::string>{"bigWinGold", "bigWinGold", "levelBonus"}));
}

TEST_F(Rewards, CoinsAndStarsFlyByTheEffectTypeAndAreGoneASecondAfterLanding) {
  struct Case {
    const char* what;
    std::function<void(GameController&)> pay;
    int gold, coins;
    std::multiset<std::string> sounds;
  };
  const std::vector<Case> cases{
      {"end of match",
       [](GameController& m) { m.endGameGoldAndXp(0, 0); },
       0,
       8,
       {"bigWinGold", "bigWinGold", "levelBonus"}},
      {"triple video", [](GameController& m) { m.watchVideo3xGainGold(); }, 50, 18, {"bigWinGoldTriple"}},
      {"effect 1", [](GameController& m) { m.GoldVer(7, {}, {}, 8, 1); }, 7, 8, {}},
      {"level bonus", [](GameController& m) { m.GoldVerExternal(200); }, 200, 8, {"bigWinGold"}},
  };
  for (const Case& c : cases) {
    // Every case starts from no gold, so the stored total at the end is that case's payout alone.
    store().set(keys::currentGold_, 0);
    startMatch();
    c.pay(match());
    // Each wait ends on the first frame past it.
    EXPECT_EQ(countFlying("coinPrefab1", 0.25 + (0.15 + kFrame) * c.coins + 0.1), c.coins) << c.what;
    // Long enough for the last coin to land and for the second after landing to pass, after which
    // no clone may be left.
    runFor(1.05);
    EXPECT_TRUE(scene().findAll("coinPrefab1(Clone)").empty()) << c.what;
    EXPECT_EQ(store().get(keys::currentGold_), c.gold) << c.what;
    EXPECT_EQ(sounds(), c.sounds) << c.what;
  }
  // The end of a match also flies eight stars to the level bar, under "UI Root".
  startMatch();
  match().endGameGoldAndXp(25, 0);
  // Past the first wait of 0.25 s, so at least one star is in the air and its parent can be
  // checked.
  runFor(0.45);
  const std::vector<eng::Object*> stars = scene().findAll("xpPrefab1(Clone)");
  ASSERT_FALSE(stars.empty());
  EXPECT_EQ(stars[0]->parent(), scene().find("UI Root"));
  // The count starts afresh here, so stars already flying are picked up on its first frame and the
  // total is still eight.
  EXPECT_EQ(countFlying("xpPrefab1", 1.5), 8);
}

TEST_F(Rewards, ALevelUpPaysTheOldLevelTimesAHundredAndAGiftAndShowsTheNewLevelLater) {
  // Marks the first start as done; otherwise the level bar would write its starting values over
  // the level and XP set here.
  store().set(keys::oneTimePrefForLevelSystem, 1);
  store().set(keys::sonLevelDegeri, 3);
  // 0.97 plus the 0.05 paid below makes 1.02, which is one level up with 0.02 carried over.
  store().set(keys::sonXpDegeri, 0.97f);
  store().set(keys::currentGiftCount, 4);
  startMatch();
  match().endGameGoldAndXp(25, 0.05f);
  // Checked with no frame in between: level, gift and XP are stored within the call, while the
  // gold and the display follow later.
  EXPECT_EQ(store().get(keys::sonLevelDegeri), 4);
  EXPECT_EQ(store().get(keys::currentGiftCount), 5);
  EXPECT_NEAR(store().get(keys::sonXpDegeri), 0.02f, 1e-5);
  runFor(0.3);
  EXPECT_EQ(text("UI Root/levelbar_Top/levelText"), "3") << "the new level shows once the bar has filled";
  // 25 from the match and 300 for leaving level 3, as the bonus uses the old level.
  EXPECT_EQ(store().get(keys::currentGold_), 25 + 300);
  runFor(0.25);
  EXPECT_EQ(text("UI Root/levelbar_Top/levelText"), "4");
  EXPECT_EQ(text("UI Root/levelbar_Top/levelXpAmounthShad"), "2/100");
  runFor(0.6);
  EXPECT_NEAR(bar("UI Root/levelbar_Top/levelFill"), 0.02f, 1e-4);
  // The total is unchanged after the bar has finished its second fill, so the bonus was paid once
  // and not again by the animation.
  EXPECT_EQ(store().get(keys::currentGold_), 325);
  EXPECT_EQ(sounds().count("levelUp"), 1u);
  // A match touches its own set only.
  EXPECT_EQ(text("UI Root/levelbar_Top/levelText1"), "");
  // 1 is the fill this bar was built with, so the match has not touched it.
  EXPECT_FLOAT_EQ(bar("UI Root/levelbar_Top/levelFill1"), 1);
}

TEST_F(Rewards, WithoutALevelUpTheBarFillsInOneSecondAndNoBonusIsPaid) {
  store().set(keys::oneTimePrefForLevelSystem, 1);
  store().set(keys::sonLevelDegeri, 2);
  store().set(keys::sonXpDegeri, 0.9f);
  startMatch();
  match().endGameGoldAndXp(25, 0.05f);
  // The text shows the new 95 at once, while the bar still has to fill.
  EXPECT_EQ(text("UI Root/levelbar_Top/levelXpAmounth"), "95/100");
  runFor(0.5);
  // Halfway through the second, the bar is halfway from 0.9 to 0.95.
  EXPECT_NEAR(bar("UI Root/levelbar_Top/levelFill"), 0.925f, 0.01f);
  runFor(0.6);
  EXPECT_NEAR(bar("UI Root/levelbar_Top/levelFill"), 0.95f, 1e-4);
  // Leaves plenty of time for a late bonus to arrive, so the unchanged level and gold below mean
  // that none was paid.
  runFor(2);
  EXPECT_EQ(store().get(keys::sonLevelDegeri), 2);
  EXPECT_EQ(store().get(keys::currentGold_), 25);
  EXPECT_EQ(sounds().count("levelUp"), 0u);
}

TEST_F(Rewards, GoldStillOnItsWayWhenTheSceneEndsIsStoredOnce) {
  for (const char* ending : {"load", "reload", "quit"}) {
    // A new playtest for each ending, so gold from the previous case cannot count towards this
    // one.
    SetUp();
    store().set(keys::currentGold_, 100);
    startMatch();
    match().endGameGoldAndXp(25, 0.05f);
    match().GoldVerExternal(200);
    // Stops well before the 0.25 s at which gold is stored, so both payouts are still owed; the
    // check on 100 below confirms it.
    runFor(0.1);
    ASSERT_EQ(store().get(keys::currentGold_), 100);
    const std::string how = ending;
    // No frame runs after the save, so the owed gold must be stored by the save itself.
    if (how == "quit") play->engine().saveNow();
    if (how == "load") scene().load("elsewhere");
    if (how == "reload") scene().reload();
    // Runs on in the new scene to show that the gold is not stored a second time: 100 + 25 + 200 =
    // 325 must still be the total.
    if (how != "quit") runFor(1);
    EXPECT_EQ(store().get(keys::currentGold_), 325) << ending;
  }
}

TEST_F(Rewards, AFinishedRematchVideoPaysItsBonusOnceAtTheNextStart) {
  store().set(keys::oneTimePrefForLevelSystem, 1);
  store().set(keys::sonLevelDegeri, 1);
  store().set(keys::sonXpDegeri, 0.97f);
  // Must be set before the load, because the bonus is paid while the match starts.
  store().set(keys::isItClaiming_RestartMode, 1);
  startMatch();
  // Cleared as soon as the bonus is paid, which is why the reload further down pays nothing.
  EXPECT_EQ(store().get(keys::isItClaiming_RestartMode), 0);
  EXPECT_EQ(store().get(keys::sonLevelDegeri), 2);
  // Paid before the level bar started, it still shows the old level until the bar has filled.
  EXPECT_EQ(text("UI Root/levelbar_Top/levelText"), "1");
  runFor(0.4);
  // 10 for the rematch and 100 for leaving level 1.
  EXPECT_EQ(store().get(keys::currentGold_), 10 + 100);
  runFor(0.2);
  EXPECT_EQ(text("UI Root/levelbar_Top/levelText"), "2");
  scene().reload();
  runFor(2);
  EXPECT_EQ(store().get(keys::currentGold_), 110);
  EXPECT_EQ(store().get(keys::sonLevelDegeri), 2);
  // The bonus took the XP from 0.97 to 1.02, leaving 0.02. A second payment at the reload would
  // have raised it.
  EXPECT_NEAR(store().get(keys::sonXpDegeri), 0.02f, 1e-5);
}

TEST_F(Rewards, TheFirstStartWritesLevelOneAQuarterOnAndLaterStartsShowTheStore) {
  startMatch();
  EXPECT_EQ(store().get(keys::sonLevelDegeri), 1);
  EXPECT_EQ(store().get(keys::currentGiftCount), 1);
  EXPECT_FLOAT_EQ(store().get(keys::sonXpDegeri), 0.25f);
  EXPECT_EQ(store().get(keys::oneTimePrefForLevelSystem), 1);
  EXPECT_EQ(text("UI Root/levelbar_Top/levelText"), "1");
  EXPECT_EQ(text("UI Root/levelbar_Top/levelXpAmounth"), "25/100");
  EXPECT_FLOAT_EQ(bar("UI Root/levelbar_Top/levelFill"), 0.25f);

  // The first start has set its mark in the store, so the next one must show these values and not
  // write level 1 again.
  store().set(keys::sonLevelDegeri, 7);
  store().set(keys::sonXpDegeri, 0.504f);
  startMatch();
  EXPECT_EQ(store().get(keys::sonLevelDegeri), 7);
  EXPECT_EQ(text("UI Root/levelbar_Top/levelTextShad"), "7");
  // The text shows whole numbers, so 0.504 reads as 50, while the bar keeps the exact fraction.
  EXPECT_EQ(text("UI Root/levelbar_Top/levelXpAmounth"), "50/100");
  EXPECT_FLOAT_EQ(bar("UI Root/levelbar_Top/levelFill"), 0.504f);
}

TEST_F(Rewards, InTheMenuALevelUpMovesAllSixSetsAndPaysThroughTheMenu) {
  // Scene 0 is the menu; its level bar is already there.
  store().set(keys::oneTimePrefForLevelSystem, 1);
  store().set(keys::sonLevelDegeri, 5);
  store().set(keys::sonXpDegeri, 0.95f);
  Level& level = *scene().find("Scene")->get<Level>();
  // 0.95 + 0.1 = 1.05, so level 5 becomes 6 with 0.05 left over, and the bonus is 5 times 100.
  level.xpHandler(0.1f);
  EXPECT_EQ(menuCalls.gold, std::vector<int>{500});
  EXPECT_EQ(menuCalls.levelUps, 1);
  EXPECT_EQ(menuCalls.bonuses, 1);
  // Gives the bar time to fill, change the level text and settle at the remainder before all six
  // sets are compared.
  runFor(1.2);
  for (int i = 0; i < 6; ++i) {
    const std::string set = std::to_string(i);
    EXPECT_EQ(text("Scene/levelText" + set), "6") << i;
    EXPECT_EQ(text("Scene/levelXpAmounth" + set), "5/100") << i;
    EXPECT_NEAR(bar("Scene/levelFill" + set), 0.05f, 1e-4) << i;
  }
}

}  // namespace
}  // namespace game
