/*
 * Draws the national flags with code and registers them as sprites, so that no picture files are
 * needed for them. A flag is a paint function on a 2D canvas: it lays a ground over the whole
 * picture, then puts shapes on top, and since later shapes cover earlier ones the order of the
 * calls is part of the drawing. Small helpers supply the common pieces, and the flag book ties a
 * country code to a paint. Registration walks the book, wraps the paint in a common rim and hands
 * it to the UI under the league's sprite name, with one more sprite for an unknown country. The
 * painters share no state beyond the constants, so one flag can be changed without touching
 * another, unless a helper is changed.
 */
#include "scenes/kit/flags.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/tournament.h"
#include "engine/ui/ui.h"
#include "online/league_countries.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {
namespace {

using palette::rgb;
using Paint = std::function<void(eng::Canvas2D&)>;

// The painters mix W and H with plain pixel numbers, such as Brazil's centre at {60, 40}. A new
// kFlagPixels would move the first kind and leave the second where it is, so the drawings must be
// gone over with it. y grows downwards from the top left corner.
constexpr float W = kFlagPixels.x, H = kFlagPixels.y;
constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite{1, 1, 1, 1};

// A corner radius of 0 makes a plain rectangle. It covers whatever was drawn before, so it belongs
// first in a painter.
void field(eng::Canvas2D& c, glm::vec4 colour) {
  c.roundedRect({0, 0, W, H}, 0);
  c.fill(colour);
}

/// Bands across (`across`) or down the flag, in proportion to their weights.
using Bands = std::vector<std::pair<glm::vec4, float>>;
// Weights count against their own sum, so they need not add up to 1: Portugal's 2 and 3 give the
// green 2/5 of the width and the red 3/5. The sum must not be zero; an empty list paints nothing.
void bands(eng::Canvas2D& c, bool across, const Bands& parts) {
  float total = 0;
  for (const auto& part : parts) total += part.second;
  float at = 0;
  for (const auto& [colour, weight] : parts) {
    const float length = (across ? H : W) * weight / total;
    // The extra half pixel runs under the next band, which is painted over it, so that no thin
    // seam shows where a boundary falls between two pixels.
    c.roundedRect(across ? glm::vec4{0, at, W, length + 0.5f} : glm::vec4{at, 0, length + 0.5f, H}, 0);
    c.fill(colour);
    at += length;
  }
}

/// A star of `points` points, the first one at `turn` radians from straight up.
void starPath(eng::Canvas2D& c, glm::vec2 centre, float outer, float inner, float turn, int points = 5) {
  // Outer and inner corners alternate, so a star of 5 points takes 10 corners, 36 degrees apart.
  // Even corners are the tips. Sine for x and minus cosine for y make angle 0 point up and let
  // angles grow clockwise on a canvas whose y runs down.
  for (int i = 0; i < 2 * points; ++i) {
    const float a = turn + kPi * float(i) / float(points);
    const float r = i % 2 == 0 ? outer : inner;
    const glm::vec2 p = centre + r * glm::vec2(std::sin(a), -std::cos(a));
    if (i == 0)
      c.moveTo(p);
    else
      c.lineTo(p);
  }
  // The path is only laid out here; the caller paints it.
  c.close();
}

// With the inner corners at 0.382 of the outer radius, the edges of neighbouring tips fall on
// common straight lines, as in a true five-pointed star. Other ratios make it look fat or spiky.
void star(eng::Canvas2D& c, glm::vec2 centre, float outer, glm::vec4 colour, float turn = 0) {
  starPath(c, centre, outer, outer * 0.382f, turn);
  c.fill(colour);
}

void line(eng::Canvas2D& c, glm::vec2 from, glm::vec2 to, glm::vec4 colour, float width) {
  c.moveTo(from);
  c.lineTo(to);
  c.stroke(colour, width);
}

void disc(eng::Canvas2D& c, glm::vec2 centre, float radius, glm::vec4 colour) {
  c.circle(centre, radius);
  c.fill(colour);
}

// The crescent is a white disc with a red one over it. The white reaches x = 44 + 20 = 64 and the
// red 49 + 16 = 65, so the ring is broken on the right. The star is turned a quarter left, which
// puts its first tip at x = 60, inside the opening.
void turkey(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(227, 10, 23);
  field(c, red);
  disc(c, {44, 40}, 20, kWhite);
  disc(c, {49, 40}, 16, red);
  star(c, {70, 40}, 10, kWhite, -kPi / 2);
}

/// The union flag over `scale` of the flag from its top left corner.
void unionFlag(eng::Canvas2D& c, float scale) {
  // Stroke widths shrink with `scale` as the lengths do, so the half-size flag in Australia's
  // corner keeps its proportions.
  const glm::vec4 red = rgb(200, 16, 46);
  const float w = W * scale, h = H * scale;
  c.roundedRect({0, 0, w, h}, 0);
  c.fill(rgb(1, 33, 105));
  for (auto [from, to] :
       {std::pair{glm::vec2{0, 0}, glm::vec2{w, h}}, std::pair{glm::vec2{w, 0}, glm::vec2{0, h}}}) {
    line(c, from, to, kWhite, 16 * scale);
    line(c, from, to, red, 5 * scale);
  }
  // The upright cross goes over the diagonals and hides their crossing. Both white arms are drawn
  // before either red one; otherwise the second white arm would cut through the first red one.
  // White 26 under red 15 leaves an edge of 5.5 on either side.
  line(c, {w / 2, 0}, {w / 2, h}, kWhite, 26 * scale);
  line(c, {0, h / 2}, {w, h / 2}, kWhite, 26 * scale);
  line(c, {w / 2, 0}, {w / 2, h}, red, 15 * scale);
  line(c, {0, h / 2}, {w, h / 2}, red, 15 * scale);
}

void unitedKingdom(eng::Canvas2D& c) { unionFlag(c, 1); }

void portugal(eng::Canvas2D& c) {
  bands(c, false, {{rgb(0, 102, 0), 2.0f}, {rgb(255, 0, 0), 3.0f}});
  c.circle({48, 40}, 15);
  c.stroke(rgb(255, 220, 0), 4);
  // The fill and the stroke use the same path, so the shield is laid out once. The stroke comes
  // second to keep its red line whole over the white.
  c.roundedRect({41, 30, 14, 18}, 5);
  c.fill(kWhite);
  c.stroke(rgb(255, 0, 0), 3);
}

void china(eng::Canvas2D& c) {
  const glm::vec4 yellow = rgb(255, 222, 0);
  field(c, rgb(238, 28, 37));
  star(c, {20, 20}, 12, yellow);
  // The small stars each turn a tip towards the big one. The arctangent gives the direction from
  // {20, 20} to the small star, clockwise from up, and the added half turn points it back: for
  // {40, 8} that is about 59 + 180 = 239 degrees, to the left and down.
  for (glm::vec2 at : {glm::vec2{40, 8}, glm::vec2{48, 16}, glm::vec2{48, 28}, glm::vec2{40, 36}})
    star(c, at, 4, yellow, std::atan2(at.x - 20, 20 - at.y) + kPi);
}

void korea(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(205, 46, 58), blue = rgb(0, 71, 160), black = rgb(0, 0, 0);
  const glm::vec2 centre{W / 2, H / 2};
  field(c, kWhite);
  // Two half discs make the circle, then two discs of half its radius, set on the dividing line,
  // carry each colour into the other half and bend the straight border into a wave. They must
  // follow the halves, which would cover them.
  c.arc(centre, 20, kPi, 2 * kPi);
  c.close();
  c.fill(red);
  c.arc(centre, 20, 0, kPi);
  c.close();
  c.fill(blue);
  disc(c, centre - glm::vec2(10, 0), 10, red);
  disc(c, centre + glm::vec2(10, 0), 10, blue);
  // Three bars in each corner, across the diagonal.
  for (glm::vec2 corner : {glm::vec2{-1, -1}, glm::vec2{1, -1}, glm::vec2{1, 1}, glm::vec2{-1, 1}}) {
    // `out` runs from the centre along the flag's diagonal to this corner, and `side` is square to
    // it, so the bars follow the flag's proportions.
    const glm::vec2 out = glm::normalize(corner * glm::vec2(W, H)), side{-out.y, out.x};
    for (int i = 0; i < 3; ++i) {
      // The bars lie 30, 35 and 40 from the centre. At a width of 3 that leaves gaps of 2 between
      // them, and the first starts 28.5 out, clear of the circle's radius of 20.
      const glm::vec2 mid = centre + out * (30.0f + 5.0f * float(i));
      line(c, mid - side * 8.0f, mid + side * 8.0f, black, 3);
    }
  }
}

void morocco(eng::Canvas2D& c) {
  field(c, rgb(193, 39, 45));
  // The pentagram: every second point of a five-pointed star, in one stroke.
  const glm::vec2 centre{W / 2, H / 2 + 2};
  // The corners are visited in the order 0, 2, 4, 1, 3, 0. The sixth step returns to the start and
  // draws the last side, so the loop runs to 5 inclusive. The centre sits 2 below the middle
  // because the star reaches 18 up but only about 14.6 down.
  for (int i = 0; i <= 5; ++i) {
    const float a = 2 * kPi * float(2 * i % 5) / 5;
    const glm::vec2 p = centre + 18.0f * glm::vec2(std::sin(a), -std::cos(a));
    if (i == 0)
      c.moveTo(p);
    else
      c.lineTo(p);
  }
  c.stroke(rgb(0, 98, 51), 3.5f);
}

void brazil(eng::Canvas2D& c) {
  field(c, rgb(0, 156, 59));
  c.moveTo({10, 40});
  c.lineTo({60, 8});
  c.lineTo({110, 40});
  c.lineTo({60, 72});
  c.close();
  c.fill(rgb(255, 223, 0));
  disc(c, {60, 40}, 17, rgb(0, 39, 118));
  c.arc({60, 62}, 28, -kPi * 0.78f, -kPi * 0.22f);
  c.stroke(kWhite, 3);
}

void argentina(eng::Canvas2D& c) {
  const glm::vec4 sky = rgb(116, 172, 223), sun = rgb(246, 180, 14);
  bands(c, true, {{sky, 1.0f}, {kWhite, 1.0f}, {sky, 1.0f}});
  // Sixteen rays, 22.5 degrees apart, start 6 from the centre. The disc of radius 7 is painted
  // after them and covers their inner ends.
  for (int i = 0; i < 16; ++i) {
    const float a = 2 * kPi * float(i) / 16;
    const glm::vec2 d{std::cos(a), std::sin(a)};
    line(c, glm::vec2{60, 40} + d * 6.0f, glm::vec2{60, 40} + d * 12.0f, sun, 2);
  }
  disc(c, {60, 40}, 7, sun);
}

void sweden(eng::Canvas2D& c) {
  const glm::vec4 yellow = rgb(254, 204, 0);
  field(c, rgb(0, 106, 167));
  c.roundedRect({34, 0, 16, H}, 0);
  c.fill(yellow);
  c.roundedRect({0, 32, W, 16}, 0);
  c.fill(yellow);
}

/// A cross whose upright stands off the middle, towards the hoist.
void nordicCross(eng::Canvas2D& c, glm::vec4 ground, glm::vec4 rim, glm::vec4 cross, float rimWidth) {
  field(c, ground);
  constexpr float kUpright = 44, kBar = H / 2;
  // The rim shows by `rimWidth` on both sides of a cross 16 wide: Norway's 4 gives a rim 24 wide,
  // from x = 32 to 56, with the blue from 36 to 52. Denmark passes 0 and gets no rim.
  const float outer = 16 + 2 * rimWidth;
  // Both arms of the rim go down before either arm of the cross. Drawn arm by arm, the second rim
  // would cut the first arm of the cross at the middle.
  if (rimWidth > 0) {
    c.roundedRect({kUpright - outer / 2, 0, outer, H}, 0);
    c.fill(rim);
    c.roundedRect({0, kBar - outer / 2, W, outer}, 0);
    c.fill(rim);
  }
  c.roundedRect({kUpright - 8, 0, 16, H}, 0);
  c.fill(cross);
  c.roundedRect({0, kBar - 8, W, 16}, 0);
  c.fill(cross);
}

/// A triangle from the hoist, reaching `depth` of the width.
void hoistTriangle(eng::Canvas2D& c, float depth, glm::vec4 colour) {
  c.moveTo({0, 0});
  c.lineTo({W * depth, H / 2});
  c.lineTo({0, H});
  c.close();
  c.fill(colour);
}

/// A crescent opening to the fly, with a star beside it.
void crescentAndStar(eng::Canvas2D& c, glm::vec2 at, float radius, glm::vec4 colour, glm::vec4 ground) {
  // The hollow is a disc of `ground` painted on top, not a hole. Shifted by 0.3 of the radius and
  // 0.8 as large, it ends at 1.1 radii on the fly side, past the crescent's edge, which opens it,
  // and leaves 0.5 of a radius at its thickest.
  disc(c, at, radius, colour);
  disc(c, at + glm::vec2(radius * 0.3f, 0), radius * 0.8f, ground);
  star(c, at + glm::vec2(radius * 0.85f, 0), radius * 0.45f, colour, -kPi / 2);
}

void switzerland(eng::Canvas2D& c) {
  field(c, rgb(218, 41, 28));
  c.roundedRect({W / 2 - 7, H / 2 - 24, 14, 48}, 0);
  c.fill(kWhite);
  c.roundedRect({W / 2 - 24, H / 2 - 7, 48, 14}, 0);
  c.fill(kWhite);
}

void croatia(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(255, 0, 0);
  bands(c, true, {{red, 1.0f}, {kWhite, 1.0f}, {rgb(23, 23, 150), 1.0f}});
  // The chequered shield, five squares by five.
  constexpr float kSquare = 6, kLeft = W / 2 - 2.5f * kSquare, kTop = 22;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column) {
      // Squares whose row and column add up to an even number are red, so all four corners of the
      // shield are red. The outline follows the loop, or the squares would cover its inner half.
      c.roundedRect({kLeft + float(column) * kSquare, kTop + float(row) * kSquare, kSquare, kSquare}, 0);
      c.fill((row + column) % 2 == 0 ? red : kWhite);
    }
  c.roundedRect({kLeft, kTop, 5 * kSquare, 5 * kSquare}, 2);
  c.stroke(rgb(23, 23, 150), 1.5f);
}

