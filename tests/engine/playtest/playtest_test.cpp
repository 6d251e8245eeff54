/*
 * Drives a Playtest with JSON commands, as an outside player would, and checks its answers and
 * their effect on a tiny scene. Commands go in as json through handle(), as text through
 * handleLine(), or as a stream of lines through serve(). The scene writes what happened to it into
 * the store, so tests act with one command and read the result with "get". Results of ads and
 * purchases arrive on a later frame, which is why "run" stands between a press and its check.
 * Tests using the fixture get a new Playtest each, already at frame 1.
 */
#include "playtest/playtest.h"

#include <csignal>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/platform/temp_folder.h"

#include "engine/platform/commerce.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/playtest/tiny_scene.h"

namespace eng::testing {
namespace {

using nlohmann::json;

// Returns the answer unchecked, for commands that are expected to be refused.
json ask(playtest::Playtest& p, const json& command) { return p.handle(command); }

// A missing "ok" counts as a failure. EXPECT lets the test go on, and the command and answer are
// both printed, so a refusal can be read from the log. An ASSERT could not stand here, as it needs
// a function that returns void.
json okAnswer(playtest::Playtest& p, const json& command) {
  json answer = p.handle(command);
  EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
  return answer;
}

// Returns the first match, or null. The pointer leads into the list, so the list must outlive it:
// calls on a temporary answer may use the result only within the same expression. An entry without
// the member reads as "", and a member that is there must be a string, or json throws.
const json* findEntry(const json& list, const char* member, const std::string& value) {
  for (const json& entry : list)
    if (entry.value(member, "") == value) return &entry;
  return nullptr;
}

/// The answers that serve() wrote, one a line.
std::vector<json> answersIn(const std::string& written) {
  std::istringstream lines(written);
  std::vector<json> answers;
  // parse() throws on anything that is not JSON, so a stray line of log output among the answers
  // fails the test too.
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

class PlaytestTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so frame counts, store keys and service modes
  // do not carry over from one to the next.
  playtest::Playtest play{tinyOptions()};
  // An absent key comes back as null, and the json is returned by value because the answer it sits
  // in is a temporary.
  json get(const std::string& key) { return okAnswer(play, {{"cmd", "get"}, {"key", key}})["value"]; }
};

TEST_F(PlaytestTest, StartsInSceneZeroRunsFramesAndLoads) {
  json state = okAnswer(play, {{"cmd", "state"}});
  EXPECT_EQ(state["scene"], "tiny");
  EXPECT_EQ(state["index"], 0);
  // The scene has already run its first frame by the time the first command is handled; later
  // frame counts start from 1, not 0.
  EXPECT_EQ(state["frame"], 1);
  EXPECT_EQ(state["time_scale"], 1.0);
  EXPECT_GT(state["objects"].get<int>(), 20);
  EXPECT_EQ(state["quit"], false);

  EXPECT_EQ(okAnswer(play, {{"cmd", "run"}, {"frames", 30}})["frame"], 31);
  // Seconds turn into frames at 60 a second: 0.5 s is 30 frames, so 31 + 30 = 61.
  EXPECT_EQ(okAnswer(play, {{"cmd", "run"}, {"seconds", 0.5}})["frame"], 61);

  state = okAnswer(play, {{"cmd", "load"}, {"scene", "other"}});
  EXPECT_EQ(state["scene"], "other");
  EXPECT_EQ(state["index"], 1);
  EXPECT_EQ(state["objects"], 1);
  // "scene" takes a name or an index; an unknown name and an index past the end are both refused
  // below.
  EXPECT_EQ(okAnswer(play, {{"cmd", "load"}, {"scene", 0}})["scene"], "tiny");
  EXPECT_FALSE(ask(play, {{"cmd", "load"}, {"scene", "nowhere"}})["ok"]);
  EXPECT_FALSE(ask(play, {{"cmd", "load"}, {"scene", 7}})["ok"]);
  // load writes no key; only the start flag hands a scene over through gameType.
  EXPECT_EQ(get("gameType"), nullptr);

  okAnswer(play, {{"cmd", "press"}, {"calls", "quitGame"}});
  // A quit asked for by the game is reported in the state, and the commands go on being answered.
  EXPECT_EQ(okAnswer(play, {{"cmd", "state"}})["quit"], true);
}

TEST(PlaytestStart, SceneFlagWritesGameTypeAndUnknownScenesAreRefused) {
  playtest::Options options = tinyOptions();
  options.scene = "other";
  playtest::Playtest play(options);
  EXPECT_EQ(okAnswer(play, {{"cmd", "state"}})["scene"], "other");
  // The start scene's name also lands in the store, unlike the "load" command, which leaves that
  // key alone.
  EXPECT_EQ(okAnswer(play, {{"cmd", "get"}, {"key", "gameType"}})["value"], "other");

  options.scene = "nowhere";
  // The braces matter: with parentheses the statement would declare a variable called options
  // instead of building a Playtest from the options.
  EXPECT_THROW(playtest::Playtest{options}, EngineError);
}

TEST_F(PlaytestTest, StoreValuesKeepTheirJsonType) {
  okAnswer(play, {{"cmd", "set"}, {"key", "i"}, {"value", 3}});
  okAnswer(play, {{"cmd", "set"}, {"key", "f"}, {"value", 0.1}});
  okAnswer(play, {{"cmd", "set"}, {"key", "s"}, {"value", "Привет"}});
  okAnswer(play, {{"cmd", "set"}, {"key", "l"}, {"value", {1, 2.5}}});
  EXPECT_EQ(get("i"), 3);
  // json compares 3 and 3.0 as equal, so the line above would pass for a float as well; the
  // integer type needs its own check.
  EXPECT_TRUE(get("i").is_number_integer());
  // The nearest float to 0.1 is about 0.10000000149 as a double. The answer must be the short 0.1,
  // or this exact comparison fails.
  EXPECT_EQ(get("f"), 0.1);  // at float precision, written as a person would
  EXPECT_EQ(get("s"), "Привет");
  EXPECT_EQ(get("l"), json::array({1.0, 2.5}));
  EXPECT_EQ(get("absent"), nullptr);
  // The value here is a JSON object, which no type of the store can hold.
  EXPECT_FALSE(ask(play, {{"cmd", "set"}, {"key", "x"}, {"value", {{"a", 1}}}})["ok"]);

  const json values = okAnswer(play, {{"cmd", "keys"}})["values"];
  EXPECT_EQ(values["i"], 3);
  EXPECT_EQ(values["s"], "Привет");
  // The scene writes this key itself, so the listing covers the game's keys and not just those set
  // by command.
  EXPECT_TRUE(values.contains("randomSum"));
}

TEST_F(PlaytestTest, ButtonsListWhatAFingerCouldHitAndPressHitsIt) {
  const json buttons = okAnswer(play, {{"cmd", "buttons"}})["buttons"];
  const json* go = findEntry(buttons, "name", "Go");
  ASSERT_NE(go, nullptr) << buttons.dump();
  // "calls" is a list, so it is compared with an array even for a single call.
  EXPECT_EQ((*go)["calls"], json::array({"goNext"}));
  EXPECT_EQ((*go)["label"], "Go!");
  EXPECT_EQ((*go)["path"], "Hud/Go");
  // Canvas (-400, 150) on a 1280 x 720 screen, from the top left.
  EXPECT_NEAR((*go)["x"].get<double>(), 240, 40);
  // The canvas counts up from the centre and the screen counts down from the top: x = 640 - 400 =
  // 240, y = 360 - 150 = 210. The 40 either way leaves room for a reported point that is not the
  // button's exact middle.
  EXPECT_NEAR((*go)["y"].get<double>(), 210, 40);
  EXPECT_NE(findEntry(buttons, "name", "Item0"), nullptr);
  EXPECT_EQ(findEntry(buttons, "name", "Item19"), nullptr);  // scrolled out of the list's view
  // The argument is text even where it looks like a number, and a press by argument passes it as
  // text too.
  EXPECT_EQ((*findEntry(buttons, "name", "Item0"))["argument"], "0");

  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  EXPECT_EQ(get("goCount"), 1);
  const json state = okAnswer(play, {{"cmd", "state"}});
  ASSERT_EQ(state["warnings"].size(), 1u);
  // The press on Go caused this one warning; it must name the missing thing, so that a player can
  // tell what went wrong.
  EXPECT_NE(state["warnings"][0].get<std::string>().find("NoSuchThing"), std::string::npos);
  EXPECT_TRUE(okAnswer(play, {{"cmd", "state"}})["warnings"].empty());  // each warning is told once

  // The list is dragged to the item first, as a finger would.
  okAnswer(play, {{"cmd", "press"}, {"calls", "pickItem"}, {"argument", "17"}});
  EXPECT_EQ(get("picked"), 17);
  // A button can also be picked by a path instead of by the call it makes.
  okAnswer(play, {{"cmd", "press"}, {"name", "List/Item2"}});
  EXPECT_EQ(get("picked"), 2);

  // A press that matches no button and a press that names none are both errors, not presses that
  // quietly do nothing.
  EXPECT_FALSE(ask(play, {{"cmd", "press"}, {"calls", "noSuchCall"}})["ok"]);
  EXPECT_FALSE(ask(play, {{"cmd", "press"}})["ok"]);

  // A pop-up list opens with one press; its rows are listed by item and pressed by item.
  okAnswer(play, {{"cmd", "press"}, {"calls", "pickColour"}});
  const json rows = okAnswer(play, {{"cmd", "buttons"}})["buttons"];
  const json* green = findEntry(rows, "label", "Green");
  ASSERT_NE(green, nullptr) << rows.dump();
  EXPECT_EQ((*green)["item"], 2);
  // The row is reached through the list's name plus its item number, the same number the listing
  // gave for "Green".
  okAnswer(play, {{"cmd", "press"}, {"name", "Colours"}, {"item", 2}});
  EXPECT_EQ(get("colour"), 2);

  // down and up as two commands: the click happens on the up.
  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}, {"phase", "down"}});
  EXPECT_EQ(get("goCount"), 1);
  // The "up" names no button: it lifts the finger that the "down" left on Go. The count goes from
  // 1 to 2 here and not before.
  okAnswer(play, {{"cmd", "press"}, {"phase", "up"}});
  EXPECT_EQ(get("goCount"), 2);
}

