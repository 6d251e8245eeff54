// The lifecycle: build, every awake then every start, frames, activation, enabling and destruction.
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

using testing::Log;
using testing::Recorder;
using testing::runFrame;

TEST(Lifecycle, LoadRunsEveryAwakeThenEveryStartInSceneOrderAndStartsInactiveOnesWhenActivated) {
  Log log;
  Object* sleeper = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    Object& root = s.create("Root");
    Object& late = s.create("Late");  // created second, but its child comes first in scene order
    // Scene order is depth first, a parent before its children: Root, Child, Late, Sleeper. The
    // last argument makes a recorder log its update and late calls too.
    s.create("Child", &root).add<Recorder>(log, "child", true);
    root.add<Recorder>(log, "root", true);
    sleeper = &s.create("Sleeper", &late);
    sleeper->add<Recorder>(log, "sleeper", true);
    sleeper->setActive(false);
    EXPECT_TRUE(log.empty()) << "nothing is awoken while the scene is being built";
  });
  // The load has already run its first frame by now. Awake and enable come as a pair, object by
  // object; then all starts, all updates and all late calls follow as separate passes.
  EXPECT_EQ(log, (Log{"root.awake", "root.enable", "child.awake", "child.enable", "root.start", "child.start",
                      "root.update", "child.update", "root.late", "child.late"}));

  // Constructed but not awoken, and its methods can be called all the same.
  auto* recorder = sleeper->get<Recorder>();
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->label(), "sleeper");
  EXPECT_FALSE(recorder->awoken);

  log.clear();
  // Activation awakes and enables within the call itself; start waits for the next frame.
  sleeper->setActive(true);
  EXPECT_EQ(log, (Log{"sleeper.awake", "sleeper.enable"}));
  runFrame(*scene);
  // Frame 2 has a physics step: start comes before the first fixedUpdate, ahead of every update.
  EXPECT_EQ(log, (Log{"sleeper.awake", "sleeper.enable", "sleeper.start", "root.update", "child.update",
                      "sleeper.update", "root.late", "child.late", "sleeper.late"}));
}

TEST(Lifecycle, ActivationAndEnablingCallEnableAndDisableOnlyOnChanges) {
  Log log;
  Object* parent = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    parent = &s.create("Parent");
    s.create("Child", parent).add<Recorder>(log, "c");
  });
  Object& child = *parent->child(0);
  auto& recorder = *child.get<Recorder>();
  log.clear();

  parent->setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  child.setActive(false);  // already inactive in the hierarchy: nothing to tell
  parent->setActive(true);
  recorder.setEnabled(false);  // inactive object: the flag only
  child.setActive(true);
  recorder.setEnabled(true);
  recorder.setEnabled(false);
  recorder.setEnabled(false);
  // The first disable comes from the parent going inactive. Waking the parent logs nothing, as the
  // child's own flag is off, and waking the child logs nothing, as the recorder is disabled.
  // Enabling it then gives the enable, disabling it the second disable, and the repeat changes
  // nothing.
  EXPECT_EQ(log, (Log{"c.disable", "c.enable", "c.disable"}));
  EXPECT_FALSE(recorder.activeAndEnabled());
}

TEST(Lifecycle, ComponentsAddedDuringAFrameAwakeAtOnceAndStartBeforeTheirFirstUpdate) {
  Log log;
  Object* host = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) { host = &s.create("Host"); });
  runFrame(*scene, [&] {
    host->add<Recorder>(log, "new", true);
    // Checked inside the callback: add() has awoken and enabled the component before it returns,
    // and start is still to come.
    EXPECT_EQ(log, (Log{"new.awake", "new.enable"}));
  });
  EXPECT_EQ(log, (Log{"new.awake", "new.enable", "new.start", "new.late"}))
      << "no update in the frame it was added; start comes before its first call";
}

/// Spawns a child with a recorder each update, and destroys the oldest one.
class Spawner : public Cloneable<Spawner> {
 public:
  explicit Spawner(Log& log) : log_(&log) {}
  void update() override {
    Object& made = scene().create("Spawned", &object());
    made.add<Recorder>(*log_, "spawned" + std::to_string(count_++), true);
    // A doomed child stays in the list until the frame ends. The third update brings the count to
    // 3, so spawned0 is doomed, and the frame ends with spawned1 and spawned2.
    if (object().childCount() > 2) scene().destroy(*object().child(0));
  }

 private:
  // Not owned: the test declares its log before the scene, so the log outlives this component.
  Log* log_;
  int count_ = 0;
};

TEST(Lifecycle, ObjectsMadeAndDestroyedDuringUpdateAreSafeAndWaitForTheNextPass) {
  Log log;
  Object* spawner = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) { (spawner = &s.create("Spawner"))->add<Spawner>(log); });
  // The load ran frame 1, so two more frames make three updates of the spawner, the first of them
  // to find more than two children.
  testing::runFrames(*scene, 2);
  ASSERT_EQ(spawner->childCount(), 2u);
  EXPECT_EQ(spawner->child(0)->get<Recorder>()->label(), "spawned1");
  // The spawner comes before its children in scene order, so in frame 3 it dooms spawned0 before
  // the pass reaches it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "spawned0.update"), 1)
      << "made in frame 1, updated in frame 2, destroyed in frame 3 before its turn";
  EXPECT_NE(std::find(log.begin(), log.end(), "spawned0.destroy"), log.end());
}

