// The match controller's HUD on the simulated clock: which slots get name tags and taunts, that
// the texts stand over their own players on screen, the fail and start markers, and the shake.
#include <map>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "ragdoll/joystick.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_rig.h"

namespace game {
namespace {

constexpr double kAfterGo = 4;  // game seconds from set-up: GO is at 3 s and the tags follow it
// About 0.0233 game seconds, one 60 Hz frame at the match's time scale of 1.4.
constexpr float kFrame = 1.0f / 60 * 1.4f;
// The players stand at x = 0, 4, 8 and 12, so x = 6 centres the camera on the row.
constexpr glm::vec3 kCameraAt{6, 20, 36};

void buildHudMatch(eng::Scene& scene) {
  eng::Object& floor = scene.create("Ground");
  floor.setLayer(layers::kGround);
  floor.setStatic(true);
  // The box is one unit thick, so its top lies at y = 0, where the players are placed.
  floor.setPosition({0, -0.5f, 0});
  floor.add<eng::BoxCollider>(glm::vec3(60, 1, 60)).setFriction(1);
  eng::Object& host = scene.create(std::string(GameController::kObjectName));
  auto& match = host.add<GameController>();
  // Turns on the countdown that the tests wait out before they look for name tags.
  match.settings._321Mode = true;
  for (Slot slot : kSlots) {
    match.players[index(slot)] =
        buildRokavPlayer(scene, slot, {4.0f * index(slot), 0, 0}).object().getRef<RokavController>();
    eng::Object& stick = scene.create(joystickName(slot));
    stick.add<VeskelJoystick>();
    scene.create("Visual", &stick);
  }
  eng::Object& ui = scene.create("UI Root");
  match.hud.canvas = ui.ref();
  // The first four markers are sprites and the last four labels, so a slot owns entries i and i +
  // 4; Red has 1 and 5. Both branches are cast to Widget because a conditional needs one common
  // type.
  for (int i = 0; i < 8; ++i) {
    eng::Object& marker = scene.create(fmt::format("Fail_{}", i), &ui);
    eng::Widget& w = i < 4 ? static_cast<eng::Widget&>(marker.add<eng::Sprite>("white"))
                           : static_cast<eng::Widget&>(marker.add<eng::Label>(""));
    w.setEnabled(false);
    match.hud.failIndicators[i] = marker.ref();
  }
  // These are inactive templates: the match copies them, and the copy is what must become active.
  for (Slot slot : kSlots) {
    eng::Object& start = scene.create(fmt::format("Start_{}", colourWord(slot)));
    start.setPosition({4.0f * index(slot), 0, 2});
    start.setActive(false);
    match.hud.startIndicators[index(slot)] = start.ref();
  }
  eng::Object& cam = scene.create("Main Camera");
  cam.setPosition(kCameraAt);
  cam.setEuler({30, 180, 0});
  cam.add<eng::Camera>().fieldOfView = 50;
  match.hud.MainCam = cam.ref();
}

class Hud : public ::testing::Test {
 protected:
  void start(const std::string& gameType, int people, const std::string& language = "en") {
    playtest::Options o;
    o.language = language;
    // Every language code needs a table to be kept; the tests have none on disk.
    o.setUp = [language](eng::Engine& e) {
      e.texts().add(language, "lab.hello", "hello");
      e.texts().setLanguage(language);
    };
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"match", buildHudMatch}};
    play = std::make_unique<playtest::Playtest>(o);
    eng::Store& store = play->engine().store();
    store.set(keys::gameType, gameType);
    store.set(keys::playerCount, people);
    for (Slot slot : kSlots) {
      // Every slot gets a person's name and all but Blue a bot's name as well, so a tag that picks
      // the wrong source reads differently: Red is person2 as a person and bot1 as a bot.
      store.set(keys::of(slot).username(), fmt::format("person{}", index(slot) + 1));
      if (slot != Slot::Blue) store.set(keys::of(slot).botname(), fmt::format("bot{}", index(slot)));
    }
    play->engine().scene().load("match");
    frame();
    // Taken after the first frame, as the zero from which the wait for GO is measured.
    started = scene().clock().gameTime;
  }
  void frame() { play->engine().runFrame(false); }
  void runFor(double seconds) {
    // Aims half a frame early, so the run ends on the frame nearest to the wanted time and
    // rounding in the clock cannot add one more. For 1.2 s that is 51 frames.
    const double end = scene().clock().gameTime + seconds - kFrame / 2;
    while (scene().clock().gameTime < end) frame();
  }
  // Runs only what is left of the four seconds, so time a test has already spent is not added on
  // top.
  void runToAfterGo() { runFor(kAfterGo - (scene().clock().gameTime - started)); }
  eng::Scene& scene() { return play->engine().scene(); }
  GameController& match() { return *gameControllerOf(scene()); }