TEST_F(PlaytestTest, EventsAndTheStandInServices) {
  // The tiny scene stores a result as its enum's value + 1, so that 0 means "none yet".
  const int finished = int(AdResult::Finished) + 1, skipped = int(AdResult::Skipped) + 1;
  const int failed = int(AdResult::Failed) + 1;
  const int bought = int(PurchaseResult::Ok) + 1, refused = int(PurchaseResult::Failed) + 1;
  const int cancelled = int(PurchaseResult::Cancelled) + 1;

  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  EXPECT_EQ(get("adResult"), nullptr);  // never inside the call, nor in the same frame
  // One press of Go leaves a trace in four lists: a sound, a vibration, an ad and a link. Nothing
  // is played or opened for the test to watch, so these lists are the evidence.
  json events = okAnswer(play, {{"cmd", "events"}});
  EXPECT_EQ(events["sounds"], json::array({"click"}));
  EXPECT_EQ(events["vibrations"], json::array({0.25}));
  EXPECT_EQ(events["ads"], json::array({"afterGo"}));
  EXPECT_EQ(events["links"], json::array({"https://example.org/help"}));
  okAnswer(play, {{"cmd", "run"}, {"frames", 1}});
  EXPECT_EQ(get("adResult"), finished);  // a frame later
  events = okAnswer(play, {{"cmd", "events"}});
  // Reading the events empties them, so a second read holds only what happened since the first.
  EXPECT_TRUE(events["sounds"].empty() && events["ads"].empty());

  // The modes hold for later requests until changed, so one command covers both presses below.
  okAnswer(play, {{"cmd", "services"}, {"ad", "skipped"}, {"purchase", "failed"}});
  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  okAnswer(play, {{"cmd", "press"}, {"calls", "buyCoins"}});
  okAnswer(play, {{"cmd", "run"}, {"frames", 1}});
  EXPECT_EQ(get("adResult"), skipped);
  EXPECT_EQ(get("buyResult"), refused);
  // A skipped ad still counts as shown, unlike the unready one further down.
  EXPECT_EQ(okAnswer(play, {{"cmd", "events"}})["ads"], json::array({"afterGo"}));
  // Just "ad" is given; a services command may set one mode without naming the other.
  okAnswer(play, {{"cmd", "services"}, {"ad", "unready"}});
  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  okAnswer(play, {{"cmd", "run"}, {"frames", 1}});
  EXPECT_EQ(get("adResult"), failed);
  EXPECT_TRUE(okAnswer(play, {{"cmd", "events"}})["ads"].empty());  // an ad that was not ready was not shown

  // A bad word changes neither mode.
  EXPECT_FALSE(ask(play, {{"cmd", "services"}, {"ad", "manual"}, {"purchase", "free"}})["ok"]);
  okAnswer(play, {{"cmd", "services"}, {"ad", "finished"}});
  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  okAnswer(play, {{"cmd", "run"}, {"frames", 1}});
  EXPECT_EQ(get("adResult"), finished);

  // Manual: the cards a person sees, with their own buttons.
  okAnswer(play, {{"cmd", "services"}, {"ad", "manual"}, {"purchase", "manual"}});
  // The key still holds "finished" from the step above. Setting it back to 0, "none yet", ensures
  // that a later value comes from this ad.
  okAnswer(play, {{"cmd", "set"}, {"key", "adResult"}, {"value", 0}});
  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  json buttons = okAnswer(play, {{"cmd", "buttons"}})["buttons"];
  // The card is made of ordinary buttons, so the same listing and press commands work on it as on
  // the scene.
  ASSERT_NE(findEntry(buttons, "name", "Skip"), nullptr) << buttons.dump();
  EXPECT_EQ(findEntry(buttons, "name", "Go"), nullptr);  // the card covers the scene
  okAnswer(play, {{"cmd", "press"}, {"calls", "skipAd"}});
  okAnswer(play, {{"cmd", "run"}, {"frames", 2}});
  EXPECT_EQ(get("adResult"), skipped);

  okAnswer(play, {{"cmd", "set"}, {"key", "adResult"}, {"value", 0}});
  okAnswer(play, {{"cmd", "press"}, {"calls", "goNext"}});
  okAnswer(play, {{"cmd", "run"}, {"seconds", 4}});
  // The ad is watched in two steps. After 4 seconds there is no result and the card shows "1"; 1.5
  // seconds more, 5.5 in all, carries the countdown past its end.
  EXPECT_EQ(get("adResult"), 0);  // still counting down
  EXPECT_NE(findEntry(okAnswer(play, {{"cmd", "labels"}})["labels"], "text", "1"), nullptr);
  okAnswer(play, {{"cmd", "run"}, {"seconds", 1.5}});
  EXPECT_EQ(get("adResult"), finished);  // watched to the end

  okAnswer(play, {{"cmd", "press"}, {"calls", "buyCoins"}});
  const json labels = okAnswer(play, {{"cmd", "labels"}})["labels"];
  // The card must say that no money changes hands, so its exact words are checked.
  EXPECT_NE(findEntry(labels, "text", "Test store: nothing is charged"), nullptr) << labels.dump();
  okAnswer(play, {{"cmd", "press"}, {"calls", "confirmPurchase"}});
  okAnswer(play, {{"cmd", "run"}, {"frames", 2}});
  EXPECT_EQ(get("buyResult"), bought);
  okAnswer(play, {{"cmd", "press"}, {"calls", "buyCoins"}});
  // The second purchase starts while the key still holds "bought", so "cancelled" can only come
  // from this card.
  okAnswer(play, {{"cmd", "press"}, {"calls", "cancelPurchase"}});
  okAnswer(play, {{"cmd", "run"}, {"frames", 2}});
  EXPECT_EQ(get("buyResult"), cancelled);
  // With the cards gone, the scene's own buttons can be reached again.
  EXPECT_NE(findEntry(okAnswer(play, {{"cmd", "buttons"}})["buttons"], "name", "Go"), nullptr);
}