TEST(Lifecycle, DestroyEndsAtTheEndOfTheFrameWithDisableAndDestroyAndEmptiesHandles) {
  Log log;
  Object* doomed = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    doomed = &s.create("Doomed");
    doomed->add<Recorder>(log, "parent", true);
    s.create("Inner", doomed).add<Recorder>(log, "inner");
  });
  // Handles empty themselves when their target goes, which the raw pointer cannot: `doomed` must
  // not be used once the frame has run.
  Ref<Object> object = doomed->ref();
  Ref<Recorder> component = doomed->getRef<Recorder>();
  Ref<Object> inner = doomed->child(0)->ref();
  log.clear();

  // The whole subtree is marked at once and drops out of look-ups, but the objects stay in memory
  // until the end of the frame, so code still holding them this frame can go on.
  scene->destroy(*doomed);
  EXPECT_TRUE(object) << "still there until the end of the frame";
  EXPECT_TRUE(doomed->destroying());
  EXPECT_TRUE(doomed->child(0)->destroying());
  EXPECT_EQ(scene->find("Doomed"), nullptr);
  runFrame(*scene);
  // All disables come before the first destroy, each pass taking the parent before its child.
  EXPECT_EQ(log, (Log{"parent.disable", "inner.disable", "parent.destroy", "inner.destroy"}))
      << "a doomed object gets no update";
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_FALSE(inner);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(scene->objectCount(), 0u);
}

TEST(Lifecycle, AChildMovedOutOfADoomedParentIsSparedAndOneMovedInGoesToo) {
  Object* doomed = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    doomed = &s.create("Doomed");
    s.create("Rescued", doomed);
    s.create("Stray");
  });
  Ref<Object> rescued = scene->find("Rescued")->ref();
  Ref<Object> stray = scene->find("Stray")->ref();
  scene->destroy(*doomed);
  // Doom follows the tree as it stands when the frame ends, not as it stood at the destroy call:
  // moving out from below a doomed parent lifts the mark, moving in sets it.
  rescued->setParent(nullptr);
  stray->setParent(doomed);
  EXPECT_FALSE(rescued->destroying());
  EXPECT_TRUE(stray->destroying());
  runFrame(*scene);
  ASSERT_TRUE(rescued);
  EXPECT_EQ(scene->find("Rescued"), rescued.get());
  EXPECT_FALSE(stray);
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
  Log log;
  Object* timed = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) { timed = &s.create("Timed"); });
  Ref<Object> ref = timed->ref();
  scene->clock().timeScale = 0.5f;
  scene->destroy(*timed, 0.5f);  // one real second at half speed: 60 frames
  // At half speed a frame of 1/60 s adds 1/120 s of game time. After 59 frames that is about 0.492
  // s, short of 0.5; the 60th reaches it, and the object is gone by the end of that same frame.
  testing::runFrames(*scene, 59);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(ref->destroying());
  runFrame(*scene);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, RemovingOneComponentLeavesTheOthers) {
  Log log;
  Object* host = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    host = &s.create("Host");
    host->add<Recorder>(log, "first");
    host->add<Recorder>(log, "second", true);
  });
  auto* first = host->get<Recorder>();
  Ref<Component> firstRef = first->ref();
  log.clear();
  host->remove(*first);
  EXPECT_EQ(host->get<Recorder>()->label(), "second") << "a removed component is not found any more";
  runFrame(*scene);
  // Removal is deferred like destruction: the first recorder is told of its disable and destroy
  // only after the second has had its update and late calls.
  EXPECT_EQ(log, (Log{"second.update", "second.late", "first.disable", "first.destroy"}));
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(host->components().size(), 1u);
}

/// Leaves something behind as it goes: a child of its own doomed object.
class Litterer : public Cloneable<Litterer> {
 public:
  // Runs while the destruction is already under way, so the new child was not there when its
  // parent was doomed. The tag puts it in a second look-up table.
  void onDestroy() override { scene().create("Litter", &object()).setTag("Mess"); }
};

TEST(Lifecycle, ObjectsMadeBelowADoomedObjectInItsOnDestroyGoWithIt) {
  Object* doomed = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) { (doomed = &s.create("Doomed"))->add<Litterer>(); });
  scene->destroy(*doomed);
  runFrame(*scene);
  // If only the objects known at the destroy call were freed, the litter would stay behind; name,
  // tag and object count each have to show that it did not.
  EXPECT_EQ(scene->find("Litter"), nullptr);
  EXPECT_EQ(scene->findWithTag("Mess"), nullptr);
  EXPECT_EQ(scene->objectCount(), 0u);
}

}  // namespace
}  // namespace eng