  /// The live floating texts over each slot, by the slot whose rig anchor they follow.
  std::map<int, std::vector<eng::FloatingText*>> texts() {
    // A slot without a text has no entry at all, so callers either use operator[], which gives an
    // empty list, or test with contains before at.
    std::map<int, std::vector<eng::FloatingText*>> out;
    for (eng::FloatingText* t : scene().find("UI Root")->getAllInChildren<eng::FloatingText>())
      for (Slot slot : kSlots)
        if (t->follow.get() == findAnchor(slot)) out[index(slot)].push_back(t);
    return out;
  }
  // The rig numbers its parts from 1, so Blue's anchor lies under Steal_1. Comparing a text's
  // follow target with this object ties the text to a player without trusting its wording or
  // place.
  eng::Object* findAnchor(Slot slot) {
    return match().players[index(slot)]->object().findChild(
        fmt::format("Onesie/Armature/Rokav_Root/Steal_{}/HudText", index(slot) + 1));
  }
  /// Where a player's pelvis is seen, in canvas units.
  glm::vec2 pelvisOnCanvas(Slot slot) {
    // Goes from world to screen pixels through the main camera, then to canvas units, so the
    // result can be compared with a text's canvasPosition. The projection is dereferenced
    // unchecked, so the pelvis must be one that the camera can project.
    const glm::ivec2 screen = play->engine().ui().screen();
    const glm::vec3 pelvis = match().players[index(slot)]->part(Root).position();
    return eng::CanvasFit(screen).toCanvas(*eng::Camera::main(scene())->worldToScreen(pelvis, screen));
  }

  std::unique_ptr<playtest::Playtest> play;
  double started = 0;
};

TEST_F(Hud, NameTagsGoToTheTaggedSlotsWithPeoplesOrBotsNames) {
  struct Case {
    const char* gameType;
    int people;
    std::vector<std::string> tags;  // by slot; "" for no tag
  };
  // With one person, bots fill the remaining seats and get tags too; with two, the empty seats
  // stay bare. Soccer seats two however few people there are, and an unknown game type tags
  // nobody.
  const std::vector<Case> cases{
      {"_234Players_Map_10_KnockOut", 1, {"person1", "bot1", "bot2", "bot3"}},
      {"_234Players_Map_10_KnockOut", 2, {"person1", "person2", "", ""}},
      {"_234Players_Map_1_Soccer", 1, {"person1", "bot1", "", ""}},  // only the two who play
      {"_1Player_Map_3", 3, {"person1", "person2", "person3", ""}},
      {"_234Players_Map_99_Party", 4, {"person1", "person2", "person3", "person4"}},
      {"no_such_game", 1, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} with {}", c.gameType, c.people));
    start(c.gameType, c.people);
    EXPECT_TRUE(texts().empty());  // nothing before GO
    runToAfterGo();
    auto tags = texts();
    for (Slot slot : kSlots) {
      const std::string& want = c.tags[index(slot)];
      const auto& got = tags[index(slot)];
      ASSERT_EQ(got.size(), want.empty() ? 0u : 1u) << colourWord(slot);
      if (want.empty()) continue;
      EXPECT_EQ(got[0]->text(), want);
      // Only the colour's first three components are compared, which leaves the tag's alpha out of
      // the check.
      EXPECT_EQ(glm::vec3(got[0]->colour), screenColour(slot));
    }
  }
}