TEST_F(PlaytestTest, FingersSticksKeysAndText) {
  // A stick is chosen by the colour of its side, in capitals or not. Each axis runs from -1 to 1,
  // and the game's reading may differ by 0.02 from what was asked.
  okAnswer(play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", -0.5}});
  EXPECT_NEAR(get("stickX").get<double>(), 1, 0.02);
  EXPECT_NEAR(get("stickY").get<double>(), -0.5, 0.02);
  okAnswer(play, {{"cmd", "run"}, {"frames", 10}});
  EXPECT_EQ(get("stickHeld"), 1);  // held until changed
  okAnswer(play, {{"cmd", "stick"}, {"colour", "blue"}, {"x", 0}, {"y", 1}});
  EXPECT_NEAR(get("stickY").get<double>(), 1, 0.02);
  okAnswer(play, {{"cmd", "stick"}, {"colour", "Blue"}});
  // Leaving out x and y lets go of the stick, which is not the same as holding it at its centre.
  EXPECT_EQ(get("stickHeld"), 0);
  EXPECT_FALSE(ask(play, {{"cmd", "stick"}, {"colour", "Red"}, {"x", 1}, {"y", 0}})["ok"]);  // none on Red
  // Three refusals with different causes: a known colour without a stick in this scene, an unknown
  // colour, and an x beyond 1.
  EXPECT_FALSE(ask(play, {{"cmd", "stick"}, {"colour", "Purple"}, {"x", 1}, {"y", 0}})["ok"]);
  EXPECT_FALSE(ask(play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 2}, {"y", 0}})["ok"]);

  const json buttons = okAnswer(play, {{"cmd", "buttons"}})["buttons"];
  const json* go = findEntry(buttons, "name", "Go");
  ASSERT_NE(go, nullptr);
  // The listing's coordinates go straight into the touch: both count in the same screen units, so
  // a listed point can be used as it is.
  okAnswer(play, {{"cmd", "touch"}, {"id", 0}, {"phase", "down"}, {"x", (*go)["x"]}, {"y", (*go)["y"]}});
  okAnswer(play, {{"cmd", "touch"}, {"id", 0}, {"phase", "up"}, {"x", (*go)["x"]}, {"y", (*go)["y"]}});
  EXPECT_EQ(get("goCount"), 1);
  // Only known phases are accepted; a bad word is an error and does not count as a touch.
  EXPECT_FALSE(ask(play, {{"cmd", "touch"}, {"id", 0}, {"phase", "hover"}, {"x", 1}, {"y", 1}})["ok"]);

  okAnswer(play, {{"cmd", "key"}, {"name", "Back"}});
  EXPECT_EQ(get("backs"), 1);
  EXPECT_FALSE(ask(play, {{"cmd", "key"}, {"name", "G"}})["ok"]);  // no --dev-keys
  // The clusters' keys work as a keyboard's: Space is the button of Blue's controls, here Go.
  okAnswer(play, {{"cmd", "key"}, {"name", "Space"}});
  EXPECT_EQ(get("goCount"), 2);
  okAnswer(play, {{"cmd", "key"}, {"name", "Right Shift"}});  // Red's: nothing here is Red's
  EXPECT_EQ(get("goCount"), 2);

  // Text goes to the field that has the focus, so the press on "Name" below must come before
  // typing.
  EXPECT_FALSE(ask(play, {{"cmd", "type"}, {"text", "Ada"}})["ok"]);  // nothing has the focus
  okAnswer(play, {{"cmd", "press"}, {"name", "Name"}});
  okAnswer(play, {{"cmd", "type"}, {"text", "Ada"}});
  EXPECT_EQ(get("name"), "Ada");
  // Backspace reaches the focused field as a key, not as text, and takes off the last letter:
  // "Ada" becomes "Ad".
  okAnswer(play, {{"cmd", "key"}, {"name", "Backspace"}});
  EXPECT_EQ(get("name"), "Ad");
}

