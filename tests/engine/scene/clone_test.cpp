// Copying a subtree: components cloned, inner references remapped, outer ones kept.
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

using testing::Log;
using testing::Recorder;

/// Points at objects and a component, inside or outside the copied subtree.
class Pointer : public Cloneable<Pointer> {
 public:
  Ref<Object> target;
  Ref<Recorder> recorder;
  int copiedValue = 0;
  // Each handle goes through the map, which swaps a target inside the copied subtree for its copy
  // and leaves one outside alone. copiedValue needs no line here: the clone carries it over by
  // itself.
  void remapRefs(const CloneMap& map) override {
    map.remap(target);
    map.remap(recorder);
  }
};

TEST(Clone, CopiesComponentsRemapsInnerReferencesAndKeepsOuterOnesAndActiveFlags) {
  Log log;
  Object* original = nullptr;
  Object* outside = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    outside = &s.create("Outside");
    original = &s.create("Crate");
    original->setTag("Loot");
    original->setLocalScale(glm::vec3(2));
    Object& lid = s.create("Lid", original);
    lid.add<Recorder>(log, "lid");
    Object& spare = s.create("Spare", original);
    spare.setActive(false);
    spare.add<Recorder>(log, "spare");
    auto& inner = original->add<Pointer>();
    inner.target = lid.ref();
    inner.recorder = lid.getRef<Recorder>();
    inner.copiedValue = 42;
    // The lid's own Pointer aims out of the crate, the case in which remapping must leave the
    // handle as it is.
    lid.add<Pointer>().target = outside->ref();
  });
  // The load has already logged the original lid's awake and enable; clearing leaves only what
  // instantiate() causes.
  log.clear();

  Object& copy = scene->instantiate(*original);
  EXPECT_EQ(copy.name(), "Crate(Clone)");
  EXPECT_EQ(copy.tag(), "Loot");
  EXPECT_EQ(copy.localScale(), glm::vec3(2));
  ASSERT_EQ(copy.childCount(), 2u);
  Object& lidCopy = *copy.child(0);
  // Only the root of the copy gets the "(Clone)" suffix; names below it stay, so paths inside the
  // copy still work.
  EXPECT_EQ(lidCopy.name(), "Lid");
  EXPECT_FALSE(copy.child(1)->activeSelf());

  const auto* pointer = copy.get<Pointer>();
  EXPECT_EQ(pointer->copiedValue, 42);
  EXPECT_EQ(pointer->target.get(), &lidCopy);
  EXPECT_EQ(pointer->recorder.get(), lidCopy.get<Recorder>());
  EXPECT_NE(pointer->recorder.get(), original->child(0)->get<Recorder>());
  EXPECT_EQ(lidCopy.get<Pointer>()->target.get(), outside) << "an outer reference is kept";
  EXPECT_EQ(original->get<Pointer>()->target.get(), original->child(0)) << "the original is untouched";
  EXPECT_EQ(log, (Log{"lid.awake", "lid.enable"})) << "the inactive copy waits for its activation";
  EXPECT_EQ(scene->findAll("Lid").size(), 2u);
}

TEST(Clone, CopyActivateDetachAndMoveWithinOneCall) {
  Log log;
  Object* prefab = nullptr;
  Object* holder = nullptr;
  auto scene = testing::loadedScene([&](Scene& s) {
    holder = &s.create("Holder");
    holder->setLocalPosition({10, 0, 0});
    prefab = &s.create("Ball", holder);
    prefab->add<Recorder>(log, "ball", true);
    // The prefab is switched off before the build ends, so it never wakes and every entry below
    // comes from the copy.
    prefab->setActive(false);
  });
  log.clear();
  testing::runFrame(*scene, [&] {
    Object& ball = scene->instantiate(*prefab, holder);
    EXPECT_TRUE(log.empty());
    ball.setActive(true);
    // Detaching keeps the world position: at the holder's (10, 0, 0) with no offset of its own,
    // the ball stays there, and the move then gives (10, 1, 0).
    ball.setParent(nullptr);
    ball.translate({0, 1, 0});
    EXPECT_EQ(ball.position(), glm::vec3(10, 1, 0));
    EXPECT_EQ(log, (Log{"ball.awake", "ball.enable"}));
  });
  EXPECT_EQ(log, (Log{"ball.awake", "ball.enable", "ball.start", "ball.late"}));
}

TEST(Clone, CopyPlacedInsideItsOriginalCopiesTheOriginalOnly) {
  auto scene = testing::loadedScene([](Scene&) {});
  Object& tree = scene->create("Tree");
  scene->create("Branch", &tree);
  // The copy is hung below the very object being copied. A walk that picked up new children as it
  // went would meet the copy itself; instead the copy has Branch alone, and the tree has Branch
  // and the copy.
  Object& copy = scene->instantiate(tree, &tree);
  EXPECT_EQ(copy.parent(), &tree);
  EXPECT_EQ(copy.childCount(), 1u);
  EXPECT_EQ(tree.childCount(), 2u);
}

}  // namespace
}  // namespace eng