TEST_F(Hud, NameTagsStandOverTheirOwnPlayersAsTheyAndTheCameraMove) {
  start("_234Players_Map_10_KnockOut", 1);
  runToAfterGo();
  // A tag must sit within 25 canvas units sideways of its own player's pelvis and 20 to 200 above
  // it; canvas y grows upward.
  auto overItsPlayer = [&](const char* when) {
    for (const auto& [i, list] : texts()) {
      const Slot slot = kSlots[i];
      const glm::vec2 tag = list.at(0)->canvasPosition(), pelvis = pelvisOnCanvas(slot);
      EXPECT_FALSE(list[0]->hidden()) << when << " " << colourWord(slot);
      // The players stand about 4 units apart, far more than this on screen.
      EXPECT_NEAR(tag.x, pelvis.x, 25) << when << " " << colourWord(slot);
      EXPECT_GT(tag.y, pelvis.y + 20) << when << " " << colourWord(slot);
      EXPECT_LT(tag.y, pelvis.y + 200) << when << " " << colourWord(slot);
    }
  };
  overItsPlayer("at GO");
  const glm::vec2 redBefore = pelvisOnCanvas(Slot::Red);
  runFor(1.2);  // the bots run straight on, toward the camera
  // Makes sure that Red really moved on screen; otherwise the next check would prove no more than
  // the first.
  EXPECT_GT(glm::length(pelvisOnCanvas(Slot::Red) - redBefore), 20);
  overItsPlayer("after the bots ran");
  scene().find("Main Camera")->translate({-3, 0, 0});
  // One frame lets the texts catch up with the camera before they are measured.
  frame();
  overItsPlayer("after the camera moved");
}

TEST_F(Hud, TauntsShowOnlyForColoursThatPlayAndThenGo) {
  struct Case {
    const char* gameType;
    int people;
    const char* colour;
    bool shown;
  };
  // Who may be taunted is not the same as who is tagged: in soccer with one person only Blue and
  // Red have tags, yet a taunt for Green shows and one for Yellow does not.
  const std::vector<Case> cases{
      {"_234Players_Map_10_KnockOut", 2, "Yellow", false}, {"_234Players_Map_10_KnockOut", 2, "Red", true},
      {"_234Players_Map_1_Soccer", 1, "Green", true},      {"_234Players_Map_1_Soccer", 1, "Yellow", false},
      {"_234Players_Map_99_Party", 3, "Green", true},      {"no_such_game", 4, "Blue", false},
      {"_234Players_Map_10_KnockOut", 4, "Draw", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} with {}, {}", c.gameType, c.people, c.colour));
    start(c.gameType, c.people);
    runToAfterGo();
    const auto before = texts();
    match().createHudTextsHumiliate(c.colour, "EZ PZ");
    frame();
    const std::optional<Slot> slot = slotOf(c.colour);
    // The expected number is relative, because a tagged player already has one text. Draw names no
    // slot, so both counts are 0 and the case only shows that the call is harmless.
    const std::size_t tagCount =
        slot ? before.contains(index(*slot)) ? before.at(index(*slot)).size() : 0 : 0;
    const std::size_t now = slot && texts().contains(index(*slot)) ? texts().at(index(*slot)).size() : 0;
    EXPECT_EQ(now, tagCount + (c.shown ? 1 : 0));
    if (!c.shown) continue;
    // The newest text comes last in the list, after any name tag.
    eng::FloatingText* taunt = texts().at(index(*slot)).back();
    EXPECT_EQ(taunt->text(), "EZ PZ");
    EXPECT_EQ(taunt->colour, glm::vec4(1));
    // One second of standing, then the fade, then two frames of margin for the removal.
    runFor(1 + match().hudLook.fadeTime + 2 * kFrame);
    EXPECT_EQ(texts()[index(*slot)].size(), tagCount);  // the taunt went, the name tag stays
  }
}

TEST_F(Hud, TheGreyTauntShowsOnAnyGameType) {
  start("no_such_game", 1);
  runToAfterGo();
  match().createHudTextsHumiliateStunned("Yellow", "zzz");
  frame();
  // This game type gives no name tags, so the single text over Yellow can only be the taunt, even
  // though just one person plays.
  ASSERT_EQ(texts()[3].size(), 1u);
  EXPECT_EQ(texts()[3][0]->colour, match().hudLook.grey);
}