TEST_F(PlaytestTest, TheDieIsFixedToAFaceOrFreed) {
  // A face is a whole number from 1 to 6. The number 2.5 and the text "6" are refused, not rounded
  // or converted.
  for (const json& value : {json(0), json(7), json(2.5), json("6")})
    EXPECT_FALSE(ask(play, {{"cmd", "die"}, {"value", value}})["ok"]) << value;
  okAnswer(play, {{"cmd", "die"}, {"value", 6}});
  // Without a value the die is free again. This checks that both forms are accepted, not what is
  // rolled.
  okAnswer(play, {{"cmd", "die"}});
}

TEST(PlaytestDevKeys, KeysReachTheGameByName) {
  playtest::Options options = tinyOptions();
  // The same key is refused without this option, as the test of fingers and keys shows.
  options.devKeys = true;
  playtest::Playtest play(options);
  okAnswer(play, {{"cmd", "key"}, {"name", "G"}});
  EXPECT_EQ(okAnswer(play, {{"cmd", "get"}, {"key", "gPresses"}})["value"], 1);
}

TEST_F(PlaytestTest, LabelsAndObjects) {
  const json labels = okAnswer(play, {{"cmd", "labels"}})["labels"];
  const json* title = findEntry(labels, "text", "Tiny");
  ASSERT_NE(title, nullptr) << labels.dump();
  EXPECT_EQ((*title)["path"], "Hud/Title");
  EXPECT_NEAR((*title)["x"].get<double>(), 640, 1);
  // The text sits 300 above the screen's middle: 360 - 300 = 60 from the top.
  EXPECT_NEAR((*title)["y"].get<double>(), 60, 1);
  EXPECT_EQ(findEntry(labels, "text", "Item 19"), nullptr);  // cut away by its list

  json lid = okAnswer(play, {{"cmd", "object"}, {"name", "Lid"}});
  EXPECT_EQ(lid["path"], "Crate/Lid");  // the active one wins over the inactive root
  EXPECT_EQ(lid["active"], true);
  EXPECT_EQ(lid["position"], json::array({0.0, 1.0, 0.0}));
  // null rather than three zeros, so that "has no velocity" cannot be mistaken for "stands still".
  EXPECT_EQ(lid["velocity"], nullptr);
  EXPECT_EQ(okAnswer(play, {{"cmd", "object"}, {"name", "Crate/Lid"}})["path"], "Crate/Lid");
  // A path goes from parent to child; the reversed one finds nothing, even though both names
  // exist.
  EXPECT_FALSE(ask(play, {{"cmd", "object"}, {"name", "Lid/Crate"}})["ok"]);

  const json crate = okAnswer(play, {{"cmd", "object"}, {"name", "Crate"}});
  EXPECT_EQ(crate["children"], json::array({"Lid"}));
  ASSERT_TRUE(crate["screen"].is_array()) << crate.dump();
  // The crate is straight ahead of the camera, so it lands on the middle of the 1280 x 720 screen,
  // within one unit.
  EXPECT_NEAR(crate["screen"][0].get<double>(), 640, 1);
  EXPECT_NEAR(crate["screen"][1].get<double>(), 360, 1);

  okAnswer(play, {{"cmd", "place"}, {"name", "Crate"}, {"position", {0, 0, -20}}});
  const json moved = okAnswer(play, {{"cmd", "object"}, {"name", "Crate"}});
  EXPECT_EQ(moved["position"], json::array({0.0, 0.0, -20.0}));
  EXPECT_EQ(moved["screen"], nullptr);  // behind the camera
  // Moving the crate carries its lid along: the lid's place relative to its parent stays (0, 1,
  // 0).
  EXPECT_EQ(okAnswer(play, {{"cmd", "object"}, {"name", "Lid"}})["local_position"],
            json::array({0.0, 1.0, 0.0}));
  // A position needs all three numbers; two are refused instead of filling in a zero.
  EXPECT_FALSE(ask(play, {{"cmd", "place"}, {"name", "Crate"}, {"position", {1, 2}}})["ok"]);
}