/// `count` stripes across, `first` and `second` in turn, and over the first `deep` of them a
/// canton of `colour`, `width` wide.
void stripesAndCanton(eng::Canvas2D& c, int count, glm::vec4 first, glm::vec4 second, int deep,
                      glm::vec4 colour, float width) {
  // An odd `count` begins and ends with `first`. The canton ends exactly on a stripe's edge, since
  // its height is `deep` stripes: 7 of 13 for the United States.
  Bands stripes;
  for (int i = 0; i < count; ++i) stripes.emplace_back(i % 2 == 0 ? first : second, 1.0f);
  bands(c, true, stripes);
  c.roundedRect({0, 0, width, H * float(deep) / float(count)}, 0);
  c.fill(colour);
}

void greece(eng::Canvas2D& c) {
  const glm::vec4 blue = rgb(13, 94, 175);
  // The same 5/9 of the height as the five stripes that the canton covers, so the canton comes out
  // square. This fraction and the arguments 9 and 5 below have to change together.
  const float canton = H * 5 / 9;
  stripesAndCanton(c, 9, blue, kWhite, 5, blue, canton);
  c.roundedRect({canton / 2 - 4.5f, 0, 9, canton}, 0);
  c.fill(kWhite);
  c.roundedRect({0, canton / 2 - 4.5f, canton, 9}, 0);
  c.fill(kWhite);
}

