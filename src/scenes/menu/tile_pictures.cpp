// The pictures on the game tiles: a small painted scene of each game, in the theme's inked style.
#include "scenes/menu/menu_scene.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "common/game_table.h"
#include "engine/ui/ui.h"
#include "scenes/kit/palette.h"

namespace scenes::menu {
namespace {

using eng::Canvas2D;
using namespace palette;

// Size of each tile picture, and the coordinate space its painters draw in: x runs right from 0 to
// 240 and y runs down from 0 to 150, so "higher" means a smaller y. Many painters write 240, 150
// or a remainder such as 98 = 150 - 52 as plain numbers, so a new size means going through them as
// well.
constexpr glm::ivec2 kPicture{240, 150};
constexpr float kInk = 5;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kSky = rgb(132, 200, 248);
constexpr glm::vec4 kSkyLow = rgb(206, 236, 255);

glm::vec4 colour(game::Slot slot) { return player(slot).base; }

// Expects a finished path and paints it twice, outline first. The fill then covers whatever part
// of the stroke lies inside the shape, so the order of the two calls decides how thick the line
// looks.
void inked(Canvas2D& c, glm::vec4 fill, float width = kInk) {
  c.stroke(kOutline, width);
  c.fill(fill);
}

// Builds a closed path and paints nothing; the caller strokes, fills or inks it afterwards. The
// points are joined in the order given, and the last is joined back to the first.
void poly(Canvas2D& c, std::initializer_list<glm::vec2> points) {
  bool first = true;
  for (glm::vec2 p : points) {
    first ? c.moveTo(p) : c.lineTo(p);
    first = false;
  }
  c.close();
}

/// Sky over a ground that starts at `horizon`.
void backdrop(Canvas2D& c, glm::vec4 ground, glm::vec4 groundFar, float horizon = 70) {
  // The sky rectangle covers the whole picture, and the ground is laid over its lower part. In the
  // second gradient `groundFar` sits at the horizon and `ground` at the bottom edge: soccer passes
  // kGrass, kGrassLight and 52, so the light green is at y 52 and the darker one at y 150.
  c.roundedRect({0, 0, float(kPicture.x), float(kPicture.y)}, 0);
  c.fillVertical(kSky, kSkyLow, 0, horizon);
  c.roundedRect({0, horizon, float(kPicture.x), float(kPicture.y) - horizon}, 0);
  c.fillVertical(groundFar, ground, horizon, float(kPicture.y));
}

/// A big-headed player seen from the front: body, head, and eyes that look `look` (-1..1) aside.
void figure(Canvas2D& c, glm::vec2 feet, float s, glm::vec4 body, float look = 0) {
  // `feet` is the middle of the bottom edge, and the rest is measured upward from it. The head's
  // centre is 40 * s up with a radius of 14 * s, so a figure is 54 * s tall, or 81 pixels at s =
  // 1.5. The head reaches down to 26 * s, below the body's top at 30 * s, and is painted second to
  // hide the join.
  c.roundedRect({feet.x - 11 * s, feet.y - 30 * s, 22 * s, 30 * s}, 9 * s);
  inked(c, body, 4);
  c.circle({feet.x, feet.y - 40 * s}, 14 * s);
  inked(c, body, 4);
  // The pupil shifts by 4.2 and the white by 3 for the same `look`, so at full look the pupil sits
  // 1.2 * s off the white's centre. With its radius of 1.8 that reaches 3.0, still inside the
  // white's 3.6.
  for (float side : {-1.0f, 1.0f}) {
    c.circle({feet.x + side * 5 * s + look * 3 * s, feet.y - 42 * s}, 3.6f * s);
    c.fill(kWhite);
    c.circle({feet.x + side * 5 * s + look * 4.2f * s, feet.y - 42 * s}, 1.8f * s);
    c.fill(kOutline);
  }
}

void ball(Canvas2D& c, glm::vec2 at, float r) {
  c.circle(at, r);
  inked(c, kWhite, 4);
  // A pentagon with one corner up, scaled from the radius so that it stays inside the ball at any
  // size.
  poly(c, {{at.x, at.y - r * 0.45f},
           {at.x + r * 0.43f, at.y - r * 0.14f},
           {at.x + r * 0.27f, at.y + r * 0.37f},
           {at.x - r * 0.27f, at.y + r * 0.37f},
           {at.x - r * 0.43f, at.y - r * 0.14f}});
  c.fill(kOutline);
}

void wheel(Canvas2D& c, glm::vec2 at, float r) {
  c.circle(at, r);
  inked(c, rgb(50, 46, 60), 4);
  c.circle(at, r * 0.45f);
  c.fill(rgb(190, 190, 200));
}

/// A chunky car seen from the side, facing right.
void car(Canvas2D& c, glm::vec2 at, float s, glm::vec4 body, float wheelScale = 1) {
  // `at` is the middle of the car near the road: the hubs lie 4 * s above it, so wheels of normal
  // size reach 5 * s below it. The parts go from back to front, with the wheels last, over the
  // lower edge of the body.
  c.roundedRect({at.x - 34 * s, at.y - 22 * s, 68 * s, 18 * s}, 7 * s);
  inked(c, body, 4);
  c.roundedRect({at.x - 18 * s, at.y - 36 * s, 32 * s, 16 * s}, 6 * s);
  inked(c, lighter(body, 0.2f), 4);
  c.roundedRect({at.x - 13 * s, at.y - 32 * s, 22 * s, 9 * s}, 3 * s);
  c.fill(rgb(200, 236, 255));
  // `wheelScale` changes the radius but not the hub, so large wheels grow up over the body as well
  // as down.
  wheel(c, {at.x - 20 * s, at.y - 4 * s}, 9 * s * wheelScale);
  wheel(c, {at.x + 20 * s, at.y - 4 * s}, 9 * s * wheelScale);
}

void soccer(Canvas2D& c) {
  backdrop(c, kGrass, kGrassLight, 52);
  for (int i = 0; i < 4; ++i) {
    c.roundedRect({float(i) * 60, 52, 30, 98}, 0);
    c.fill(kPitchStripe);
  }
  // The goal frame is one rectangle stroked twice, dark at 10 and then white at 5, which leaves a
  // dark edge on both sides of the white bar. The wider stroke has to come first, or it would
  // cover the white.
  c.roundedRect({168, 34, 62, 46}, 2);
  c.stroke(kOutline, 10);
  c.roundedRect({168, 34, 62, 46}, 2);
  c.stroke(kWhite, 5);
  figure(c, {60, 132}, 1.5f, colour(game::Slot::Blue), 1);
  figure(c, {182, 126}, 1.3f, colour(game::Slot::Red), -1);
  ball(c, {118, 120}, 14);
}

void combat(Canvas2D& c) {
  backdrop(c, kSand, kSandDark, 64);
  c.roundedRect({96, 40, 48, 52}, 6);
  inked(c, kWoodDark, 4);
  figure(c, {50, 134}, 1.45f, colour(game::Slot::Blue), 1);
  figure(c, {192, 134}, 1.45f, colour(game::Slot::Red), -1);
  // Painted after both figures so that it lies over the blue one. It ends at x 88, and the three
  // yellow dashes that follow at its height start at x 102, on the way to the red figure.
  c.roundedRect({62, 96, 26, 9}, 3);
  inked(c, rgb(70, 70, 80), 3);
  for (float x : {102.0f, 122.0f, 142.0f}) {
    c.roundedRect({x, 98, 12, 5}, 2.5f);
    c.fill(rgb(255, 214, 80));
  }
}

void tanks(Canvas2D& c) {
  backdrop(c, kGrassDark, kGrass, 60);
  // `at` is the middle of the tracks near the ground, and the sign of `dir` picks the side the
  // barrel points to.
  auto tank = [&](glm::vec2 at, glm::vec4 body, float dir) {
    c.roundedRect({at.x - 36, at.y - 18, 72, 20}, 8);
    inked(c, rgb(60, 58, 66), 4);
    c.roundedRect({at.x - 30, at.y - 34, 60, 18}, 6);
    inked(c, body, 4);
    c.circle({at.x, at.y - 38}, 13);
    inked(c, body, 4);
    // A rectangle is placed by its left edge, so the two directions need different offsets: facing
    // right the barrel spans at.x + 8 to at.x + 44, facing left at.x - 44 to at.x - 8. Both start
    // within the turret's radius of 13.
    c.roundedRect({dir > 0 ? at.x + 8 : at.x - 44, at.y - 43, 36, 8}, 3);
    inked(c, darker(body, 0.2f), 3);
  };
  tank({62, 128}, colour(game::Slot::Green), 1);
  tank({180, 104}, colour(game::Slot::Yellow), -1);
}

void chicken(Canvas2D& c) {
  backdrop(c, kDirt, kGrassLight, 58);
  c.roundedRect({0, 64, 240, 8}, 2);
  inked(c, kWood, 3);
  // `at` is the centre of the hen's body, not its feet. Head, comb and beak are offset to the
  // right and scaled with `s`, so the hen faces right; a mirrored hen would need its x offsets
  // negated.
  auto hen = [&](glm::vec2 at, float s) {
    c.circle(at, 16 * s);
    inked(c, kWhite, 4);
    c.circle({at.x + 12 * s, at.y - 14 * s}, 9 * s);
    inked(c, kWhite, 4);
    c.circle({at.x + 12 * s, at.y - 25 * s}, 4 * s);
    inked(c, rgb(230, 50, 40), 3);
    poly(c, {{at.x + 20 * s, at.y - 16 * s}, {at.x + 30 * s, at.y - 12 * s}, {at.x + 20 * s, at.y - 9 * s}});
    inked(c, rgb(255, 180, 40), 2);
  };
  hen({150, 116}, 1.3f);
  hen({204, 92}, 0.9f);
  figure(c, {64, 138}, 1.5f, colour(game::Slot::Yellow), 1);
}

void pushCars(Canvas2D& c) {
  backdrop(c, kAsphalt, kRock, 64);
  // The dashes belong to the road, so they come before the cars, which may cover them. The nearer,
  // red car is painted last.
  for (float x : {10.0f, 70.0f, 130.0f, 190.0f}) {
    c.roundedRect({x, 100, 34, 6}, 2);
    c.fill(kRoadLine);
  }
  car(c, {80, 96}, 1.1f, colour(game::Slot::Blue));
  car(c, {176, 140}, 1.1f, colour(game::Slot::Red));
}

void runAway(Canvas2D& c) {
  backdrop(c, kGrass, kGrassLight, 62);
  c.circle({186, 96}, 40);
  inked(c, rgb(190, 60, 70), 5);
  // The eyes are shifted 10 to the left of the ball's middle and the pupils 4 further, so the ball
  // looks at the two figures on its left. The figures look left too, away from it.
  for (float side : {-1.0f, 1.0f}) {
    c.circle({186 + side * 14 - 10, 86}, 8);
    c.fill(kWhite);
    c.circle({186 + side * 14 - 14, 88}, 4);
    c.fill(kOutline);
  }
  figure(c, {60, 136}, 1.4f, colour(game::Slot::Green), -1);
  figure(c, {108, 120}, 1.1f, colour(game::Slot::Blue), -1);
}

void racing(Canvas2D& c) {
  backdrop(c, kGrass, kGrassLight, 56);
  // The road starts 10 pixels left of the picture and ends 10 pixels right of it, which keeps its
  // two upright end lines out of sight.
  c.roundedRect({-10, 82, 260, 52}, 20);
  inked(c, kAsphalt, 4);
  // Eight rows of 6.5 make 52, the height of the road, so the chequered line fits it exactly. The
  // second column swaps the two colours of the first.
  for (int i = 0; i < 8; ++i) {
    c.roundedRect({200, 82 + float(i) * 6.5f, 6.5f, 6.5f}, 0);
    c.fill(i % 2 ? kWhite : kOutline);
    c.roundedRect({206.5f, 82 + float(i) * 6.5f, 6.5f, 6.5f}, 0);
    c.fill(i % 2 ? kOutline : kWhite);
  }
  car(c, {74, 118}, 0.95f, colour(game::Slot::Yellow));
  car(c, {150, 130}, 0.95f, colour(game::Slot::Red));
}

void motoCross(Canvas2D& c) {
  backdrop(c, kDirt, kDirtDark, 60);
  // The curve does not touch its control points: with both at y 60 and both ends at y 150, the
  // crest comes to (150 + 180 + 180 + 150) / 8 = 82.5. Closing the path draws the hill's base
  // along the picture's bottom edge.
  c.moveTo({0, 150});
  c.curveTo({60, 60}, {120, 60}, {170, 150});
  c.close();
  inked(c, kDirtDark, 4);
  // The bike is placed by its rear hub's height, with the front hub 4 higher. Frame and rider are
  // offset from the same point, so moving `at` moves them together.
  const glm::vec2 at{104, 84};
  wheel(c, {at.x - 22, at.y}, 12);
  wheel(c, {at.x + 22, at.y - 4}, 12);
  // The frame is a bare line, so it gets its dark edge from a wide stroke under a narrow one, with
  // the path built again for the second. The rider follows so that the frame stays behind him.
  poly(c, {{at.x - 22, at.y}, {at.x + 4, at.y - 18}, {at.x + 22, at.y - 4}});
  c.stroke(kOutline, 9);
  poly(c, {{at.x - 22, at.y}, {at.x + 4, at.y - 18}, {at.x + 22, at.y - 4}});
  c.stroke(colour(game::Slot::Red), 5);
  figure(c, {at.x, at.y - 14}, 0.9f, colour(game::Slot::Blue), 1);
}

void street(Canvas2D& c) {
  backdrop(c, kAsphalt, kRock, 54);
  // Stripes of 20 at steps of 34 leave gaps of 14 and run from x 30 to 220. Car and figure are
  // painted over them.
  for (int i = 0; i < 6; ++i) {
    c.roundedRect({30 + float(i) * 34, 88, 20, 50}, 2);
    c.fill(kWhite);
  }
  car(c, {186, 92}, 1.05f, rgb(250, 200, 40));
  figure(c, {80, 136}, 1.4f, colour(game::Slot::Red), 1);
}

void knockOut(Canvas2D& c) {
  backdrop(c, kWaterDeep, kWater, 50);
  // Two curves make an oval from y 73.5 to 121.5. The ice on top of it runs from about 77.5 to
  // 112, so the orange rim shows 4 pixels at the back and 9.5 at the front, which gives the
  // platform its thickness.
  c.moveTo({20, 96});
  c.curveTo({20, 66}, {220, 66}, {220, 96});
  c.curveTo({220, 130}, {20, 130}, {20, 96});
  c.close();
  inked(c, kConeOrange, 5);
  c.moveTo({36, 94});
  c.curveTo({36, 72}, {204, 72}, {204, 94});
  c.curveTo({204, 118}, {36, 118}, {36, 94});
  c.close();
  c.fill(kIce);
  figure(c, {80, 106}, 1.15f, colour(game::Slot::Blue), 1);
  figure(c, {160, 106}, 1.15f, colour(game::Slot::Red), -1);
  figure(c, {120, 92}, 0.95f, colour(game::Slot::Green), 0);
  figure(c, {214, 146}, 0.9f, colour(game::Slot::Yellow), -1);  // on the way off the edge
}

void steal(Canvas2D& c) {
  backdrop(c, kRock, lighter(kRock, 0.3f), 60);
  // The stack is painted from the bottom up. Each piece is 18 high but only 14 above the one
  // before, so it overlaps that one by 4, and it sits 8 further right. The circle is the piece's
  // own middle: 140 + 28 and 112 + 9.
  for (int i = 0; i < 3; ++i) {
    c.roundedRect({140 + float(i) * 8, 112 - float(i) * 14, 56, 18}, 4);
    inked(c, rgb(110, 190, 90), 4);
    c.circle({168 + float(i) * 8, 121 - float(i) * 14}, 5);
    c.fill(rgb(70, 140, 60));
  }
  figure(c, {70, 136}, 1.5f, colour(game::Slot::Green), 1);
}

void monsterTrucks(Canvas2D& c) {
  backdrop(c, kDirt, kSandDark, 64);
  // The hubs stay where a normal car has them while the wheel radius grows from 13.5 to 9 * 1.5 *
  // 1.9, about 25.7 pixels.
  car(c, {120, 106}, 1.5f, colour(game::Slot::Blue), 1.9f);
}

void party(Canvas2D& c) {
  backdrop(c, kGrassLight, kGrass, 50);
  for (int i = 0; i < 6; ++i) {
    // `i` is taken as radians, so the row waves unevenly: the first spot is at y 120, the second
    // near 108 and the last near 133.
    c.circle({28 + float(i) * 37, 120 - std::sin(float(i)) * 14}, 12);
    inked(c, i % 2 ? kGold : kPanelRim, 3);
  }
  c.roundedRect({92, 28, 56, 56}, 12);
  inked(c, kWhite, 5);
  for (glm::vec2 pip : {glm::vec2{106, 42}, {120, 56}, {134, 70}}) {
    c.circle(pip, 5);
    c.fill(kOutline);
  }
}

// The courses: each its own place and the hazard it is known by, on a path that winds up toward
// the finish flag, with the course's number in the corner.

/// Sky from `top` down to `low` over the whole picture.
void sky(Canvas2D& c, glm::vec4 top, glm::vec4 low) {
  // For courses that paint their own ground or towers; unlike `backdrop` it leaves no horizon, so
  // the painter has to cover the lower part itself.
  c.roundedRect({0, 0, float(kPicture.x), float(kPicture.y)}, 0);
  c.fillVertical(top, low, 0, float(kPicture.y));
}

/// The walked-on way: from the near left up to the far right, in stripes of `floor` and `floorAlt`.
void coursePath(Canvas2D& c, glm::vec4 floor, glm::vec4 floorAlt) {
  // The near edge starts 10 pixels outside the picture. The corners here are the same ones that
  // `at` works out below, so the two must be changed together.
  poly(c, {{-10, 150}, {86, 150}, {226, 54}, {196, 54}});
  inked(c, floor, 4);
  for (int i = 0; i < 4; ++i) {
    // Stripes cover half of each 0.22 step, from t = 0.12 to 0.89, where 0 is the near end and 1
    // the far end. A side of -1 is the left edge and 1 the right: the first stripe's near right
    // corner is x 86 + 140 * 0.12 = 102.8, y 150 - 96 * 0.12, about 138.5.
    const float t0 = 0.12f + 0.22f * float(i), t1 = t0 + 0.11f;
    auto at = [](float t, float side) {
      const glm::vec2 near{38 + side * 48, 150}, far{211 + side * 15, 54};
      return near + (far - near) * t;
    };
    poly(c, {at(t0, -1), at(t0, 1), at(t1, 1), at(t1, -1)});
    c.fill(floorAlt);
  }
}

/// Blue setting off at the near end, the finish flag at the far end, and the number of the course.
void runnerAndFinish(Canvas2D& c, int number) {
  // Each course painter calls this last, so that runner, flag and number lie over the hazards. The
  // number is passed by hand and has to agree with the course's id in `painterOf`.
  figure(c, {40, 144}, 1.05f, colour(game::Slot::Blue), 1);
  c.roundedRect({210, 18, 4, 38}, 1);
  c.fill(kOutline);
  poly(c, {{214, 18}, {234, 25}, {214, 32}});
  inked(c, colour(game::Slot::Yellow), 3);
  c.circle({24, 24}, 17);
  inked(c, kOutline, 3);
  c.text(std::to_string(number), {24, 24}, 24, kWhite);
}

// The crown reaches down to 11 * s above the foot while the trunk rises to 16 * s, so painting the
// crown second hides the top of the trunk.
void roundTree(Canvas2D& c, glm::vec2 foot, float s, glm::vec4 leaf) {
  c.roundedRect({foot.x - 3 * s, foot.y - 16 * s, 6 * s, 16 * s}, 2 * s);
  inked(c, kBark, 3);
  c.circle({foot.x, foot.y - 24 * s}, 13 * s);
  inked(c, leaf, 3);
}

void pine(Canvas2D& c, glm::vec2 foot, float s, glm::vec4 needles) {
  // No trunk is drawn: the triangle ends 4 * s above `foot` and its tip is 44 * s above it.
  poly(c, {{foot.x, foot.y - 44 * s}, {foot.x + 15 * s, foot.y - 4 * s}, {foot.x - 15 * s, foot.y - 4 * s}});
  inked(c, needles, 3);
}

void meadowCourse(Canvas2D& c) {
  backdrop(c, kGrassDark, kGrass, 46);
  // Trees go down before the path, so the path covers any part of them it crosses. The one at x
  // 235 is cut off by the picture's right edge.
  for (float x : {20.0f, 150.0f, 235.0f}) roundTree(c, {x, 62}, 1, kLeaf);
  roundTree(c, {176, 128}, 1.3f, kLeafLight);
  coursePath(c, kGrassLight, kGrass);
  // A bumper on the way and a jump pad further up.
  c.circle({92, 110}, 13);
  inked(c, rgb(230, 70, 60), 4);
  c.circle({92, 110}, 5);
  c.fill(kWhite);
  poly(c, {{150, 86}, {172, 86}, {178, 78}, {156, 78}});
  inked(c, kConeOrange, 3);
  runnerAndFinish(c, 1);
}

void seasideCourse(Canvas2D& c) {
  backdrop(c, kWater, kWaterDeep, 40);
  for (float x : {30.0f, 100.0f, 170.0f}) {
    // An open path on purpose: closing it would add a straight line under the wave. The control
    // points lie above and below y 70, which gives one crest and one trough.
    c.moveTo({x, 70});
    c.curveTo({x + 8, 64}, {x + 16, 76}, {x + 24, 70});
    c.stroke(kWhite, 3);
  }
  coursePath(c, kSand, kSandDark);
  // A belt rolling back toward the start, and a raft bobbing beside the way.
  poly(c, {{70, 128}, {118, 128}, {140, 112}, {94, 112}});
  inked(c, rgb(70, 70, 84), 3);
  for (float t : {0.2f, 0.5f, 0.8f}) {
    // The marks step along the belt's slant: t = 0.2 gives (91.2, 122.4) and t = 0.8 gives (118.8,
    // 117.6). As `poly` closes its path, each is a flat triangle outline.
    const glm::vec2 at = glm::vec2{82, 124} + glm::vec2{46, -8} * t;
    poly(c, {{at.x, at.y}, {at.x + 8, at.y - 4}, {at.x + 16, at.y}});
    c.stroke(kRoadLine, 3);
  }
  c.roundedRect({176, 112, 44, 12}, 4);
  inked(c, kWood, 3);
  runnerAndFinish(c, 2);
}

void farmCourse(Canvas2D& c) {
  backdrop(c, kGrass, kGrassLight, 52);
  // The red barn at the back.
  poly(c, {{150, 52}, {150, 28}, {170, 14}, {190, 28}, {190, 52}});
  inked(c, kRoofRed, 4);
  c.roundedRect({163, 34, 14, 18}, 2);
  inked(c, kWallCream, 3);
  coursePath(c, kWood, lighter(kWood, 0.2f));
  // A hay bale sweeping across on its rail.
  c.roundedRect({54, 100, 110, 5}, 2);
  inked(c, kMetalDark, 2);
  c.roundedRect({86, 80, 44, 28}, 8);
  inked(c, kStraw, 4);
  // The bands stop 4 pixels short of the bale's top and bottom, so they do not cut through its
  // outline.
  for (float x : {98.0f, 110.0f, 122.0f}) {
    c.moveTo({x, 84});
    c.lineTo({x, 104});
    c.stroke(darker(kStraw, 0.25f), 2);
  }
  runnerAndFinish(c, 3);
}

void canyonCourse(Canvas2D& c) {
  const glm::vec4 rock = rgb(196, 120, 80), rockFar = rgb(220, 150, 100);
  backdrop(c, rgb(210, 150, 100), rockFar, 44);
  poly(c, {{0, 44}, {30, 20}, {60, 44}});
  inked(c, rockFar, 3);
  poly(c, {{120, 44}, {140, 16}, {176, 44}});
  inked(c, rock, 3);
  coursePath(c, kSand, kSandDark);
  // A piston ramming out of the rock wall at the side of the way.
  c.roundedRect({150, 88, 40, 30}, 4);
  // Block, rod and head are painted in that order, each lapping 2 pixels over the one before: the
  // rod ends at x 152 on a block that starts at 150. A part that moves has to keep this overlap or
  // a gap shows.
  inked(c, rock, 4);
  c.roundedRect({112, 98, 40, 8}, 2);
  inked(c, kMetal, 3);
  c.roundedRect({100, 88, 14, 28}, 3);
  inked(c, rgb(230, 80, 60), 3);
  runnerAndFinish(c, 4);
}

void snowCourse(Canvas2D& c) {
  sky(c, rgb(150, 190, 230), rgb(230, 240, 250));
  poly(c, {{0, 70}, {50, 18}, {100, 70}});
  inked(c, kWhite, 3);
  poly(c, {{80, 70}, {150, 8}, {220, 70}});
  inked(c, rgb(214, 226, 244), 3);
  // The snow starts at the foot of the peaks and comes after them, so it covers the lower half of
  // their base line.
  c.roundedRect({0, 70, float(kPicture.x), 80}, 0);
  c.fill(kSnow);
  pine(c, {20, 110}, 1.1f, kPine);
  pine(c, {226, 140}, 1.3f, kPine);
  coursePath(c, kSnow, kIce);
  // A spinning ice disc with its stripes, mid-turn.
  c.moveTo({88, 108});
  // The control points at y 88 and 128 give a disc from y 93 to 123, flattened as if seen at a
  // slant. The two crossing stripes are plain fills on top of it.
  c.curveTo({88, 88}, {156, 88}, {156, 108});
  c.curveTo({156, 128}, {88, 128}, {88, 108});
  c.close();
  inked(c, kIce, 4);
  poly(c, {{100, 100}, {144, 116}, {140, 118}, {104, 98}});
  c.fill(rgb(60, 120, 220));
  poly(c, {{140, 98}, {104, 118}, {100, 116}, {144, 100}});
  c.fill(rgb(230, 70, 60));
  runnerAndFinish(c, 5);
}

void rooftopCourse(Canvas2D& c) {
  sky(c, kSky, kSkyLow);
  // Each entry is x, y, width and height, and each y and height add up to 150, so the towers stand
  // on the bottom edge.
  const std::array<glm::vec4, 4> towers{
      {{0, 30, 44, 120}, {50, 12, 40, 138}, {150, 24, 46, 126}, {200, 6, 40, 144}}};
  for (const glm::vec4& t : towers) {
    c.roundedRect(t, 2);
    inked(c, rgb(150, 160, 186), 3);
    // The limits keep whole windows inside the walls. The first tower, 44 wide with its top at 30,
    // gets columns at x 7, 19 and 31 and rows from y 40 to 136.
    for (float y = t.y + 10; y < 140; y += 16)
      for (float x = t.x + 7; x < t.x + t.z - 8; x += 12) {
        c.roundedRect({x, y, 6, 8}, 1);
        c.fill(kGlass);
      }
  }
  coursePath(c, kConcrete, rgb(176, 178, 184));
  // A boxing glove punching out of the wall beside the way.
  c.roundedRect({150, 96, 34, 26}, 3);
  inked(c, kMetalDark, 3);
  c.roundedRect({122, 104, 30, 8}, 2);
  inked(c, kMetal, 3);
  c.circle({114, 108}, 13);
  inked(c, rgb(220, 40, 40), 4);
  runnerAndFinish(c, 6);
}

void candyCourse(Canvas2D& c) {
  sky(c, rgb(120, 92, 170), rgb(250, 170, 150));
  for (glm::vec2 at : {glm::vec2{30, 60}, {200, 90}}) {
    // `at` is the centre of the sweet, not the foot of the stick. The stick starts there and is
    // painted first, so the sweet hides its upper end.
    c.roundedRect({at.x - 2, at.y, 4, 40}, 1);
    c.fill(kWhite);
    c.circle(at, 14);
    inked(c, kMintGreen, 3);
  }
  coursePath(c, kCandyPink, lighter(kCandyPink, 0.35f));
  // A giant hammer swinging across the way from its beam.
  c.roundedRect({70, 16, 120, 8}, 3);
  inked(c, kMintGreen, 3);
  c.moveTo({130, 24});
  c.lineTo({112, 82});
  c.stroke(kOutline, 6);
  // The handle ends at y 82, inside the head that spans 78 to 102, so the head must be painted
  // after it.
  c.roundedRect({92, 78, 40, 24}, 6);
  inked(c, rgb(250, 210, 60), 4);
  runnerAndFinish(c, 7);
}

void volcanoCourse(Canvas2D& c) {
  sky(c, rgb(70, 40, 50), rgb(200, 90, 60));
  poly(c, {{90, 74}, {138, 14}, {162, 14}, {220, 74}});
  inked(c, kRockDark, 4);
  // The lava shares the crater's top corners and has no outline of its own.
  poly(c, {{138, 14}, {162, 14}, {156, 30}, {144, 26}});
  c.fill(kLava);
  c.roundedRect({0, 74, float(kPicture.x), 76}, 0);
  c.fillVertical(kLava, rgb(200, 60, 30), 74, 150);
  coursePath(c, rgb(120, 96, 96), rgb(100, 80, 84));
  // A cannon at the top and its boulder rolling down.
  c.roundedRect({178, 58, 26, 14}, 6);
  inked(c, rgb(50, 46, 60), 3);
  // The boulder lies on the path's middle line, which is at about x 121 when y is 104. If
  // `coursePath` moves, this has to follow.
  c.circle({120, 104}, 14);
  inked(c, kRock, 4);
  runnerAndFinish(c, 8);
}

void nightCourse(Canvas2D& c) {
  sky(c, rgb(20, 24, 60), rgb(60, 60, 110));
  c.circle({200, 28}, 16);
  c.fill(rgb(250, 246, 210));
  for (glm::vec2 star : {glm::vec2{40, 20}, {90, 36}, {140, 14}, {70, 60}}) {
    c.circle(star, 1.6f);
    c.fill(kWhite);
  }
  // The ground starts at y 80, below the lowest star at y 60, so it covers none of them.
  c.roundedRect({0, 80, float(kPicture.x), 70}, 0);
  c.fill(rgb(30, 36, 70));
  pine(c, {224, 130}, 1.2f, rgb(40, 60, 70));
  coursePath(c, rgb(110, 110, 150), rgb(92, 92, 130));
  // A huge drum rolling across the way.
  c.roundedRect({80, 76, 70, 40}, 18);
  inked(c, rgb(120, 90, 170), 4);
  for (float x : {98.0f, 115.0f, 132.0f}) {
    c.moveTo({x, 80});
    c.lineTo({x, 112});
    c.stroke(rgb(250, 210, 60), 3);
  }
  runnerAndFinish(c, 9);
}

using Painter = void (*)(Canvas2D&);

// Ties a game's id to its painter, and gives null for an id that has none. A new game needs its
// case here to get a picture; the ids 1 to 9 are also the numbers painted on the course tiles.
Painter painterOf(int id) {
  switch (id) {
    case 55:
      return soccer;
    case 56:
      return combat;
    case 57:
      return tanks;
    case 58:
      return chicken;
    case 59:
      return pushCars;
    case 60:
      return runAway;
    case 61:
      return racing;
    case 62:
      return motoCross;
    case 63:
      return street;
    case 64:
      return knockOut;
    case 65:
      return steal;
    case 66:
      return monsterTrucks;
    case game::kPartyGameId:
      return party;
    case 1:
      return meadowCourse;
    case 2:
      return seasideCourse;
    case 3:
      return farmCourse;
    case 4:
      return canyonCourse;
    case 5:
      return snowCourse;
    case 6:
      return rooftopCourse;
    case 7:
      return candyCourse;
    case 8:
      return volcanoCourse;
    case 9:
      return nightCourse;
    default:
      return nullptr;
  }
}

}  // namespace

// Gives the name under which a picture is registered, such as "tile_picture_55". It does not check
// that the sprite exists.
std::string tilePicture(int id) { return fmt::format("tile_picture_{}", id); }

void registerTilePictures(eng::Ui& ui) {
  for (const game::GameInfo& info : game::gameTable()) {
    const std::string name = tilePicture(info.id);
    // A name that is already registered is left as it is, so calling this again adds nothing
    // twice.
    if (ui.sprite(name)) continue;
    // An id without a painter is passed over, and no sprite is registered under its name.
    if (Painter p = painterOf(info.id))
      ui.registerSprite(name, eng::SpriteRecipe{.size = kPicture, .paint = p});
  }
}

}  // namespace scenes::menu
