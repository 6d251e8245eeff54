#include "common/game_table.h"

#include <gtest/gtest.h>

#include "common/keys.h"
#include "common/slots.h"

namespace game {

// The party board loads its mini games by index: a course by its id, a game by its id less 45.
TEST(GameTable, SceneIndexesFollowTheIds) {
  for (const GameInfo& info : gameTable()) {
    if (isCourse(info.id))
      EXPECT_EQ(info.sceneIndex, info.id) << info.sceneName;
    else if (info.id == kPartyGameId)
      EXPECT_EQ(info.sceneIndex, 22);
    else
      EXPECT_EQ(info.sceneIndex, info.id - 45) << info.sceneName;
    EXPECT_EQ(gameBySceneName(info.sceneName)->id, info.id);
  }
  EXPECT_EQ(gameTable().size(), 22u);
  EXPECT_FALSE(gameById(54));
  EXPECT_FALSE(gameBySceneName("_234Players_Map_13"));
}

TEST(Slots, ColourWordsAreExactAndCaseSensitive) {
  EXPECT_EQ(slotOf("Green"), Slot::Green);
  EXPECT_FALSE(slotOf("green"));
  EXPECT_FALSE(slotOf(kDraw));
  EXPECT_EQ(keys::of(Slot::Red).joystickX, "joystickRed_X");
  EXPECT_EQ(keys::of(Slot::Yellow).releaseTime, "yellowReleaseTime");
  EXPECT_EQ(keys::of(Slot::Red).localBotname, "localBotname_Player1");
  EXPECT_FALSE(keys::of(Slot::Blue).stickX().saved);
}

}  // namespace game