void czechia(eng::Canvas2D& c) {
  bands(c, true, {{kWhite, 1.0f}, {rgb(215, 20, 26), 1.0f}});
  hoistTriangle(c, 0.5f, rgb(17, 69, 126));
}

void senegal(eng::Canvas2D& c) {
  bands(c, false, {{rgb(0, 133, 63), 1.0f}, {rgb(253, 239, 66), 1.0f}, {rgb(227, 27, 35), 1.0f}});
  star(c, {W / 2, H / 2}, 13, rgb(0, 133, 63));
}

void ghana(eng::Canvas2D& c) {
  bands(c, true, {{rgb(206, 17, 38), 1.0f}, {rgb(252, 209, 22), 1.0f}, {rgb(0, 107, 63), 1.0f}});
  star(c, {W / 2, H / 2}, 13, rgb(0, 0, 0));
}

void cameroon(eng::Canvas2D& c) {
  bands(c, false, {{rgb(0, 122, 94), 1.0f}, {rgb(206, 17, 38), 1.0f}, {rgb(252, 209, 22), 1.0f}});
  star(c, {W / 2, H / 2}, 12, rgb(252, 209, 22));
}

void egypt(eng::Canvas2D& c) {
  bands(c, true, {{rgb(206, 17, 38), 1.0f}, {kWhite, 1.0f}, {rgb(0, 0, 0), 1.0f}});
  // The golden eagle, as a small shield with wings.
  const glm::vec4 gold = rgb(192, 147, 0);
  c.moveTo({W / 2 - 14, 30});
  c.lineTo({W / 2 + 14, 30});
  c.lineTo({W / 2 + 8, 46});
  c.lineTo({W / 2 - 8, 46});
  c.close();
  c.fill(gold);
  disc(c, {W / 2, 34}, 5, gold);
}

