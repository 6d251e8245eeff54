// The menu shell's small components on a bare menu: the gradient's texture and its fade, the
// shadow that keeps below its parent, the anchor that moves into a list, the tiles' detector, and
// the analytics switch.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "app/menu_widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "game/app/menu_fixture.h"

namespace game {
namespace {

using test::BareMenu;

constexpr glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

GradientBackground& gradientOf(BareMenu& menu) {
  return *menu.scene().find("Backdrop")->get<GradientBackground>();
}

// The colours are set while the scene is built, before start, because the first texture is drawn
// from them. The sprite beside the gradient receives that texture as its image.
BareMenu menuWithGradient() {
  return BareMenu([](eng::Scene& s, MenuController&) {
    eng::Object& o = s.create("Backdrop");
    o.add<eng::Sprite>();
    auto& g = o.add<GradientBackground>();
    g.startColor = kRed;
    g.endColor = kBlue;
  });
}

// One step of an 8-bit channel is allowed as rounding. Column 0 is enough, as the texture is one
// pixel wide.
void expectColour(const eng::Texture& t, int row, glm::vec4 colour) {
  const glm::vec4 p = t.pixel(0, row);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(p[c], colour[c], 1 / 255.0f) << "row " << row << " channel " << c;
}

// Nine rows make eight equal steps, so row r holds the mix at r / 8: row 2 is 0.25, which gives
// (0.75, 0, 0.25, 1).
TEST(GradientBackground, NineRowsFromTheFirstColourToTheSecondAndAnUnchangedFrameUploadsNothing) {
  BareMenu menu = menuWithGradient();
  menu.start();
  GradientBackground& g = gradientOf(menu);
  ASSERT_TRUE(g.backgroundTexture);
  const eng::Texture& t = *g.backgroundTexture;
  EXPECT_EQ(t.width, 1);
  EXPECT_EQ(t.height, 9);
  EXPECT_TRUE(t.clamp);
  EXPECT_TRUE(t.bilinear);
  EXPECT_EQ(g.object().get<eng::Sprite>()->image, g.backgroundTexture);
  expectColour(t, 0, kRed);
  expectColour(t, 2, glm::mix(kRed, kBlue, 0.25f));
  expectColour(t, 4, glm::mix(kRed, kBlue, 0.5f));
  expectColour(t, 8, kBlue);

  // The version rises when the texture's pixels are written, so an equal number after two frames
  // proves that neither of them redrew it.
  const std::uint64_t drawn = t.version;
  menu.frame();
  menu.frame();
  EXPECT_EQ(t.version, drawn) << "the same colours again send nothing to the screen";
  // No frame follows: the call itself must redraw the texture.
  g.setColorNeg();  // both white
  EXPECT_GT(t.version, drawn);
  expectColour(t, 4, glm::vec4(1));
}

TEST(GradientBackground, OverridingFadesBothColoursAHundredthACallThenAnswersTrueAndDrawsNothing) {
  BareMenu menu = menuWithGradient();
  menu.start();
  GradientBackground& g = gradientOf(menu);
  // Red has the longest way, from 1 to 0.5, and decides the number of calls; blue needs just three
  // steps to 0.03, and the bottom colour is at its target from the start.
  const glm::vec4 top{0.5f, 0, 0.03f, 1}, bottom = kBlue;
  int calls = 0;
  float red = g.startColor.x;
  // The count covers the calls that answered false, and the limit of 200 ends the loop if the fade
  // never arrives.
  while (!g.OverrideColor(top, bottom) && calls < 200) {
    ++calls;
    EXPECT_LE(red - g.startColor.x, 0.01f + 1e-6f);
    red = g.startColor.x;
    expectColour(*g.backgroundTexture, 0, g.startColor);
  }
  EXPECT_GE(calls, 50);  // half of red, a hundredth a call; the last step lands on the target
  // Fifty steps of 0.01 cover the half, but rounding in float may leave a tiny rest that takes one
  // more call.
  EXPECT_LE(calls, 51);
  EXPECT_EQ(g.startColor, top);
  const std::uint64_t drawn = g.backgroundTexture->version;
  EXPECT_TRUE(g.OverrideColor(top, bottom));
  EXPECT_EQ(g.backgroundTexture->version, drawn) << "nothing is drawn once they are there";

  // One step of each colour channel; alpha stays as it was.
  glm::vec4 out;
  // Red goes up to 0.01 and green down to 0.99. Blue has 0.005 left, less than a step, and lands
  // on 1 without overshooting. The answer is false because red and green are still on their way.
  EXPECT_FALSE(GradientBackground::TransitionFromTo({0, 1, 0.995f, 0.5f}, {1, 0, 1, 1}, out));
  EXPECT_EQ(out, glm::vec4(0.01f, 0.99f, 1, 0.5f));
  // Equal colours answer true at once; the same variable serves as source, target and result.
  EXPECT_TRUE(GradientBackground::TransitionFromTo(out, out, out));
}

TEST(GradientBackground, ARandomPresetNeedsAsManyEndsAsStarts) {
  BareMenu menu = menuWithGradient();
  menu.start();
  GradientBackground& g = gradientOf(menu);
  // Both starts are the same blue, so the outcome is certain whichever preset the random pick
  // takes.
  g.startColors = {kBlue, kBlue};
  g.endColors = {kRed};
  g.setColorRand();
  EXPECT_EQ(g.startColor, kRed) << "too few ends: nothing changes";
  g.endColors = {kRed, kRed};
  g.setColorRand();
  EXPECT_EQ(g.startColor, kBlue);
  EXPECT_EQ(g.endColor, kRed);
}

TEST(DropShadow, ItStaysAtItsPlaceUnderItsParentAndATenthBelowWhateverMovesIt) {
  BareMenu menu([](eng::Scene& s, MenuController&) {
    eng::Object& cup = s.create("Cup");
    cup.setLocalPosition({3, 2, 1});
    cup.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    s.create("Shadow", &cup).add<DropShadow>();
  });
  menu.start();
  eng::Object& shadow = *menu.scene().find("Shadow");
  // Moved far away by hand; the next frame must put it back from the parent's place, not from
  // where it was left.
  shadow.setPosition({40, 40, 40});
  menu.frame();
  // (-0.1, 0.2) turned a quarter about z is (-0.2, -0.1); then a tenth lower.
  const glm::vec3 p = shadow.position();
  EXPECT_NEAR(p.x, 3 - 0.2f, 1e-4f);
  // The tenth is taken off after the turn, along the world's y. Taken off before it, the offset
  // would be (-0.1, 0.1), turned to (-0.1, -0.1), and the shadow would end at (2.9, 1.9) instead
  // of (2.8, 1.8).
  EXPECT_NEAR(p.y, 2 - 0.1f - 0.1f, 1e-4f);
  EXPECT_NEAR(p.z, 1, 1e-4f);
}

TEST(H_ScrollListMenu, AfterTheFirstFrameItMovesUnderTheNamedObjectKeepingItsLocalPlace) {
  BareMenu menu([](eng::Scene& s, MenuController&) {
    s.create("Row").setLocalPosition({100, 0, 0});
    eng::Object& hint = s.create("Hint");
    // Keeping the local place means that the object jumps on screen: under Row at x = 100, its
    // world x goes from 5 to 105.
    hint.setLocalPosition({5, 6, 0});
    hint.add<H_ScrollListMenu>().thisUIObjName = "Row";
    s.create("Stray").add<H_ScrollListMenu>().thisUIObjName = "Nowhere";
  });
  menu.start();
  eng::Object& hint = *menu.scene().find("Hint");
  // An assertion that stops the test, since the next line reads through the parent.
  ASSERT_NE(hint.parent(), nullptr);
  EXPECT_EQ(hint.parent()->name(), "Row");
  EXPECT_EQ(hint.localPosition(), glm::vec3(5, 6, 0));
  EXPECT_EQ(menu.scene().find("Stray")->parent(), nullptr) << "no such object: it stays where it is";
}

TEST(uiSlider_InputDetect, ItHandsTheTileThatHoldsItWhereverInTheTileItSits) {
  BareMenu menu([](eng::Scene& s, MenuController& m) {
    eng::Object& list = s.create("_234playersGamesScrollList");
    list.add<eng::ScrollList>();
    for (const char* id : {"56", "58"}) {
      // The tile's name is its game id, which the press is expected to store as currentGameId.
      eng::Object& tile = s.create(id, &list);
      tile.add<eng::Button>();
      eng::Object& picture = s.create("Background", &tile);
      picture.add<eng::Sprite>();
      // On the tile itself for one, on its picture for the other.
      (std::string(id) == "56" ? tile : picture).add<uiSlider_InputDetect>().mController =
          m.object().getRef<MenuController>();
    }
  });
  menu.start();
  // Set after the start, because a start resets this mode to 0.
  menu.store().setInt("_234PlayersGameMode", 1);
  for (const char* id : {"56", "58"}) {
    eng::Object& tile = *menu.scene().find("_234playersGamesScrollList")->findChild(id);
    // Looks on the tile first and then on its picture, matching the two places where the scene put
    // the detector.
    auto* detector = tile.get<uiSlider_InputDetect>();
    if (!detector) detector = tile.findChild("Background")->get<uiSlider_InputDetect>();
    EXPECT_EQ(&detector->tileOf(), &tile);
    detector->OnPointerDown();
    // The press is given a tenth of a second of frames before the chosen game is read from the
    // store.
    menu.run(0.1f);
    EXPECT_EQ(menu.store().getInt("currentGameId"), std::stoi(id));
  }
}

TEST(H_Analytic, AnalyticsAreSwitchedOffAtEveryStart) {
  BareMenu menu([](eng::Scene&, MenuController& m) { m.object().add<H_Analytic>(); });
  // Stored as 1 beforehand, so the 0 read at the end must have been written by the start.
  menu.store().setInt("isAnalyticsStatus_Live", 1);
  menu.start();
  EXPECT_EQ(menu.store().getInt("isAnalyticsStatus_Live"), 0);
}

}  // namespace
}  // namespace game
