// The icons of things: prizes, the board's dice, what a player wears, and the shop.
#include "scenes/kit/theme_icons.h"
#include "scenes/kit/theme_paint.h"

namespace scenes::theme {
namespace {

using eng::Canvas2D;
using namespace palette;
using paint::inked;
using paint::polygon;

// A full turn in radians, the unit of the arc angles below.
constexpr float kTurn = 6.2831853f;
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Rims and fills the current path, so the caller lays the shape first. `y0` and `y1` bound the
// gradient and follow the shape's own top and bottom: the trophy's stem starts at y 56 and is 16
// high, hence 56 and 72. The fill comes after the stroke to cover the part of the rim that falls
// inside the shape.
void goldFill(Canvas2D& c, float y0, float y1) {
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(rgb(255, 228, 100), kGoldDark, y0, y1);
}

void trophy(Canvas2D& c) {
  // Each handle is the outer half of a circle. The left one sweeps from 0.25 to 0.75 of a turn,
  // through the half turn that points to -x; the right one from 0.75 to 1.25, through the full
  // turn that points to +x.
  for (float side : {-1.0f, 1.0f}) {
    c.arc({48 + side * 28, 30}, 12, side < 0 ? kTurn * 0.25f : kTurn * 0.75f,
          side < 0 ? kTurn * 0.75f : kTurn * 1.25f);
    // A dark stroke of 6 + 6 = 12 under a gold one of 6 leaves a rim of 3 on either side.
    c.stroke(kOutline, 6 + paint::kInk);
    c.arc({48 + side * 28, 30}, 12, side < 0 ? kTurn * 0.25f : kTurn * 0.75f,
          side < 0 ? kTurn * 0.75f : kTurn * 1.25f);
    c.stroke(kGold, 6);
  }
  c.moveTo({20, 14});
  c.lineTo({76, 14});
  c.curveTo({76, 44}, {64, 58}, {48, 58});
  c.curveTo({32, 58}, {20, 44}, {20, 14});
  c.close();
  goldFill(c, 14, 58);
  c.roundedRect({42, 56, 12, 16}, 3);
  goldFill(c, 56, 72);
  c.roundedRect({26, 70, 44, 16}, 5);
  c.stroke(kOutline, paint::kInk);
  c.fill(kWoodDark);
  paint::sheen(c, {28, 18, 10, 26}, 0.45f);
}

void key(Canvas2D& c) {
  c.circle({28, 48}, 20);
  goldFill(c, 28, 68);
  // The hole is a dark disc painted on the ring, not an opening: what lies behind the icon does
  // not show through.
  c.circle({28, 48}, 8);
  c.fill(kOutline);
  // The shaft starts at x 46, inside the ring's edge at 28 + 20 = 48, so the two join without a
  // gap.
  polygon(c, {{46, 42},
              {88, 42},
              {88, 54},
              {82, 54},
              {82, 66},
              {72, 66},
              {72, 54},
              {66, 54},
              {66, 62},
              {58, 62},
              {58, 54},
              {46, 54}});
  goldFill(c, 42, 66);
}

void chest(Canvas2D& c) {
  c.moveTo({10, 44});
  c.lineTo({10, 34});
  c.curveTo({10, 10}, {86, 10}, {86, 34});
  c.lineTo({86, 44});
  c.close();
  inked(c, kWood);
  c.roundedRect({10, 44, 76, 40}, 6);
  inked(c, kWoodDark);
  // The bands run over lid and box alike, from y 18 to the box's foot at 84, so they must follow
  // both. Their centres, x 26 and 70, mirror each other about 48.
  for (float x : {22.0f, 66.0f}) {
    c.roundedRect({x, 18, 8, 66}, 2);
    inked(c, kGold, 4);
  }
  c.roundedRect({38, 36, 20, 22}, 5);
  goldFill(c, 36, 58);
  c.circle({48, 46}, 3.5f);
  c.fill(kOutline);
}

void dice(Canvas2D& c) {
  c.roundedRect({12, 12, 72, 72}, 16);
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(kWhite, rgb(214, 218, 232), 12, 84);
  for (glm::vec2 pip : {glm::vec2{32, 32}, {64, 32}, {48, 48}, {32, 64}, {64, 64}}) {
    c.circle(pip, 7);
    c.fill(kButtonDanger.lip);
  }
}

void hat(Canvas2D& c) {
  c.moveTo({14, 62});
  // The controls lie at y 18, but the crown peaks at (62 + 3 * 18 + 3 * 18 + 62) / 8 = 29. The
  // button on top, centred at 24 with radius 6, reaches down to 30 and so touches it; move one and
  // the other must follow.
  c.curveTo({14, 18}, {82, 18}, {82, 62});
  c.close();
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(kButtonDanger.top, kButtonDanger.bottom, 20, 62);
  c.moveTo({8, 64});
  c.curveTo({30, 54}, {70, 56}, {92, 68});
  c.lineTo({88, 76});
  c.curveTo({66, 68}, {30, 66}, {10, 74});
  c.close();
  inked(c, kButtonDanger.lip);
  c.circle({48, 24}, 6);
  inked(c, kWhite);
}

void shirt(Canvas2D& c) {
  polygon(c, {{32, 12},
              {40, 18},
              {56, 18},
              {64, 12},
              {88, 26},
              {78, 46},
              {68, 40},
              {68, 86},
              {28, 86},
              {28, 40},
              {18, 46},
              {8, 26}});
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(kButtonSecondary.top, kButtonSecondary.bottom, 12, 86);
  // The collar hangs from the two neck corners of the outline above. It is an open curve, stroked
  // only.
  c.moveTo({40, 18});
  c.curveTo({42, 28}, {54, 28}, {56, 18});
  c.stroke(kOutline, 4);
  c.roundedRect({44, 40, 8, 30}, 3);
  c.fill({1, 1, 1, 0.8f});
}

void cup(Canvas2D& c) {
  // A tournament cup: wide bowl, two big handles, silver, on a short foot.
  for (float side : {-1.0f, 1.0f}) {
    // The handles go first, with both ends inside the bowl's outline, so that the bowl hides where
    // they stop.
    c.moveTo({48 + side * 22, 22});
    c.curveTo({48 + side * 46, 18}, {48 + side * 44, 50}, {48 + side * 16, 52});
    c.stroke(kOutline, 7 + paint::kInk);
    c.moveTo({48 + side * 22, 22});
    c.curveTo({48 + side * 46, 18}, {48 + side * 44, 50}, {48 + side * 16, 52});
    c.stroke(kSilver, 7);
  }
  c.moveTo({22, 16});
  c.lineTo({74, 16});
  c.curveTo({74, 50}, {62, 62}, {48, 62});
  c.curveTo({34, 62}, {22, 50}, {22, 16});
  c.close();
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(kWhite, rgb(150, 160, 184), 16, 62);
  polygon(c, {{42, 60}, {54, 60}, {58, 74}, {38, 74}});
  inked(c, kSilver);
  c.roundedRect({28, 72, 40, 14}, 5);
  inked(c, kButtonSecondary.lip);
  // A five-pointed star: outer and inner corners take turns, starting from the top point.
  polygon(
      c,
      {{48, 26}, {52, 35}, {61, 36}, {54, 42}, {56, 51}, {48, 46}, {40, 51}, {42, 42}, {35, 36}, {44, 35}});
  c.fill(kGold);
}

void gift(Canvas2D& c) {
  for (float side : {-1.0f, 1.0f}) {
    // Each loop of the bow leaves from and returns to the middle of the lid's top edge; the lid,
    // painted later, covers the knot.
    c.moveTo({48, 26});
    c.curveTo({48 + side * 10, 4}, {48 + side * 34, 10}, {48, 26});
    c.stroke(kOutline, 6 + paint::kInk);
    c.moveTo({48, 26});
    c.curveTo({48 + side * 10, 4}, {48 + side * 34, 10}, {48, 26});
    c.stroke(kGold, 6);
  }
  c.roundedRect({16, 40, 64, 46}, 6);
  inked(c, kButtonDanger.bottom);
  c.roundedRect({10, 26, 76, 18}, 6);
  inked(c, kButtonDanger.top);
  // The ribbon spans lid and box: from the lid's top at 26 down 60 to the box's foot at 40 + 46 =
  // 86.
  c.roundedRect({41, 26, 14, 60}, 2);
  inked(c, kGold, 4);
}

void videoCamera(Canvas2D& c) {
  for (glm::vec2 reel : {glm::vec2{28, 24}, glm::vec2{54, 22}}) {
    c.circle(reel, 13);
    inked(c, kMetalDark);
    c.circle(reel, 4);
    c.fill(kMetal);
  }
  c.roundedRect({10, 38, 56, 40}, 9);
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(rgb(110, 116, 136), kMetalDark, 38, 78);
  // The lens starts at x 64, two units inside the body's right edge at 66, so that they overlap.
  polygon(c, {{64, 50}, {88, 38}, {88, 78}, {64, 66}});
  inked(c, kMetalDark);
  c.circle({24, 50}, 5);
  c.fill(kButtonDanger.bottom);
}

void cart(Canvas2D& c) {
  // Handle, post and bottom rail are one line, laid first so that the basket covers the post's
  // middle.
  paint::inkedLine(c, {{12, 18}, {22, 18}, {31, 66}, {76, 66}}, kWhite, 7);
  polygon(c, {{22, 28}, {86, 28}, {78, 56}, {28, 56}});
  inked(c, kWhite);
  for (float x : {38.0f, 68.0f}) {
    paint::inkedLine(c, {{x - 2, 34}, {x, 50}}, kMetal, 3);
    c.circle({x, 78}, 8);
    inked(c, kMetalDark);
  }
}

}  // namespace

// Gives the painter for an icon of this group, or nullptr for any other, which the caller has to
// check for. A new item needs a case here as well as a painter: without one it falls to the
// default and still compiles.
IconPainter itemIconPainter(Icon icon) {
  switch (icon) {
    case Icon::Trophy:
      return trophy;
    case Icon::Key:
      return key;
    case Icon::Chest:
      return chest;
    case Icon::Dice:
      return dice;
    case Icon::Hat:
      return hat;
    case Icon::Shirt:
      return shirt;
    case Icon::Cup:
      return cup;
    case Icon::Gift:
      return gift;
    case Icon::VideoCamera:
      return videoCamera;
    case Icon::Cart:
      return cart;
    default:
      return nullptr;
  }
}

}  // namespace scenes::theme