void mexico(eng::Canvas2D& c) {
  bands(c, false, {{rgb(0, 104, 71), 1.0f}, {kWhite, 1.0f}, {rgb(206, 17, 38), 1.0f}});
  // The eagle on its cactus, as a brown bird over a green wreath.
  c.arc({W / 2, 42}, 11, kPi * 0.1f, kPi * 0.9f);
  c.stroke(rgb(0, 104, 71), 3);
  disc(c, {W / 2, 37}, 8, rgb(139, 90, 43));
  disc(c, {W / 2 + 5, 31}, 3.5f, rgb(139, 90, 43));
}

void unitedStates(eng::Canvas2D& c) {
  stripesAndCanton(c, 13, rgb(178, 34, 52), kWhite, 7, rgb(60, 59, 110), W * 0.4f);
  // Five rows of six stars. Odd rows shift by 3.5, nearly half the step of 7.5, so the stars stand
  // staggered.
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 6; ++column)
      star(c, {4.5f + float(column) * 7.5f + float(row % 2) * 3.5f, 5 + float(row) * 8.5f}, 2.6f, kWhite);
}

void canada(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(216, 6, 33);
  bands(c, false, {{red, 1.0f}, {kWhite, 2.0f}, {red, 1.0f}});
  // The maple leaf: a pointed leaf of eleven points on a short stem.
  const glm::vec2 centre{W / 2, 38};
  // The outline runs clockwise from the top tip. Entry i and entry 22 - i mirror each other in x,
  // as {5, -16} and {-5, -16} do, so a change on one side needs its twin on the other.
  constexpr std::array<glm::vec2, 22> kLeaf{{{0, -26},   {5, -16}, {11, -19},  {9, -6},  {18, -13}, {16, -7},
                                             {22, -8},   {17, 2},  {21, 5},    {8, 11},  {9, 17},   {0, 15},
                                             {-9, 17},   {-8, 11}, {-21, 5},   {-17, 2}, {-22, -8}, {-16, -7},
                                             {-18, -13}, {-9, -6}, {-11, -19}, {-5, -16}}};
  for (std::size_t i = 0; i < kLeaf.size(); ++i) {
    const glm::vec2 p = centre + kLeaf[i] * 0.95f;
    if (i == 0)
      c.moveTo(p);
    else
      c.lineTo(p);
  }
  c.close();
  c.fill(red);
  // The leaf's lower notch lies at 38 + 15 * 0.95 = 52.25, so a stem that begins at 52 joins it
  // without a gap.
  c.roundedRect({W / 2 - 1.5f, 52, 3, 12}, 0);
  c.fill(red);
}