TEST_F(PlaytestTest, AnObjectOnAPanelsStageIsSeenInItsViewAndPickedByIndex) {
  okAnswer(play, {{"cmd", "load"}, {"scene", "stage"}});
  // The lambda returns the json by value, since the answer it is taken from is gone once the call
  // ends.
  auto screenOf = [&](const char* name, int index) {
    return okAnswer(play, {{"cmd", "object"}, {"name", name}, {"index", index}})["screen"];
  };
  // The view's centre is 300 right of and 100 above the screen's.
  const json first = screenOf("Cup", 0);
  ASSERT_TRUE(first.is_array()) << first.dump();
  EXPECT_NEAR(first[0].get<double>(), 940, 1);
  // From the screen's middle at (640, 360): x = 640 + 300 = 940 and y = 360 - 100 = 260. The main
  // camera's projection would not give this; it has to go through the view's own.
  EXPECT_NEAR(first[1].get<double>(), 260, 1);
  // The active ones come first: index 1 is the cup further right, 2 the one put away.
  const json second = screenOf("Cup", 1);
  ASSERT_TRUE(second.is_array()) << second.dump();
  EXPECT_GT(second[0].get<double>(), 960);
  // The bounds put the second cup more than 20 and less than 200 to the right of the view's centre
  // at 940.
  EXPECT_LT(second[0].get<double>(), 1140) << "inside the view";
  EXPECT_EQ(okAnswer(play, {{"cmd", "object"}, {"name", "Cup"}, {"index", 2}})["active"], false);
  // Leaving out the index means index 0.
  EXPECT_EQ(okAnswer(play, {{"cmd", "object"}, {"name", "Cup"}})["position"],
            okAnswer(play, {{"cmd", "object"}, {"name", "Cup"}, {"index", 0}})["position"]);
  // The world's own objects still go through the main camera.
  const json ball = screenOf("Ball", 0);
  ASSERT_TRUE(ball.is_array());
  EXPECT_NEAR(ball[0].get<double>(), 640, 1);

  // Three cups give the indexes 0 to 2, so 3 is one past the end. Negative, fractional and text
  // indexes are refused too.
  for (const json& bad : {json(3), json(-1), json(0.5), json("1")})
    EXPECT_FALSE(ask(play, {{"cmd", "object"}, {"name", "Cup"}, {"index", bad}})["ok"]) << bad.dump();
  // With the panel shut, nothing shows the stage.
  play.engine().scene().find("StageView")->setActive(false);
  // The cup is still found and the command still succeeds; only its place on the screen becomes
  // null.
  EXPECT_EQ(screenOf("Cup", 0), nullptr);
}

