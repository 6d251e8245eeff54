// Finding by name and tag (active objects, scene order), by child path (inactive ones too), and
// the warnings of a missed look-up.
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

class Finding : public ::testing::Test {
 protected:
  // The objects are created straight in the scene, with no load. The tree is First > Twin > Hidden
  // > Deep beside Second > Twin, and Hidden's flag takes Deep out of the hierarchy's active
  // objects too.
  Finding() : scene({}, {{"main", {}}}, 1) {
    first = &scene.create("First");
    second = &scene.create("Second");
    laterTwin = &scene.create("Twin", second);  // created first, but second in scene order
    twin = &scene.create("Twin", first);
    hidden = &scene.create("Hidden", twin);
    hidden->setActive(false);
    deep = &scene.create("Deep", hidden);
  }
  Scene scene;
  // The scene owns the objects. A raw pointer here is good only until its object is destroyed and
  // the frame ends.
  Object* first;
  Object* second;
  Object* laterTwin;
  Object* twin;
  Object* hidden;
  Object* deep;
};

TEST_F(Finding, ByNameSeesActiveObjectsInSceneOrder) {
  EXPECT_EQ(scene.find("Twin"), twin);
  EXPECT_EQ(scene.findAll("Twin"), (std::vector<Object*>{twin, laterTwin}));
  EXPECT_EQ(scene.find("Hidden"), nullptr);
  EXPECT_EQ(scene.find("Deep"), nullptr) << "active itself, below an inactive parent";
  EXPECT_EQ(scene.find("twin"), nullptr) << "names are case-sensitive";

  // Second now comes before First, which swaps the order of the twins though neither was touched:
  // look-ups follow the tree as it stands, not the order of creation or naming.
  second->setSiblingIndex(0);
  EXPECT_EQ(scene.find("Twin"), laterTwin);
  twin->setParent(second);
  EXPECT_EQ(scene.findAll("Twin"), (std::vector<Object*>{laterTwin, twin}));
  first->setActive(false);
  // As a root, Hidden no longer depends on First or Twin, so its own flag is all that keeps Deep
  // from being found.
  hidden->setParent(nullptr);  // keeps its own inactive flag
  EXPECT_EQ(scene.find("Deep"), nullptr);
  hidden->setActive(true);
  EXPECT_EQ(scene.find("Deep"), deep);
}

TEST_F(Finding, RenamingRetaggingAndDestroyingKeepTheTablesRight) {
  laterTwin->setName("Single");
  EXPECT_EQ(scene.findAll("Twin"), (std::vector<Object*>{twin}));
  EXPECT_EQ(scene.find("Single"), laterTwin);

  twin->setTag("Player");
  second->setTag("Player");
  EXPECT_EQ(scene.findWithTag("Player"), twin);
  // Second was tagged last and also comes later in the scene: Twin lies below First, which
  // precedes it.
  EXPECT_EQ(scene.findAllWithTag("Player"), (std::vector<Object*>{twin, second}));
  twin->setTag("Ball");
  EXPECT_EQ(scene.findWithTag("Player"), second);
  EXPECT_EQ(scene.findWithTag(""), nullptr);

  // Dooming Second dooms the object now named Single below it. Both leave the six objects at the
  // end of the frame, and First, Twin, Hidden and Deep remain.
  scene.destroy(*second);
  EXPECT_EQ(scene.findWithTag("Player"), nullptr) << "a doomed object is not found";
  scene.endOfFrame();
  EXPECT_EQ(scene.find("Single"), nullptr);
  EXPECT_EQ(scene.objectCount(), 4u);
}

TEST_F(Finding, ChildPathsSeeInactiveObjects) {
  // A path given to an object starts at its children, while one given to the scene starts at a
  // root's name, with or without a leading slash.
  EXPECT_EQ(first->findChild("Twin/Hidden/Deep"), deep);
  EXPECT_EQ(scene.findPath("First/Twin/Hidden"), hidden);
  EXPECT_EQ(scene.findPath("/First/Twin"), twin);
  EXPECT_EQ(scene.findPath("Second/Twin"), laterTwin);
  EXPECT_EQ(scene.findPath("First/Missing"), nullptr);
  EXPECT_EQ(first->findChild(""), nullptr);
  EXPECT_EQ(deep->path(), "First/Twin/Hidden/Deep");

  // Two roots of one name: the path goes on in the one that has the rest.
  Object& other = scene.create("First");
  // The older First has no Inner, so a search that settled on the first root of that name would
  // end in null.
  Object& only = scene.create("OnlyHere", &scene.create("Inner", &other));
  EXPECT_EQ(scene.findPath("First/Inner/OnlyHere"), &only);
}

TEST_F(Finding, RequireWarnsOncePerTextAndKeepsTheTextsUntilTaken) {
  EXPECT_EQ(scene.require("Twin", "Referee"), twin);
  EXPECT_EQ(scene.require("Goal", "Referee"), nullptr);
  EXPECT_EQ(scene.require("Goal", "Referee"), nullptr);
  EXPECT_EQ(scene.require("Goal", "Camera"), nullptr);
  // Three misses leave two texts: Referee's repeat adds nothing, but another asker makes a
  // different text.
  EXPECT_EQ(scene.takeWarnings(), (std::vector<std::string>{"missing object 'Goal' (asked by Referee)",
                                                            "missing object 'Goal' (asked by Camera)"}));
  EXPECT_TRUE(scene.takeWarnings().empty());
}

TEST_F(Finding, ReparentingBelowItselfIsRefused) {
  // Deep lies below First, so this move would close a loop in the tree. First stays a root and one
  // warning is left.
  first->setParent(deep);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(scene.takeWarnings().size(), 1u);
}

// The kept walk of allComponents is the fresh one after every kind of change to the tree.
TEST_F(Finding, AllComponentsFollowEveryChangeToTheTree) {
  testing::Log log;
  // Each call compares the kept walk with a fresh one before returning the labels, so every step
  // below checks both that the two agree and that the order is the expected one.
  auto labels = [&] {
    std::vector<std::string> kept, fresh;
    for (const testing::Recorder* r : scene.allComponents<testing::Recorder>()) kept.push_back(r->label());
    for (const testing::Recorder* r : scene.findComponents<testing::Recorder>(true))
      fresh.push_back(r->label());
    EXPECT_EQ(kept, fresh);
    return kept;
  };
  second->add<testing::Recorder>(log, "second");
  deep->add<testing::Recorder>(log, "deep");  // below an inactive object: counted too
  EXPECT_EQ(labels(), (std::vector<std::string>{"deep", "second"}));
  auto& onFirst = first->add<testing::Recorder>(log, "first");
  EXPECT_EQ(labels(), (std::vector<std::string>{"first", "deep", "second"}));
  deep->setParent(laterTwin);  // moves behind "second" in scene order
  EXPECT_EQ(labels(), (std::vector<std::string>{"first", "second", "deep"}));
  // The component goes at the end of the frame, so a frame is run before the lists are compared.
  first->remove(onFirst);
  testing::runFrame(scene);
  EXPECT_EQ(labels(), (std::vector<std::string>{"second", "deep"}));
  // By now Deep hangs below the twin in Second, so this one destroy takes both remaining
  // recorders.
  scene.destroy(*second);
  testing::runFrame(scene);
  EXPECT_TRUE(labels().empty());
}

}  // namespace
}  // namespace eng