void uruguay(eng::Canvas2D& c) {
  const glm::vec4 blue = rgb(0, 56, 168), sun = rgb(252, 209, 22);
  const float canton = H * 5 / 9;
  stripesAndCanton(c, 9, kWhite, blue, 5, kWhite, canton);
  const glm::vec2 centre{canton / 2, canton / 2};
  for (int i = 0; i < 16; ++i) {
    const float a = 2 * kPi * float(i) / 16;
    const glm::vec2 d{std::cos(a), std::sin(a)};
    line(c, centre + d * 6.0f, centre + d * 15.0f, sun, 2.5f);
  }
  disc(c, centre, 7, sun);
}

void chile(eng::Canvas2D& c) {
  bands(c, true, {{kWhite, 1.0f}, {rgb(213, 43, 30), 1.0f}});
  // Half the height each way makes the blue a square exactly as deep as the white band.
  c.roundedRect({0, 0, H / 2, H / 2}, 0);
  c.fill(rgb(0, 57, 166));
  star(c, {H / 4, H / 4}, 11, kWhite);
}

void australia(eng::Canvas2D& c) {
  field(c, rgb(1, 33, 105));
  // Painted after the field and at half size, the union flag fills the top left quarter; the big
  // star stands under it at a quarter of the width.
  unionFlag(c, 0.5f);
  star(c, {W / 4, 62}, 9, kWhite);
  for (glm::vec2 at : {glm::vec2{90, 16}, glm::vec2{76, 38}, glm::vec2{104, 33}, glm::vec2{90, 66}})
    star(c, at, 5, kWhite);
}