TEST_F(Hud, AFailMarkerFlashesFromItsAlphaAndIsRestoredByItsReset) {
  start("_234Players_Map_10_KnockOut", 1);
  auto sprite = [&] { return match().hud.failIndicators[1]->get<eng::Sprite>(); };
  auto label = [&] { return match().hud.failIndicators[5]->get<eng::Label>(); };
  // The scene builder left this label empty, so the word was filled in by the match.
  EXPECT_EQ(label()->text(), "DEAD!");
  match().failIndicatorPlayer("Red");
  frame();
  EXPECT_TRUE(sprite()->enabled() && label()->enabled());
  EXPECT_GT(sprite()->alpha, 0.9f);
  // In real time 1.2 game seconds are about 0.86, past the end of the flash.
  runFor(1.2);  // more than 0.75 s of real time
  EXPECT_FLOAT_EQ(sprite()->alpha, 0);
  EXPECT_FLOAT_EQ(label()->alpha, 0);
  // Already faded: a second flash shows nothing new.
  match().failIndicatorPlayer("Red");
  runFor(0.1);
  EXPECT_FLOAT_EQ(sprite()->alpha, 0);
  match().resetFailIndicatorPlayer("Red");
  // The reset both hides the widgets and puts alpha back to 1; without the second part the next
  // flash would start from 0 and stay invisible.
  runFor(0.2);
  EXPECT_FALSE(sprite()->enabled() || label()->enabled());
  EXPECT_FLOAT_EQ(sprite()->alpha, 1);
  EXPECT_FLOAT_EQ(label()->alpha, 1);
  // The other colours' markers were never touched, and a non-colour does nothing.
  match().failIndicatorPlayer("Draw");
  frame();
  // All entries except 1 and 5, Red's sprite and label.
  for (int i : {0, 2, 3, 4, 6, 7}) EXPECT_FALSE(match().hud.failIndicators[i]->get<eng::Widget>()->enabled());
}

TEST_F(Hud, FailLabelsReadTheDeadWordOfTheLanguage) {
  // A language without a word of its own, here sv, reads Dead, which is not the DEAD! that English
  // shows.
  for (auto [language, word] : {std::pair{"de", "TOT!"}, {"ko", "죽은!"}, {"sv", "Dead"}}) {
    start("_234Players_Map_10_KnockOut", 2, language);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(match().hud.failIndicators[i]->get<eng::Label>()->text(), word);
    EXPECT_EQ(match().hud.deadText, word);
  }
}

TEST_F(Hud, StartMarkersAreCopiedForThePlayingColours) {
  // One person means four copies, since bots take the other three seats; from two people on there
  // is one copy for each person.
  for (auto [people, copies] : {std::pair{1, 4}, {2, 2}, {3, 3}, {4, 4}}) {
    start("_234Players_Map_10_KnockOut", people);
    // Called directly, without waiting for GO, so the copies found below come from this call.
    match().startIndicatorPlayer();
    for (Slot slot : kSlots) {
      // Instantiated objects carry the suffix (Clone), which tells the copy from its template.
      const eng::Object* copy = scene().find(fmt::format("Start_{}(Clone)", colourWord(slot)));
      ASSERT_EQ(copy != nullptr, index(slot) < copies) << people << " " << colourWord(slot);
      if (copy) {
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->position(), match().hud.startIndicators[index(slot)]->position());
      }
    }
  }
}

TEST_F(Hud, TheShakeIsADisplayOffsetThatEndsAtZeroAndLeavesTheFollowerAlone) {
  start("_234Players_Map_10_KnockOut", 1);
  // Two followers on the same player; only the main camera is shaken.
  eng::Object& cam = *scene().find("Main Camera");
  // The twin is copied before either camera has a follower; the loop then gives both the same
  // target and offset, so any difference between them must come from the shake.
  eng::Object& twin = scene().instantiate(cam);
  twin.get<eng::Camera>()->depth = 1;
  const eng::Ref<eng::Object> blue = match().players[0]->Rokav_Parts[Root];
  for (eng::Object* o : {&cam, &twin}) {
    auto& f = o->add<CameraController>();
    f.followZRef = f.RokavRoot = blue;
    f.followVector = kCameraAt;
  }
  frame();
  match().ShakeCam();
  float largest = 0;
  // The shake lasts 1.35 s; the followers run on for a little after it.
  for (int i = 0; i * kFrame < 1.6f; ++i) {
    frame();
    largest = std::max(largest, glm::length(cam.displayOffset()));
    // Compared exactly and on every frame: the shake may live only in the display offset, and a
    // trace of it in the position would feed into the follower's next step.
    ASSERT_EQ(cam.position(), twin.position()) << i;
    ASSERT_EQ(cam.rotation(), twin.rotation()) << i;
  }
  // Guards against a shake that never happened, which would pass all the other checks.
  EXPECT_GT(largest, 0.3f);
  EXPECT_EQ(cam.displayOffset(), glm::vec3(0));
  EXPECT_EQ(twin.displayOffset(), glm::vec3(0));
}

}  // namespace
}  // namespace game
