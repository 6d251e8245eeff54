// The cups screen as a person meets it, through the playtest: the first start's cup, the pages,
// touching a cup, the claim (once, whatever comes after it), Back, the watchers that earn cups
// while the menu runs, and the cups' texts in their boxes in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/label.h"
#include "engine/ui/text_raster.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"
#include "match/progress/achievements.h"
#include "match/progress/cup_motion.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::ok;
using scenes::test::pastFirstStart;
using scenes::test::press;
using scenes::test::pressable;

void run(playtest::Playtest& p, double seconds) { ok(p, {{"cmd", "run"}, {"seconds", seconds}}); }

eng::Store& store(playtest::Playtest& p) { return p.engine().store(); }

// Throws when the menu has no such object, since a reference cannot be null. It refers to an
// object of the running scene, so take it again after a load and do not keep it across one.
game::Achievements& cupsOf(playtest::Playtest& p) {
  eng::Object* host = p.engine().scene().find("Achievements");
  if (!host || !host->get<game::Achievements>()) throw std::runtime_error("no Achievements in the menu");
  return *host->get<game::Achievements>();
}

bool active(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

// Store keys carry the cup's number from 1, while the arrays in Achievements count from 0. The
// value is 1 once the cup is earned, else 0.
int completed(playtest::Playtest& p, int cup) {
  return store(p).getInt(fmt::format("Cups_{}isCompleted", cup));
}
// 0 until the cup is earned, 1 while its reward waits, 2 once it has been claimed.
int reclaimed(playtest::Playtest& p, int cup) {
  return store(p).getInt(fmt::format("Cups_{}isReclaimed", cup));
}

std::string labelText(const eng::Ref<eng::Object>& o) {
  const eng::Label* label = o ? o->get<eng::Label>() : nullptr;
  return label ? label->text() : "";
}

/// The cups on show, by number.
std::vector<int> shownCups(playtest::Playtest& p) {
  std::vector<int> out;
  const game::Achievements& a = cupsOf(p);
  for (int i = 0; i < game::cups::kCupCount; ++i)
    if (active(a.kupalarDizisi[i])) out.push_back(i + 1);
  return out;
}

/// A finger on cup `n` where the cups' window shows it: down, a frame, up.
void touchCup(playtest::Playtest& p, int n) {
  const game::Achievements& a = cupsOf(p);
  const eng::Object& cup = *a.kupalarDizisi[n - 1];
  const eng::Camera& camera = *a.uicam;
  const eng::FigureView* view = nullptr;
  for (const eng::FigureView* v : p.engine().scene().findComponents<eng::FigureView>())
    if (v->camera.get() == &camera) view = v;
  // An ASSERT in a helper leaves the helper, not the test that called it: the touch is skipped,
  // and the test goes on but is marked as failed.
  ASSERT_NE(view, nullptr) << "the cups' window is not on show";
  const eng::Ui& ui = p.engine().ui();
  const glm::vec4 r = view->canvasRect();
  // The canvas rectangle is left, bottom, right, top with y upwards, and pixels count downwards,
  // so the top left is (x, w) and the bottom right (z, y).
  const glm::vec2 topLeft = ui.toPixel({r.x, r.w}), size = ui.toPixel({r.z, r.y}) - topLeft;
  // The middle of the cup's collider, up its own z.
  const auto* collider = cup.get<eng::CylinderCollider>();
  // From the collider's own space to the world: scaled first, then turned, then moved. Another
  // order would miss the middle of a cup that is turned or scaled unevenly.
  const glm::vec3 middle = cup.position() + cup.rotation() * (collider->centre() * cup.lossyScale());
  // The camera draws into the view, so the pixel counts from the view's corner; adding topLeft
  // makes it a pixel of the window, which the touch command takes.
  const auto pixel = camera.worldToScreen(middle, size);
  ASSERT_TRUE(pixel.has_value());
  const glm::vec2 at = topLeft + *pixel;
  ok(p, {{"cmd", "touch"}, {"id", 0}, {"phase", "down"}, {"x", at.x}, {"y", at.y}});
  ok(p, {{"cmd", "run"}, {"frames", 1}});
  ok(p, {{"cmd", "touch"}, {"id", 0}, {"phase", "up"}, {"x", at.x}, {"y", at.y}});
  run(p, 1);
}

// A menu past its first start, with a playtest of its own, so that cups and gold from one test or
// loop step do not reach the next. The keys are written before the load so that the menu finds
// them as it starts.
struct Menu {
  playtest::Playtest play{playtest::Options{}};
  Menu() {
    pastFirstStart(play);
    for (const char* key : {"ageFirstSelected", "privacyPoliciyAccepted", "readyToPlayFull"})
      store(play).setInt(key, 1);
    ok(play, {{"cmd", "load"}, {"scene", 0}});
    run(play, 0.5);
  }
  void open() { press(play, {{"calls", "playerCupsMode"}}); }
};

TEST(CupsScreen, TheFirstStartGivesTheWelcomeCupAndPageOneShowsCupsOneToThreeUnclaimed) {
  Menu m;
  for (int cup = 1; cup <= game::cups::kCupCount; ++cup) {
    EXPECT_EQ(completed(m.play, cup), cup == 2 ? 1 : 0) << cup;
    EXPECT_EQ(reclaimed(m.play, cup), cup == 2 ? 1 : 0) << cup;
  }
  m.open();
  const game::Achievements& a = cupsOf(m.play);
  EXPECT_EQ(shownCups(m.play), (std::vector<int>{1, 2, 3}));
  // Cup 2 is earned but its slot is still locked: a slot unlocks with the claim, not with the
  // earning.
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(active(a.locked[k])) << k;
    EXPECT_FALSE(active(a.unlocked[k])) << k;
  }
  // Cup 2 wears its own colours and turns; the others are slate and pulse.
  for (int cup : {1, 2, 3}) {
    const eng::Object& model = *a.kupalarDizisi[cup - 1];
    const auto* look = model.getInChildren<eng::MeshRenderer>(true);
    // Index 30, after the thirty cups' own textures at 0 to 29, is the slate one shared by cups 1
    // and 3, which are not earned; cup 2 has its own at index 1.
    EXPECT_EQ(look->material.texture, a.textures[cup == 2 ? 1 : 30]) << cup;
    EXPECT_EQ(model.getInChildren<game::CupSpin>(true)->enabled(), cup == 2) << cup;
    EXPECT_EQ(model.getInChildren<game::CupPulse>(true)->enabled(), cup != 2) << cup;
  }
  EXPECT_EQ(labelText(a.cupsConter), "1 / 10");
  EXPECT_FALSE(active(a.prevbutton));
  EXPECT_TRUE(active(a.nextbutton));
}