void ecuador(eng::Canvas2D& c) {
  bands(c, true, {{rgb(255, 221, 0), 2.0f}, {rgb(3, 78, 162), 1.0f}, {rgb(237, 28, 36), 1.0f}});
  // The coat of arms, as an oval with the condor's wings over it.
  c.arc({W / 2, H / 2 - 2}, 12, 0, 2 * kPi);
  c.fill(rgb(116, 172, 223));
  c.stroke(rgb(139, 90, 43), 2.5f);
  c.moveTo({W / 2 - 16, 22});
  c.lineTo({W / 2, 29});
  c.lineTo({W / 2 + 16, 22});
  c.stroke(rgb(90, 60, 30), 3);
}

void paraguay(eng::Canvas2D& c) {
  bands(c, true, {{rgb(213, 43, 30), 1.0f}, {kWhite, 1.0f}, {rgb(0, 56, 168), 1.0f}});
  c.circle({W / 2, H / 2}, 9);
  c.stroke(rgb(0, 122, 61), 2.5f);
  star(c, {W / 2, H / 2}, 4.5f, rgb(255, 205, 0));
}

void serbia(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(198, 54, 60);
  bands(c, true, {{red, 1.0f}, {rgb(12, 64, 118), 1.0f}, {kWhite, 1.0f}});
  // The arms towards the hoist: a red shield with its white cross, crowned.
  constexpr float kX = 34, kTop = 20;
  c.moveTo({kX - 11, kTop});
  c.lineTo({kX + 11, kTop});
  c.lineTo({kX + 11, kTop + 22});
  // The bottom of the shield is a single curve. Its control points lie 12 below its ends, so it
  // sinks three quarters of that, 9, and the shield reaches kTop + 31, below the cross's foot at
  // kTop + 26.
  c.curveTo({kX + 11, kTop + 34}, {kX - 11, kTop + 34}, {kX - 11, kTop + 22});
  c.close();
  c.fill(red);
  c.stroke(rgb(237, 185, 46), 2);
  c.roundedRect({kX - 2, kTop + 4, 4, 22}, 0);
  c.fill(kWhite);
  c.roundedRect({kX - 8, kTop + 12, 16, 4}, 0);
  c.fill(kWhite);
  c.roundedRect({kX - 8, kTop - 7, 16, 6}, 2);
  c.fill(rgb(237, 185, 46));
}