TEST_F(PlaytestTest, ABadLineGetsAnErrorAndTheNextLineWorks) {
  // Each line fails for its own reason: text that is not JSON, JSON that is not an object, an
  // unknown command, a missing key, a negative frame count, a run without a length, and no command
  // at all.
  for (const char* line : {"not json", "[1, 2]", R"({"cmd":"fly"})", R"({"cmd":"get"})",
                           R"({"cmd":"run","frames":-1})", R"({"cmd":"run"})", R"({"nocmd":1})"}) {
    // The answer is parsed back from text, so even an error must be valid JSON.
    const json answer = json::parse(play.handleLine(line));
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << line;
  }
  const json state = json::parse(play.handleLine(R"({"cmd":"state"})"));
  EXPECT_EQ(state["ok"], true);
  EXPECT_EQ(state["frame"], 1);  // the bad lines ran nothing
}

/// A session that touches everything that could differ between runs.
std::vector<json> script(bool shots) {
  // The end of the list is relied on by position: "keys" must stay second to last and "state"
  // last, because the determinism test reads the random sum and the final answer there.
  const std::vector<json> commands{
      {{"cmd", "run"}, {"frames", 20}},
      {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0.3}, {"y", 0.7}},
      {{"cmd", "press"}, {"calls", "goNext"}},
      {{"cmd", "press"}, {"calls", "pickItem"}, {"argument", "12"}},
      {{"cmd", "run"}, {"seconds", 1.5}},
      {{"cmd", "buttons"}},
      {{"cmd", "labels"}},
      {{"cmd", "object"}, {"name", "Crate"}},
      {{"cmd", "events"}},
      {{"cmd", "keys"}},
      {{"cmd", "state"}},
  };
  std::vector<json> answers;
  playtest::Playtest play(tinyOptions());
  const test::TempFolder folder;  // several checkouts may run their tests at once
  const auto file = folder / "playtest_determinism.png";
  for (const json& c : commands) {
    // A shot is taken before each command, so a drawing that moved time on or drew from the random
    // source would change the answers after it. The shots' own answers are left out, which keeps
    // the lists the same length.
    if (shots) {
      const json shot = play.handle({{"cmd", "shot"}, {"file", file.string()}});
      EXPECT_TRUE(shot.value("ok", false)) << shot.dump();
    }
    answers.push_back(play.handle(c));
  }
  return answers;
}

