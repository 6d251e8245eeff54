// Timed sequences on a hand-driven frame: waits, their order, stopping, time scale and memory.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/scene/scene_fixture.h"
#include "engine/scene/sequence_runner.h"

namespace eng {
namespace {

using testing::Log;
using testing::runFrame;

/// Counts live coroutine frames through a local that every run holds.
struct Alive {
  // The guard is a local of the coroutine, so its destructor runs when the body finishes and also
  // when a suspended frame is destroyed. The count it points to is a member of the Script, so the
  // frame has to go before the component does.
  explicit Alive(int& count) : count(&count) { ++*this->count; }
  ~Alive() { --*count; }
  int* count;
};

class Script : public Cloneable<Script> {
 public:
  Log* log = nullptr;
  int alive = 0;
  // Tags the text with the frame number, so one log shows both the order of the calls and the
  // frame they fell in.
  void note(std::string text) { log->push_back(fmt::format("{}@{}", text, scene().clock().frame)); }

  Sequence timeline() {
    Alive guard(alive);
    note("begin");
    co_await nextFrame();
    note("frame");
    co_await endOfFrame();
    note("end-of-frame");
    co_await seconds(0.1f);
    note("0.1s");
    co_await physicsStep();
    note("step");
  }
  Sequence waitFrames(std::string name) {
    Alive guard(alive);
    co_await nextFrame();
    note(name);
    co_await nextFrame();
    note(name);
  }
  Sequence stopper() {
    Alive guard(alive);
    co_await nextFrame();
    note("stopping");
    // A coroutine cannot be freed while its own body is running, so for this run the stop takes
    // hold when it suspends at the wait below.
    stopSequence("pair");  // both runs, this one included
    note("goes on to its next wait");
    co_await nextFrame();
    note("never");
  }
  Sequence forever() {
    Alive guard(alive);
    co_await nextFrame();
    ++restarts;
    // The new run goes to its first wait inside this call, while the old one is still on the
    // stack. Two guards exist until the old body returns, and one is left when the frame ends.
    startSequence("forever", forever());
  }
  Sequence clocks(WaitAwaiter wait, std::string name) {
    Alive guard(alive);
    co_await wait;
    note(name);
  }
  int restarts = 0;
};

class Sequences : public ::testing::Test {
 protected:
  Sequences() {
    // loadedScene also runs the first frame, so host and script are set and the clock reads frame
    // 1 when a test body begins.
    scene = testing::loadedScene([this](Scene& s) {
      host = &s.create("Host");
      script = &host->add<Script>();
      script->log = &log;
    });
  }
  Log log;
  std::unique_ptr<Scene> scene;
  Object* host = nullptr;
  Script* script = nullptr;
};

TEST_F(Sequences, RunAtOnceToTheFirstWaitThenFollowTheFrameOrder) {
  script->startSequence("timeline", script->timeline());
  EXPECT_EQ(log, (Log{"begin@1"}));
  EXPECT_TRUE(script->isRunning("timeline"));
  testing::runFrames(*scene, 10);
  // 0.1 s after frame 2 is frame 8; a step ran before that update, so the next one is in frame 9.
  EXPECT_EQ(log, (Log{"begin@1", "frame@2", "end-of-frame@2", "0.1s@8", "step@9"}));
  EXPECT_FALSE(script->isRunning("timeline"));
  EXPECT_EQ(script->alive, 0);
  EXPECT_EQ(scene->sequences().count(), 0u);
}

TEST_F(Sequences, WaitersResumeInTheOrderTheyBeganToWait) {
  script->startSequence(script->waitFrames("a"));
  script->startSequence(script->waitFrames("b"));
  script->startSequence(script->waitFrames("c"));
  testing::runFrames(*scene, 2);
  EXPECT_EQ(log, (Log{"a@2", "b@2", "c@2", "a@3", "b@3", "c@3"}));
}

TEST_F(Sequences, StoppingByNameFromInsideEndsEveryRunOfThatNameAndFreesItsFrameSafely) {
  script->startSequence("pair", script->stopper());
  script->startSequence("pair", script->waitFrames("other"));
  script->startSequence("kept", script->waitFrames("kept"));
  testing::runFrames(*scene, 3);
  // The stopper started first and so resumes first in frame 2; it ends "other" before that run's
  // turn comes, which is why no "other@2" appears.
  EXPECT_EQ(log, (Log{"stopping@2", "goes on to its next wait@2", "kept@2", "kept@3"}));
  EXPECT_FALSE(script->isRunning("pair"));
  EXPECT_EQ(script->alive, 0);
}

TEST_F(Sequences, TimeScaleZeroHoldsGameSecondsButNotFramesOrRealSeconds) {
  scene->clock().timeScale = 0;
  // Even a wait of zero game seconds is held while game time stands still.
  script->startSequence(script->clocks(seconds(0), "game"));
  script->startSequence(script->clocks(realSeconds(0.05f), "real"));
  script->startSequence(script->clocks(nextFrame(), "frame"));
  script->startSequence(script->clocks(physicsStep(), "step"));
  testing::runFrames(*scene, 30);
  // Three real frames of 1/60 s make 0.05 s, so the run started in frame 1 resumes in frame 4.
  EXPECT_EQ(log, (Log{"frame@2", "real@4"}));
  scene->clock().timeScale = 1;
  testing::runFrames(*scene, 2);
  EXPECT_EQ(log, (Log{"frame@2", "real@4", "step@32", "game@32"})) << "the step comes before the update";
}

TEST_F(Sequences, ASequenceThatRestartsItselfEveryFrameKeepsOneFrameAlive) {
  script->startSequence("forever", script->forever());
  for (int i = 0; i < 500; ++i) {
    runFrame(*scene);
    ASSERT_EQ(script->alive, 1) << "frame " << i;
    ASSERT_EQ(scene->sequences().count(), 1u);
  }
  EXPECT_EQ(script->restarts, 500);
}

TEST_F(Sequences, DeactivatingOrDestroyingEndsThemButDisablingDoesNot) {
  script->startSequence("a", script->waitFrames("a"));
  // Switching off the component leaves its sequence running, so "a@2" is still logged in the next
  // frame.
  script->setEnabled(false);
  runFrame(*scene);
  EXPECT_EQ(log, (Log{"a@2"}));
  // Deactivating the object destroys the frame waiting at its second wait at once, without a frame
  // having to run; "a@3" therefore never shows up.
  host->setActive(false);
  EXPECT_EQ(script->alive, 0);
  host->setActive(true);
  script->setEnabled(true);

  script->startSequence("b", script->waitFrames("b"));
  // Destruction is put off to the end of frame 3, so "b" gets one more resume before it ends. The
  // checks after that frame go through the scene and not through script.
  scene->destroy(*script);
  EXPECT_TRUE(script->isRunning("b")) << "until the end of the frame";
  runFrame(*scene);
  EXPECT_EQ(scene->sequences().count(), 0u);
  EXPECT_EQ(log, (Log{"a@2", "b@3"}));
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsRefused) {
  // A refused start must also free the coroutine it was handed, hence the zero count along with
  // the one warning.
  host->setActive(false);
  script->startSequence("late", script->waitFrames("late"));
  EXPECT_EQ(script->alive, 0);
  EXPECT_FALSE(script->isRunning("late"));
  EXPECT_EQ(scene->takeWarnings().size(), 1u);
}

}  // namespace
}  // namespace eng