void saudiArabia(eng::Canvas2D& c) {
  field(c, rgb(0, 108, 53));
  // The creed as a line of flowing script, and the sword beneath it.
  c.moveTo({30, 34});
  for (int i = 0; i < 6; ++i) {
    const float x = 30 + float(i) * 10;
    // An arch ends at x + 10, where the next begins, so the six join into one line from x = 30 to
    // 90 that a single stroke paints.
    c.curveTo({x + 2, 24}, {x + 6, 24}, {x + 10, 34});
  }
  c.stroke(kWhite, 3);
  line(c, {30, 50}, {88, 50}, kWhite, 3.5f);
  line(c, {88, 50}, {94, 46}, kWhite, 2.5f);
  line(c, {34, 46}, {34, 54}, kWhite, 3);
}

void iran(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(218, 0, 0);
  bands(c, true, {{rgb(35, 159, 64), 1.0f}, {kWhite, 1.0f}, {red, 1.0f}});
  c.arc({W / 2, H / 2}, 8, kPi * 0.15f, kPi * 1.85f);
  c.stroke(red, 3);
  c.roundedRect({W / 2 - 1.5f, H / 2 - 9, 3, 18}, 0);
  c.fill(red);
}

void qatar(eng::Canvas2D& c) {
  field(c, rgb(138, 21, 56));
  // The white band at the hoist with its nine points.
  c.moveTo({0, 0});
  // One pass adds an inner corner at x = 36 and a point at x = 48 half a step lower. The line to
  // {36, H} after the loop finishes the ninth point.
  for (int i = 0; i < 9; ++i) {
    const float step = H / 9;
    c.lineTo({36, step * float(i)});
    c.lineTo({48, step * (float(i) + 0.5f)});
  }
  c.lineTo({36, H});
  c.lineTo({0, H});
  c.close();
  c.fill(kWhite);
}

void algeria(eng::Canvas2D& c) {
  bands(c, false, {{rgb(0, 98, 51), 1.0f}, {kWhite, 1.0f}});
  crescentAndStar(c, {W / 2 - 2, H / 2}, 20, rgb(210, 16, 52), kWhite);
}

void tunisia(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(231, 0, 19);
  field(c, red);
  disc(c, {W / 2, H / 2}, 22, kWhite);
  crescentAndStar(c, {W / 2 - 4, H / 2}, 15, red, kWhite);
}

void unknown(eng::Canvas2D& c) {
  field(c, rgb(236, 236, 242));
  c.text("?", {W / 2, H / 2}, 48, rgb(150, 150, 168));
}

std::pair<std::string_view, Paint> flag(std::string_view code, Paint paint) {
  return {code, std::move(paint)};
}

/// Even bands across the flag (`across`) or down it.
Paint even(bool across, std::initializer_list<glm::vec4> colours) {
  Bands parts;
  for (glm::vec4 colour : colours) parts.emplace_back(colour, 1.0f);
  // The paint is called after this function has returned, when the initializer list's own array
  // may be gone, so the lambda keeps a copy of the bands.
  return [across, parts](eng::Canvas2D& c) { bands(c, across, parts); };
}
Paint across(std::initializer_list<glm::vec4> colours) { return even(true, colours); }
Paint down(std::initializer_list<glm::vec4> colours) { return even(false, colours); }