TEST(CupsScreen, TheArrowsTurnTheTenPagesAndEveryMenuStartOpensOnPageOne) {
  Menu m;
  m.open();
  const game::Achievements& a = cupsOf(m.play);
  press(m.play, {{"calls", "nextPageMode"}});
  EXPECT_EQ(labelText(a.cupsConter), "2 / 10");
  EXPECT_EQ(shownCups(m.play), (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(active(a.prevbutton));
  EXPECT_TRUE(active(a.nextbutton));
  // Eight presses, from page 2 to 10. A page holds three cups, so page p shows 3p - 2 to 3p, here
  // 28 to 30.
  for (int page = 3; page <= 10; ++page) press(m.play, {{"calls", "nextPageMode"}});
  EXPECT_EQ(labelText(a.cupsConter), "10 / 10");
  EXPECT_EQ(shownCups(m.play), (std::vector<int>{28, 29, 30}));
  EXPECT_FALSE(pressable(m.play).contains("nextPageMode"));
  for (int page = 9; page >= 5; --page) press(m.play, {{"calls", "prevPageMode"}});
  EXPECT_EQ(labelText(a.cupsConter), "5 / 10");
  EXPECT_TRUE(pressable(m.play).contains("nextPageMode"));

  // Out to the menu's world and back: page 1 again.
  ok(m.play, {{"cmd", "load"}, {"scene", 0}});
  run(m.play, 0.5);
  // The page is kept in the store and was left at 5, so the start has to write 1 again.
  EXPECT_EQ(store(m.play).getInt("currentCupsPage"), 1);
  m.open();
  EXPECT_EQ(shownCups(m.play), (std::vector<int>{1, 2, 3}));
}

TEST(CupsScreen, ATouchedCupShowsWhatItAsksAndPaysByItsState) {
  Menu m;
  store(m.play).setInt("Cups_3isCompleted", 1);  // earned and claimed before
  store(m.play).setInt("Cups_3isReclaimed", 2);
  m.open();
  const game::Achievements& a = cupsOf(m.play);
  // claim and claimed tell which of the two claim objects shows, neither of them for a cup not
  // earned; rewards covers the gold and XP, which go away once they are paid.
  struct Case {
    int cup;
    bool claim, claimed, rewards, congratulated;
    glm::vec4 backdrop;
  };
  const Case cases[] = {
      {2, true, false, true, true, a.openBGColor},      // earned, its reward waiting
      {3, false, true, false, true, a.openBGColor},     // claimed
      {1, false, false, true, false, a.closedBGColor},  // not earned: what it would pay
  };
  for (const Case& c : cases) {
    touchCup(m.play, c.cup);
    SCOPED_TRACE(c.cup);
    EXPECT_EQ(store(m.play).getInt("cupsId"), c.cup);
    // cupsId counts from 1 and lastClickedCupId from 0: touching cup 3 stores 3 and 2.
    EXPECT_EQ(store(m.play).getInt("lastClickedCupId"), c.cup - 1);
    EXPECT_TRUE(active(a.cupsInformationUpdated));
    EXPECT_EQ(active(a.claimReward), c.claim);
    EXPECT_EQ(active(a.claimReward2), c.claimed);
    EXPECT_EQ(active(a.cupsGoldd), c.rewards);
    EXPECT_EQ(active(a.cupsXpp), c.rewards);
    // Checked for cup 3 too, where the gold is hidden: the text is filled in whatever the cup's
    // state.
    EXPECT_EQ(labelText(a.cupsGoldText), fmt::format("+{}", a.cupsGold[c.cup - 1]));
    EXPECT_EQ(labelText(a.cupsExplanationText).starts_with("Congratulations! \n "), c.congratulated);
    EXPECT_EQ(a.openClosedBgObj->get<eng::Sprite>()->colour, c.backdrop);
    // Only the enlarged cup stands, without the podium, and the arrows are away.
    EXPECT_EQ(shownCups(m.play), std::vector<int>{c.cup});
    EXPECT_FALSE(active(a.Podium_Big));
    EXPECT_FALSE(active(a.nextbutton));
    // Back puts the cup back first; the screen stays.
    ok(m.play, {{"cmd", "key"}, {"name", "Back"}});
    run(m.play, 1);
    EXPECT_FALSE(active(a.cupsInformationUpdated));
    EXPECT_EQ(shownCups(m.play), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(active(a.Podium_Big));
    EXPECT_TRUE(active(a.nextbutton));
    EXPECT_EQ(glm::round(a.kupalarDizisi[c.cup - 1]->localPosition() * 100.0f),
              glm::round(a.cupsStartPositions[c.cup - 1] * 100.0f));
  }
  // The next Back closes the screen.
  ok(m.play, {{"cmd", "key"}, {"name", "Back"}});
  run(m.play, 1);
  EXPECT_EQ(m.play.engine().scene().find("cupsPanelUpdated"), nullptr);
  EXPECT_FALSE(pressable(m.play).contains("nextPageMode"));
  EXPECT_TRUE(pressable(m.play).contains("playerCupsMode"));
}

/// After the claim: nothing more, a second press at once, the menu loaded again at once, the
/// app quitting at once. Each pays the reward exactly once.
enum class After { Nothing, SecondPress, Reload, Quit };

TEST(CupsScreen, AClaimPaysItsGoldAndXpOnceWhateverComesAtOnceAfterIt) {
  for (After after : {After::Nothing, After::SecondPress, After::Reload, After::Quit}) {
    SCOPED_TRACE(static_cast<int>(after));
    Menu m;
    m.open();
    const int gold = store(m.play).getInt("currentGold_");
    const float xp = store(m.play).getFloat("sonXpDegeri");
    touchCup(m.play, 2);
    game::Achievements& a = cupsOf(m.play);
    ASSERT_TRUE(pressable(m.play).contains("claimRewardClick"));
    // Sent as a bare command with no run after it, so what follows in the switch meets the claim
    // while its payment may still be under way.
    ok(m.play, {{"cmd", "press"}, {"calls", "claimRewardClick"}});
    switch (after) {
      case After::Nothing:
        break;
      case After::SecondPress:
        // Calls the method itself, past the check for pressable buttons, so the claim has to
        // refuse by its own state.
        a.claimRewardClick();  // as code would press the hidden button
        break;
      case After::Reload:
        ok(m.play, {{"cmd", "load"}, {"scene", 0}});
        break;
      case After::Quit:
        break;
    }
    // The app stops at once: what the claim owes is in the store as it goes.
    if (after == After::Quit)
      m.play.engine().saveNow();
    else
      run(m.play, 2);
    // Cup 2 pays 100 gold and 0.25 XP; a second payment would show as 200 and 0.5.
    EXPECT_EQ(store(m.play).getInt("currentGold_"), gold + 100);
    EXPECT_NEAR(store(m.play).getFloat("sonXpDegeri"), xp + 0.25f, 1e-4f);
    EXPECT_EQ(reclaimed(m.play, 2), 2);
    if (after == After::Nothing) {
      // The claim closed the enlarged cup; its slot shows the claim.
      EXPECT_FALSE(active(cupsOf(m.play).cupsInformationUpdated));
      EXPECT_TRUE(active(cupsOf(m.play).unlocked[1]));
      EXPECT_FALSE(active(cupsOf(m.play).locked[1]));
      touchCup(m.play, 2);
      EXPECT_FALSE(pressable(m.play).contains("claimRewardClick"));
    }
  }
}

struct Earning {
  const char* what;
  std::string key;
  int before, after;  // the value at the menu's start, and the one written while it runs
  int cup;
  bool earned;
};

TEST(CupWatchers, CupsAreEarnedWhileTheMenuRunsWhenTheirCountersGetThere) {
  // For cups 4 and 9 a step that falls short is tried too: cup 9 comes at ten jerseys or hats, so
  // 9 to 10 earns it and 8 to 9 does not. With three cups to a page, cup 10 opens page 4 and cup
  // 13 page 5, so both stay unearned.
  const Earning cases[] = {
      {"level 3", "sonLevelDegeri", 2, 3, 1, true},
      {"a second daily reward", "dailyRewardClaimedCount", 1, 2, 4, true},
      {"one daily reward only", "dailyRewardClaimedCount", 0, 1, 4, false},
      {"the first tank map", "tankMapBoughtCount", 0, 1, 5, true},
      {"a fifth jersey or hat", "customizeUniformBoughtCount", 4, 5, 6, true},
      {"level 7", "sonLevelDegeri", 6, 7, 7, true},
      {"the first combat map", "combatMapBoughtCount", 0, 1, 8, true},
      {"a tenth jersey or hat", "customizeUniformBoughtCount", 9, 10, 9, true},
      {"a ninth jersey or hat", "customizeUniformBoughtCount", 8, 9, 9, false},
      // Nothing starts the watchers of pages 4 to 10.
      {"level 20", "sonLevelDegeri", 19, 20, 13, false},
      {"150 soccer goals", "blueTeamTotalScore", 149, 150, 10, false},
  };
  for (const Earning& c : cases) {
    SCOPED_TRACE(c.what);
    Menu m;
    // The starting value has to be in the store before the load, so that the menu starts below the
    // goal and the step is made while its watchers run.
    store(m.play).setInt(c.key, c.before);
    ok(m.play, {{"cmd", "load"}, {"scene", 0}});
    run(m.play, 0.5);
    EXPECT_EQ(completed(m.play, c.cup), 0);
    store(m.play).setInt(c.key, c.after);
    run(m.play, 0.3);  // a quarter second and a frame
    EXPECT_EQ(completed(m.play, c.cup), c.earned ? 1 : 0);
    EXPECT_EQ(reclaimed(m.play, c.cup), c.earned ? 1 : 0);
  }
}

TEST(CupWatchers, TheAllRoundCupIsTestedOnceAtEachMenuStartAndAClaimedCupStaysClaimed) {
  Menu m;
  const std::vector<std::string> played{"tanksPlayedCount",      "combatPlayedCount",   "sumoPlayedCount",
                                        "runAwayPlayedCount",    "knockOutPlayedCount", "soccerPlayedCount",
                                        "stealMoneyPlayedCount", "chickenPlayedCount",  "runPlayedCount",
                                        "pushCarsPlayedCount",   "reflexPlayedCount",   "racingPlayedCount"};
  for (const std::string& key : played) store(m.play).setInt(key, 1);
  run(m.play, 1);
  EXPECT_EQ(completed(m.play, 3), 0) << "tested only when the menu starts";
  ok(m.play, {{"cmd", "load"}, {"scene", 0}});
  run(m.play, 0.2);
  EXPECT_EQ(completed(m.play, 3), 1);
  // A cup reported again (by a second host, say) keeps its claim.
  store(m.play).setInt("Cups_3isReclaimed", 2);
  // If this put the 2 back to 1, the reward could be claimed a second time.
  cupsOf(m.play).cupSucceed(3);
  EXPECT_EQ(reclaimed(m.play, 3), 2);
  // Just outside 1 to 30 on either side. The calls pass by returning; a number used unchecked as
  // an index would reach outside the arrays.
  cupsOf(m.play).cupSucceed(31);  // no such cup
  cupsOf(m.play).cupSucceed(0);
}

TEST(CupsScreen, EveryCupsTextFitsItsBoxInEveryLanguage) {
  Menu m;
  const game::Achievements& a = cupsOf(m.play);
  eng::Texts& texts = m.play.engine().texts();
  const eng::Ui& ui = m.play.engine().ui();
  // Copies the settings that decide a label's layout, so the measuring below works with the same
  // font, size, box, weight, outline and wrapping as the label.
  auto styleOf = [&](const eng::Ref<eng::Object>& o) {
    const eng::Label& l = *o->get<eng::Label>();
    eng::TextStyle s;
    s.family = ui.theme.fontFamily;
    s.size = l.fontSize;
    s.box = l.size;
    s.bold = l.bold;
    s.outline = l.outline;
    s.wrap = l.wrap;
    return s;
  };
  const eng::TextStyle title = styleOf(a.cupsExplanationHeaderText), text = styleOf(a.cupsExplanationText);
  eng::TextRasteriser raster;
  for (const std::string& language : texts.languages()) {
    texts.setLanguage(language);
    for (int i = 0; i < game::cups::kCupCount; ++i)
      for (const auto& [key, style, prefix] :
           {std::tuple{a.cupsExplanationHeader[i], title, std::string()},
            std::tuple{a.cupsExplanation[i], text, std::string("Congratulations! \n ")}}) {
        ASSERT_TRUE(texts.has(key)) << language << " " << key;
        eng::TextStyle s = style;
        s.language = language;
        // The explanation is measured with its congratulation in front, the longer of its two
        // forms, so the form without it needs no measuring of its own.
        const eng::TextPicture p = raster.measure(prefix + texts.get(key), s, 1);
        EXPECT_EQ(p.unknownGlyphs, 0) << language << " " << key;
        // A text may be shrunk to get into its box, but not below 70 % of the label's size: from
        // 40 down to 28, for example. Without this bound a text too small to read could still pass
        // the two size checks.
        EXPECT_GE(p.fontSize, s.size * 0.7f) << language << " " << key;
        EXPECT_LE(p.size.x, s.box.x + 1) << language << " " << key;
        EXPECT_LE(p.size.y, s.box.y + 1) << language << " " << key;
      }
  }
}

}  // namespace