TEST(PlaytestDeterminism, SameCommandsGiveSameAnswersWithOrWithoutShots) {
  const std::vector<json> first = script(false);
  const std::vector<json> again = script(false);
  const std::vector<json> withShots = script(true);
  ASSERT_EQ(first.size(), again.size());
  // Answers are compared one by one, so a failure's index tells which command first went
  // different.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], again[i]) << i;
    EXPECT_EQ(first[i], withShots[i]) << i;
  }
  // The game's random source was drawn from every frame, so equal sums mean equal draws.
  EXPECT_TRUE(first.back()["ok"]);
  // Guards against an empty proof: a sum that stayed near zero would be equal in all three runs
  // without showing that the random source was used.
  EXPECT_GT(first[first.size() - 2]["values"]["randomSum"].get<double>(), 10);
}

TEST(PlaytestServe, AnswersEachLineAndSavesAtTheEnd) {
  const test::TempFolder folder;
  const auto file = folder / "playtest_serve_test.db";
  {
    playtest::Options options = tinyOptions();
    options.store = file;
    playtest::Playtest play(options);
    // Four lines go in: a command, a blank one, one that is not JSON, and another command.
    std::istringstream in("{\"cmd\":\"set\",\"key\":\"kept\",\"value\":7}\n\nbroken\n{\"cmd\":\"state\"}\n");
    std::ostringstream out;
    // A bad line does not count against the session: the end of the input gives 0 all the same.
    EXPECT_EQ(play.serve(in, out), 0);
    const std::vector<json> answers = answersIn(out.str());
    ASSERT_EQ(answers.size(), 3u);  // the blank line gets no answer
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[2]["scene"], "tiny");
  }
  // The file is opened only after the Playtest has gone, since its store keeps other stores out
  // while it lives.
  Store reopened(file);
  EXPECT_EQ(reopened.getInt("kept"), 7);
  std::filesystem::remove(file);
}