/// Every flag by the country's code: the tournament's sixteen, then the rest of the league's 48.
std::vector<std::pair<std::string_view, Paint>> flagBook() {
  // The codes are views of string literals, which live as long as the program. A code built at run
  // time would leave its view dangling.
  return {
      flag("NED", across({rgb(174, 28, 40), kWhite, rgb(33, 70, 139)})),
      flag("GER", across({rgb(0, 0, 0), rgb(221, 0, 0), rgb(255, 206, 0)})),
      flag("TUR", turkey),
      flag("FRA", down({rgb(0, 85, 164), kWhite, rgb(239, 65, 53)})),
      flag("GBR", unitedKingdom),
      flag("ESP",
           [](eng::Canvas2D& c) {
             bands(c, true, {{rgb(198, 11, 30), 1.0f}, {rgb(255, 196, 0), 2.0f}, {rgb(198, 11, 30), 1.0f}});
           }),
      flag("POR", portugal),
      flag("RUS", across({kWhite, rgb(0, 57, 166), rgb(213, 43, 30)})),
      flag("ITA", down({rgb(0, 146, 70), kWhite, rgb(206, 43, 55)})),
      flag("CHN", china),
      flag("KOR", korea),
      flag("MAR", morocco),
      flag("BRA", brazil),
      flag("JPN",
           [](eng::Canvas2D& c) {
             field(c, kWhite);
             disc(c, {W / 2, H / 2}, 24, rgb(188, 0, 45));
           }),
      flag("ARG", argentina),
      flag("SWE", sweden),
      flag("BEL", down({rgb(0, 0, 0), rgb(253, 218, 36), rgb(239, 51, 64)})),
      flag("IRL", down({rgb(22, 155, 98), kWhite, rgb(255, 136, 62)})),
      flag("POL", across({kWhite, rgb(220, 20, 60)})),
      flag("AUT", across({rgb(237, 41, 57), kWhite, rgb(237, 41, 57)})),
      flag("DEN", [](eng::Canvas2D& c) { nordicCross(c, rgb(200, 16, 46), kWhite, kWhite, 0); }),
      flag("NOR", [](eng::Canvas2D& c) { nordicCross(c, rgb(186, 12, 47), kWhite, rgb(0, 32, 91), 4); }),
      flag("SUI", switzerland),
      flag("UKR", across({rgb(0, 87, 183), rgb(255, 215, 0)})),
      flag("ECU", ecuador),
      flag("PAR", paraguay),
      flag("SRB", serbia),
      flag("KSA", saudiArabia),
      flag("CRO", croatia),
      flag("GRE", greece),
      flag("CZE", czechia),
      flag("NGR", down({rgb(0, 135, 81), kWhite, rgb(0, 135, 81)})),
      flag("SEN", senegal),
      flag("GHA", ghana),
      flag("CMR", cameroon),
      flag("EGY", egypt),
      flag("MEX", mexico),
      flag("USA", unitedStates),
      flag("CAN", canada),
      flag("COL",
           [](eng::Canvas2D& c) {
             bands(c, true, {{rgb(252, 209, 22), 2.0f}, {rgb(0, 56, 147), 1.0f}, {rgb(206, 17, 38), 1.0f}});
           }),
      flag("URU", uruguay),
      flag("CHI", chile),
      flag("PER", down({rgb(217, 16, 35), kWhite, rgb(217, 16, 35)})),
      flag("AUS", australia),
      flag("IRI", iran),
      flag("QAT", qatar),
      flag("ALG", algeria),
      flag("TUN", tunisia),
  };
}

/// Every flag gets the same thin rim, so that white fields stand out on white.
Paint framed(Paint paint) {
  return [paint = std::move(paint)](eng::Canvas2D& c) {
    paint(c);
    // Drawn after the flag so that nothing covers it. The stroke of 2 is centred on a rectangle
    // set in by 1, so the whole rim falls inside the picture instead of losing its outer half.
    c.roundedRect({1, 1, W - 2, H - 2}, 0);
    c.stroke(palette::kOutline, 2);
  };
}

}  // namespace

// A name that already has a sprite is left as it is, so a second call adds nothing and a picture
// registered earlier under that name wins over the drawn flag.
void registerFlags(eng::Ui& ui) {
  for (auto& [code, paint] : flagBook()) {
    const std::string name = online::leagueFlagSprite(code);
    // The book is a temporary made for this loop, so its paints can be moved out rather than
    // copied.
    if (!ui.sprite(name)) ui.registerSprite(name, {.size = kFlagPixels, .paint = framed(std::move(paint))});
  }
  const std::string plain(game::tournament::kUnknownFlag);
  if (!ui.sprite(plain)) ui.registerSprite(plain, {.size = kFlagPixels, .paint = framed(unknown)});
}

}  // namespace scenes::kit