/// Sends the process a signal at its tenth frame, as a person at the terminal would during a run.
class SignalsMidRun : public Cloneable<SignalsMidRun> {
 public:
  // Set by the scene's builder right after the component is added, before the first update.
  int signal = SIGTERM;
  void update() override {
    // raise() returns after the handler has run, so the request to quit is already known when this
    // frame ends. The == makes the signal go out once, however long the run continues.
    if (++frames_ == 10) std::raise(signal);  // only a flag is set: the process goes on
  }

 private:
  int frames_ = 0;
};

// A signal during a long run ends it at the next frame, and the lines after it go unanswered, as
// the game's own loop stops; what was played is saved.
TEST(PlaytestServe, AQuitSignalStopsARunAndTheInput) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const test::TempFolder folder;
    const auto file = folder / "save.db";
    {
      playtest::Options options = tinyOptions();
      options.store = file;
      // This replaces the tiny scenes, so the signalling scene becomes scene 0 and is the one that
      // starts.
      options.scenes = {{"signalling", [signal](Scene& scene) {
                           scene.create("Signal").add<SignalsMidRun>().signal = signal;
                         }}};
      playtest::Playtest play(options);
      // 600 seconds would be 36,000 frames at 60 a second, far beyond the tenth, so only the
      // signal can end the run this early.
      std::istringstream in(
          "{\"cmd\":\"set\",\"key\":\"kept\",\"value\":7}\n{\"cmd\":\"run\",\"seconds\":600}\n"
          "{\"cmd\":\"state\"}\n");
      std::ostringstream out;
      EXPECT_EQ(play.serve(in, out), 0);
      const std::vector<json> answers = answersIn(out.str());
      // The "set" and the cut-short "run" are answered; the "state" line after them is not.
      ASSERT_EQ(answers.size(), 2u) << out.str();
      // The signal comes at frame 10; the bound of 20 leaves a little room but fails if the run
      // ignores it.
      EXPECT_LT(answers[1]["frame"], 20) << "the run went on after the signal";
      EXPECT_EQ(answers[1]["quit"], true);
    }
    // The value was set before the signal, and stopping this way must still save it, just as an
    // ordinary end does.
    EXPECT_EQ(Store(file).getInt("kept"), 7);
  }
}

TEST(PlaytestClock, ParsesLocalTimesAndRefusesOthers) {
  const auto noon = playtest::parseClock("2026-01-31T12:00:00");
  ASSERT_TRUE(noon);
  // The seconds may be left out and then count as zero.
  EXPECT_EQ(playtest::parseClock("2026-01-31T12:00"), noon);
  EXPECT_EQ(*playtest::parseClock("2026-01-31T12:00:30") - *noon, std::chrono::seconds(30));
  // Refused are empty text, a word, month 13, a space in place of the "T", and a "Z", since the
  // times are local and take no zone.
  for (const char* bad :
       {"", "tomorrow", "2026-13-01T00:00:00", "2026-01-31 12:00:00", "2026-01-31T12:00:00Z"})
    EXPECT_FALSE(playtest::parseClock(bad)) << bad;
}

TEST(PlaytestClock, TheWallClockMovesWithSimulatedTime) {
  playtest::Playtest play(tinyOptions());
  Engine& engine = play.engine();
  // The clock that tinyOptions() sets has to start at this same time, or the difference below is
  // off.
  const auto start = *playtest::parseClock("2026-01-31T12:00:00");
  okAnswer(play, {{"cmd", "run"}, {"seconds", 59}});
  const auto elapsed = engine.device().now() - start;
  // Scene 0's first frame plus 59 seconds of frames.
  EXPECT_NEAR(std::chrono::duration<double>(elapsed).count(), 59 + 1.0 / 60, 1e-3);
}

}  // namespace
}  // namespace eng::testing
