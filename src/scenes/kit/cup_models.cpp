// The thirty cups: each a plinth, a stem, a body, handles and a crown piece, chosen per cup from a
// small catalogue and scaled, so that no two cups share a silhouette. Every part is painted
// through one of eight palette cells; a cup's texture fills the cells with its own metals and
// stones, and the shared slate texture turns any cup into a statue still to be earned.
#include "scenes/kit/cup_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"

namespace scenes::cups {
namespace {

using namespace eng::kit;
using eng::Mesh;
using namespace palette;

// One full turn in radians; angles in this code are written as fractions of it. The trigonometry
// and glm::rotate take radians, while the euler triples given to Builder::add are in degrees,
// which is why the laurel converts with glm::degrees before passing its angle.
constexpr float kTurn = 6.2831853f;

/// The palette cells, one column of the cup's 8 x 1 texture each.
enum Cell { kMetal, kDeep, kPlinth, kBand, kGem, kGem2, kPlate, kShine, kCells };

/// Every vertex of `part` samples the middle of one cell; its own colour is white.
Mesh paint(Mesh part, Cell cell) {
  // The half steps to the middle of the column, as far as possible from its neighbours: kBand is
  // 3, so u = 3.5 / 8 = 0.4375, between the cell's edges at 0.375 and 0.5.
  const glm::vec2 uv{(float(cell) + 0.5f) / float(kCells), 0.5f};
  for (eng::Vertex& v : part.vertices) {
    v.colour = glm::vec4(1);
    v.uv = uv;
  }
  return part;
}

// A new value in one of these four lists also needs a case in the matching add function. Without
// it the switch adds nothing, and addBase or addBody falls through to its last return.
enum class Base { Block, Drum, Hex, Steps };
enum class Body { Bowl, Goblet, Chalice, Urn, Vase, Tulip, Cone, Bell, Globe, Star, Shield, Column };
enum class Handles { None, Loops, BigLoops, Wings, Spikes };
enum class Top {
  None,
  Star,
  Ball,
  Crown,
  Heart,
  Flame,
  Bolt,
  Gem,
  Lid,
  Turret,
  TopHat,
  Flag,
  Rocket,
  Gift,
  Figure,
  Target,
  Moon,
  Laurel,
  Sun,
  Question,
};

// One row of the catalogue. The rows are filled by position, so the order of the fields matters.
// Width scales every piece of the cup, the plinth and the crown piece included; height reaches
// only the body and the handles, and stem is a plain length.
struct Design {
  Base base{};
  Body body{};
  Handles handles{};
  Top top{};
  float width = 1;   // the body's radius
  float height = 1;  // the body's height
  // The stem's length in model units, not scaled by width. At 0.05 or less addStem adds nothing
  // and the body stands straight on the plinth.
  float stem = 0.5f;
};

/// By cup number - 1. The first pages are the cups a player meets first: small and bright; the
/// last page holds the three big ones.
constexpr std::array<Design, kCups> kDesigns{{
    {Base::Drum, Body::Bowl, Handles::Loops, Top::Star, 0.8f, 0.95f, 0.45f},
    {Base::Block, Body::Tulip, Handles::None, Top::Heart, 0.78f, 1.0f, 0.5f},
    {Base::Hex, Body::Globe, Handles::None, Top::Laurel, 0.72f, 1.0f, 0.6f},
    {Base::Steps, Body::Chalice, Handles::None, Top::Sun, 0.85f, 0.8f, 0.55f},
    {Base::Block, Body::Cone, Handles::Spikes, Top::Turret, 0.8f, 0.9f, 0.5f},
    {Base::Drum, Body::Vase, Handles::Loops, Top::TopHat, 0.72f, 1.1f, 0.35f},
    {Base::Hex, Body::Goblet, Handles::Wings, Top::Star, 0.75f, 1.2f, 0.6f},
    {Base::Steps, Body::Bell, Handles::None, Top::Target, 0.8f, 0.95f, 0.45f},
    {Base::Drum, Body::Urn, Handles::BigLoops, Top::Crown, 0.8f, 1.1f, 0.4f},
    {Base::Block, Body::Column, Handles::None, Top::Ball, 0.55f, 1.1f, 0.2f},
    {Base::Hex, Body::Shield, Handles::None, Top::Flag, 0.85f, 1.15f, 0.4f},
    {Base::Steps, Body::Cone, Handles::None, Top::Question, 0.7f, 1.0f, 0.5f},
    {Base::Drum, Body::Urn, Handles::Loops, Top::Laurel, 0.78f, 1.2f, 0.45f},
    {Base::Block, Body::Bowl, Handles::BigLoops, Top::Ball, 0.9f, 1.0f, 0.5f},
    {Base::Hex, Body::Vase, Handles::Wings, Top::Crown, 0.7f, 1.25f, 0.45f},
    {Base::Drum, Body::Chalice, Handles::Spikes, Top::Ball, 0.85f, 0.85f, 0.6f},
    {Base::Steps, Body::Shield, Handles::Wings, Top::Rocket, 0.8f, 1.05f, 0.35f},
    {Base::Block, Body::Globe, Handles::None, Top::Bolt, 0.68f, 1.0f, 0.55f},
    {Base::Hex, Body::Star, Handles::None, Top::Gem, 0.95f, 1.25f, 0.6f},
    {Base::Drum, Body::Goblet, Handles::BigLoops, Top::Figure, 0.8f, 1.2f, 0.5f},
    {Base::Steps, Body::Tulip, Handles::Loops, Top::Flame, 0.82f, 1.1f, 0.5f},
    {Base::Block, Body::Column, Handles::Wings, Top::Sun, 0.6f, 1.3f, 0.25f},
    {Base::Hex, Body::Bell, Handles::Loops, Top::Flag, 0.8f, 1.05f, 0.5f},
    {Base::Drum, Body::Star, Handles::None, Top::Moon, 0.95f, 1.2f, 0.55f},
    {Base::Steps, Body::Goblet, Handles::Wings, Top::Lid, 0.82f, 1.3f, 0.55f},
    {Base::Block, Body::Urn, Handles::Spikes, Top::Ball, 0.85f, 1.2f, 0.5f},
    {Base::Hex, Body::Chalice, Handles::BigLoops, Top::Crown, 0.95f, 0.95f, 0.6f},
    {Base::Steps, Body::Bowl, Handles::BigLoops, Top::Star, 1.05f, 1.2f, 0.55f},
    {Base::Drum, Body::Vase, Handles::Wings, Top::Rocket, 0.85f, 1.4f, 0.45f},
    {Base::Hex, Body::Globe, Handles::Spikes, Top::Gem, 0.82f, 1.2f, 0.65f},
}};

// The fields follow the order of Cell, and each row below fills them by position. Since all of
// them are plain colours, two swapped entries would still compile and only show on the cup.
struct Colours {
  glm::vec4 metal, deep, plinth, band, gem, gem2, plate, shine;
};

constexpr glm::vec4 kWhite = rgb(255, 255, 255);

// Runs in step with kDesigns: the same index gives a cup its shape there and its colours here, so
// a row moved in one table must move in the other. The deep colour is not always a darker metal:
// the obsidian rows use a lighter one and the last row uses sapphire.
constexpr std::array<Colours, kCups> kColours{{
    {kCupBronze, darker(kCupBronze, 0.35f), kCupEbony, kCupGold, kCupGold, kCupRuby, kCupMarble, kWhite},
    {kCupRoseGold, darker(kCupRoseGold, 0.3f), kCupMarble, kCupRoseGold, kCupRuby, kCandyPink, kCupGold,
     kWhite},
    {kCupSilver, darker(kCupSilver, 0.35f), kCupSapphire, kCupSilver, kCupEmerald, kCupGold, kCupGold,
     kWhite},
    {kCupTeal, darker(kCupTeal, 0.35f), kCupMarble, kCupGold, kCupGold, kCupFlame, kCupGold, kWhite},
    {kCupOlive, darker(kCupOlive, 0.35f), kCupEbony, kCupGold, kCupOlive, kCupGold, kCupGold, kWhite},
    {kCupAmethyst, darker(kCupAmethyst, 0.35f), kCupMarble, kCupSilver, kCupObsidian, kCupRuby, kCupSilver,
     kWhite},
    {kCupGold, darker(kCupGold, 0.3f), kCupEbony, kCupGold, kCupGold, kCupSapphire, kCupMarble, kWhite},
    {kCupRuby, darker(kCupRuby, 0.35f), kCupObsidian, kCupSilver, kCupMarble, kCupGold, kCupSilver, kWhite},
    {kCupGold, darker(kCupGold, 0.3f), kCupAmethyst, kCupGold, kCupGold, kCupEmerald, kCupMarble, kWhite},
    {kCupEmerald, darker(kCupEmerald, 0.35f), kCupMarble, kCupGold, kCupMarble, kCupObsidian, kCupGold,
     kWhite},
    {kCupSapphire, darker(kCupSapphire, 0.35f), kCupEbony, kCupGold, kCupRuby, kCupGold, kCupGold, kWhite},
    {kCupObsidian, lighter(kCupObsidian, 0.2f), kCupAmethyst, kCupAmethyst, kCupGold, kCupAmethyst, kCupGold,
     kWhite},
    {kCupPlatinum, darker(kCupPlatinum, 0.3f), kCupSapphire, kCupPlatinum, kCupEmerald, kCupGold, kCupMarble,
     kWhite},
    {kCupSilver, darker(kCupSilver, 0.35f), kCupEmerald, kCupSilver, kCupMarble, kCupObsidian, kCupGold,
     kWhite},
    {kCupBronze, darker(kCupBronze, 0.35f), kCupMarble, kCupBronze, kCupGold, kCupRuby, kCupBronze, kWhite},
    {kCupJade, darker(kCupJade, 0.35f), kCupEbony, kCupGold, kCupMarble, kCupObsidian, kCupGold, kWhite},
    {kCupSilver, darker(kCupSilver, 0.35f), kCupSapphire, kCupRuby, kCupRuby, kCupSilver, kCupSilver, kWhite},
    {kCupObsidian, lighter(kCupObsidian, 0.2f), kCupTeal, kCupTeal, kCupGold, kCupTeal, kCupTeal, kWhite},
    {kCupGold, darker(kCupGold, 0.3f), kCupSapphire, kCupGold, kCupSapphire, kCupGold, kCupMarble, kWhite},
    {kCupSilver, darker(kCupSilver, 0.3f), kCupRuby, kCupGold, kCupGold, kCupSapphire, kCupGold, kWhite},
    {kCupRuby, darker(kCupRuby, 0.3f), kCupEbony, kCupGold, kCupFlame, kCupGold, kCupGold, kWhite},
    {kCupMarble, darker(kCupMarble, 0.2f), kCupEmerald, kCupGold, kCupGold, kCupFlame, kCupGold, kWhite},
    {kCupTeal, darker(kCupTeal, 0.3f), kCupMarble, kCupSilver, kCupRuby, kCupMarble, kCupSilver, kWhite},
    {kCupObsidian, lighter(kCupObsidian, 0.2f), kCupSapphire, kCupSilver, kCupSilver, kCupSapphire,
     kCupSilver, kWhite},
    {kCupPlatinum, darker(kCupPlatinum, 0.3f), kCupAmethyst, kCupGold, kCupAmethyst, kCupGold, kCupGold,
     kWhite},
    {kCupGold, darker(kCupGold, 0.3f), kCupEmerald, kCupGold, kCupMarble, kCupObsidian, kCupMarble, kWhite},
    {kCupRoseGold, darker(kCupRoseGold, 0.3f), kCupObsidian, kCupGold, kCupGold, kCupEmerald, kCupGold,
     kWhite},
    {kCupGold, darker(kCupGold, 0.3f), kCupRuby, kCupGold, kCupGold, kCupSapphire, kCupMarble, kWhite},
    {kCupSilver, darker(kCupSilver, 0.3f), kCupSapphire, kCupGold, kCupRuby, kCupFlame, kCupGold, kWhite},
    {kCupPlatinum, kCupSapphire, kCupObsidian, kCupGold, kCupTeal, kCupAmethyst, kCupGold, kWhite},
}};

// Gathers the painted parts of one cup and tracks its extent. Adding a part does not touch top or
// reach; whoever adds something that may stick out has to call grow as well, or the size reported
// by cupModel will miss it.
struct Builder {
  MeshBuilder b;
  float top = 0;    // the highest point so far
  float reach = 0;  // the widest half width so far
  void add(const Mesh& part, Cell cell, glm::vec3 at, glm::vec3 euler = glm::vec3(0),
           glm::vec3 scale = glm::vec3(1)) {
    b.add(paint(part, cell), at, euler, scale);
  }
  void add(const Mesh& part, Cell cell, const glm::mat4& m) { b.add(paint(part, cell), m); }
  // Both values can only rise from zero, so a caller that knows just one of them passes 0 for the
  // other and leaves it as it was. The handles do this for height, the crown pieces for width.
  void grow(float y, float x) {
    top = std::max(top, y);
    reach = std::max(reach, x);
  }
};

/// A lathe of (radius, height) pairs scaled by `r` and `h`.
Mesh turned(std::vector<glm::vec2> profile, float r, float h, int segments = 28) {
  for (glm::vec2& p : profile) p = {p.x * r, p.y * h};
  return lathe(profile, glm::vec4(1), segments);
}

std::vector<glm::vec2> starOutline(float outer, float inner, int points = 5) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Starting a quarter turn round puts the first outer point straight up at (0, outer). The
    // corners then run counter-clockwise, outer and inner in turn; five points make ten corners,
    // 36 degrees apart.
    const float a = kTurn * 0.25f + kTurn * float(i) / float(points * 2);
    const float r = i % 2 ? inner : outer;
    out.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return out;
}

/// A bar of `thickness` from a to b in the xy plane at depth z, with round ends.
void bar(Builder& k, glm::vec2 a, glm::vec2 b, float thickness, Cell cell, float z = 0) {
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  // Two equal ends have no direction to turn the capsule to, so nothing is drawn.
  if (length <= 0) return;
  const glm::vec2 mid = (a + b) * 0.5f;
  // The capsule stands along y, and turning y by this angle lays it along d. For d = (1, 0) it is
  // atan2(-1, 0), a quarter turn clockwise, which points it to the right.
  const float angle = std::atan2(-d.x, d.y);
  const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {mid, z}), angle, {0, 0, 1});
  k.add(capsule(thickness, length, glm::vec4(1), 8), cell, m);
}

/// An arc of bars about `centre` from angle a0 to a1 (radians), in the xy plane.
void arc(Builder& k, glm::vec2 centre, float radius, float a0, float a1, float thickness, Cell cell,
         int steps = 7) {
  glm::vec2 last = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
  for (int i = 1; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * float(i) / float(steps);
    const glm::vec2 next = centre + radius * glm::vec2(std::cos(a), std::sin(a));
    bar(k, last, next, thickness, cell);
    last = next;
  }
}

/// Builds the plinth and returns the height of its top.
float addBase(Builder& k, Base base, float w) {
  switch (base) {
    case Base::Block:
      k.add(roundedBox({w * 2.1f, 0.42f, w * 2.1f}, 0.08f, glm::vec4(1)), kPlinth, {0, 0.21f, 0});
      k.add(roundedBox({w * 1.7f, 0.22f, w * 1.7f}, 0.06f, glm::vec4(1)), kBand, {0, 0.53f, 0});
      // The front of a cup looks towards negative z. The slab's face lies at 1.05 w and the
      // plate's centre at 1.06 w, so part of the plate's 0.05 thickness stands proud: at w = 0.78
      // its face is about 0.03 in front of the slab.
      k.add(roundedBox({w * 1.2f, 0.22f, 0.05f}, 0.03f, glm::vec4(1)), kPlate, {0, 0.22f, -w * 1.06f});
      k.grow(0.64f, w * 1.05f);
      return 0.64f;
    case Base::Drum:
      k.add(cylinder(w * 1.05f, 0.36f, glm::vec4(1), 32, 0.08f), kPlinth, {0, 0.18f, 0});
      k.add(cylinder(w * 0.98f, 0.1f, glm::vec4(1), 32, 0.03f), kBand, {0, 0.4f, 0});
      k.add(cylinder(w * 0.8f, 0.2f, glm::vec4(1), 32, 0.06f), kPlinth, {0, 0.55f, 0});
      k.grow(0.65f, w * 1.05f);
      return 0.65f;
    case Base::Hex:
      k.add(cylinder(w * 1.1f, 0.4f, glm::vec4(1), 6, 0.05f), kPlinth, {0, 0.2f, 0}, {0, 30, 0});
      k.add(cylinder(w * 0.9f, 0.16f, glm::vec4(1), 6, 0.04f), kBand, {0, 0.48f, 0}, {0, 30, 0});
      k.add(roundedBox({w * 0.9f, 0.2f, 0.05f}, 0.03f, glm::vec4(1)), kPlate, {0, 0.2f, -w * 0.93f});
      k.grow(0.56f, w * 1.1f);
      return 0.56f;
    case Base::Steps:
      k.add(roundedBox({w * 2.2f, 0.22f, w * 1.9f}, 0.06f, glm::vec4(1)), kPlinth, {0, 0.11f, 0});
      k.add(roundedBox({w * 1.75f, 0.2f, w * 1.5f}, 0.06f, glm::vec4(1)), kBand, {0, 0.32f, 0});
      k.add(roundedBox({w * 1.3f, 0.2f, w * 1.1f}, 0.06f, glm::vec4(1)), kPlinth, {0, 0.52f, 0});
      k.grow(0.62f, w * 1.1f);
      return 0.62f;
  }
  // Reached only by a value outside the enum; the cup would then start at the ground.
  return 0;
}

/// A knobbed stem from y to y + h; returns its top.
float addStem(Builder& k, float y, float h, float w) {
  if (h <= 0.05f) return y;
  k.add(
      turned(
          {{0.42f, 0}, {0.2f, 0.15f}, {0.14f, 0.4f}, {0.3f, 0.5f}, {0.14f, 0.6f}, {0.18f, 0.9f}, {0.36f, 1}},
          w, h),
      kMetal, {0, y, 0});
  // Sits on the knob, the profile's bulge of 0.3 at half height. The stone is flattened to 0.6 of
  // its 0.2 w radius in depth, so from its centre at 0.2 w it reaches 0.32 w and just breaks the
  // surface.
  k.add(sphere(w * 0.2f, glm::vec4(1), 14), kGem, {0, y + h * 0.5f, -w * 0.2f}, {}, {1, 0.8f, 0.6f});
  return y + h;
}

/// A cup body with a hollow top whose floor is painted deep; returns the rim's height and radius.
std::pair<float, float> hollow(Builder& k, std::vector<glm::vec2> profile, float y, float w, float h) {
  k.add(turned(profile, w, h, 32), kMetal, {0, y, 0});
  // The last two points are the rim's inner edge and the floor: a dark disc just above the floor.
  const glm::vec2 floor = profile.back();
  // The profile stops at the floor's radius and not at the axis, so this disc fills the middle.
  // Its centre is lifted 0.012 and it is 0.02 thick, which puts its underside 0.002 above the
  // floor and keeps the two surfaces from lying in one plane.
  k.add(cylinder(floor.x * w * 0.98f, 0.02f, glm::vec4(1), 32), kDeep, {0, y + floor.y * h + 0.012f, 0});
  float rim = 0;
  // Takes the widest point of the whole profile, wherever it lies. For the urn that is the belly,
  // 1.0 at 0.55 of the height, and not the lip at 0.74, so its handles are placed from the belly.
  for (glm::vec2 p : profile) rim = std::max(rim, p.x);
  // A band round the waist, for a ribbon of colour.
  return {y + h, rim * w};
}

// What the later steps need to know of a body: the crown piece is placed from top, the handles
// from rim and waist. All three are finished model units, already scaled; top and waist are
// measured from the ground, not from the body's foot.
struct BodyShape {
  float top, rim, waist;  // the rim's height and radius, and the height where handles hold on
};

// Builds the chosen body with its foot at y and reports where it really ends. Callers must use the
// returned top and not y + h: globe and star take their size from w alone and ignore h, the shield
// stands on 1.25 h and the column rises to 1.52 h. It does not call grow; cupModel does that from
// the result.
BodyShape addBody(Builder& k, Body body, float y, float w, float h) {
  switch (body) {
    case Body::Bowl: {
      auto [t, r] = hollow(k,
                           {{0, 0},
                            {0.3f, 0.02f},
                            {0.62f, 0.2f},
                            {0.86f, 0.5f},
                            {0.98f, 0.82f},
                            {1.04f, 1},
                            {0.9f, 1},
                            {0.84f, 0.86f}},
                           y, w, h);
      // Bands are sized by hand against the profile. At 0.52 of the height the bowl's wall is
      // 0.8675 w wide, so a band of 0.88 w shows by a hair, 0.01 at w = 0.8. Altering the profile
      // here can swallow the band.
      k.add(cylinder(w * 0.88f, 0.08f, glm::vec4(1), 32, 0.03f), kBand, {0, y + h * 0.52f, 0});
      return {t, r, y + h * 0.6f};
    }
    case Body::Goblet: {
      auto [t, r] = hollow(k,
                           {{0, 0},
                            {0.25f, 0.03f},
                            {0.45f, 0.25f},
                            {0.62f, 0.6f},
                            {0.72f, 0.9f},
                            {0.8f, 1},
                            {0.66f, 1},
                            {0.6f, 0.9f}},
                           y, w, h);
      k.add(cylinder(w * 0.64f, 0.07f, glm::vec4(1), 32, 0.02f), kBand, {0, y + h * 0.66f, 0});
      return {t, r, y + h * 0.62f};
    }
    case Body::Chalice: {
      auto [t, r] = hollow(
          k, {{0, 0}, {0.2f, 0.05f}, {0.7f, 0.35f}, {1.0f, 0.75f}, {1.1f, 1}, {0.96f, 1}, {0.9f, 0.85f}}, y,
          w, h);
      return {t, r, y + h * 0.6f};
    }
    case Body::Urn: {
      auto [t, r] = hollow(k,
                           {{0, 0},
                            {0.45f, 0.05f},
                            {0.85f, 0.3f},
                            {1.0f, 0.55f},
                            {0.8f, 0.82f},
                            {0.6f, 0.9f},
                            {0.74f, 1},
                            {0.6f, 1},
                            {0.55f, 0.94f}},
                           y, w, h);
      k.add(cylinder(w * 0.97f, 0.09f, glm::vec4(1), 32, 0.03f), kBand, {0, y + h * 0.52f, 0});
      return {t, r, y + h * 0.55f};
    }
    case Body::Vase: {
      auto [t, r] = hollow(k,
                           {{0, 0},
                            {0.5f, 0.05f},
                            {0.62f, 0.3f},
                            {0.46f, 0.62f},
                            {0.58f, 0.85f},
                            {0.86f, 1},
                            {0.72f, 1},
                            {0.52f, 0.9f}},
                           y, w, h);
      k.add(cylinder(w * 0.5f, 0.07f, glm::vec4(1), 32, 0.02f), kBand, {0, y + h * 0.5f, 0});
      return {t, r, y + h * 0.5f};
    }
    case Body::Tulip: {
      auto [t, r] = hollow(k,
                           {{0, 0},
                            {0.35f, 0.05f},
                            {0.85f, 0.35f},
                            {1, 0.65f},
                            {0.88f, 0.92f},
                            {0.94f, 1},
                            {0.8f, 1},
                            {0.76f, 0.92f}},
                           y, w, h);
      for (int i = 0; i < 5; ++i) {  // petals pressed into the side facing the camera
        const float a = kTurn * (0.15f + 0.7f * float(i) / 4.0f) + kTurn * 0.5f;
        k.add(sphere(w * 0.16f, glm::vec4(1), 12), kGem2,
              {std::cos(a) * w * 0.93f, y + h * 0.62f, std::sin(a) * w * 0.93f}, {}, {1, 1.6f, 0.5f});
      }
      return {t, r, y + h * 0.6f};
    }
    case Body::Cone: {
      auto [t, r] =
          hollow(k, {{0, 0}, {0.12f, 0.02f}, {1.05f, 0.95f}, {1.1f, 1}, {0.95f, 1}, {0.9f, 0.92f}}, y, w, h);
      k.add(cylinder(w * 0.62f, 0.08f, glm::vec4(1), 32, 0.03f), kBand, {0, y + h * 0.55f, 0});
      return {t, r, y + h * 0.62f};
    }
    case Body::Bell: {
      auto [t, r] = hollow(k,
                           {{0, 0},
                            {0.3f, 0.05f},
                            {0.45f, 0.4f},
                            {0.7f, 0.75f},
                            {1.05f, 0.95f},
                            {1.1f, 1},
                            {0.95f, 1},
                            {0.9f, 0.92f}},
                           y, w, h);
      return {t, r, y + h * 0.55f};
    }
    case Body::Globe: {
      const float radius = w * 0.95f;
      // Slightly less than a radius above y, so the ball sinks a tenth of its radius into the stem
      // instead of touching it at a single point.
      const float centre = y + radius * 0.9f;
      k.add(sphere(radius, glm::vec4(1), 24), kMetal, {0, centre, 0});
      // A ring tilted round it, like a planet's.
      k.add(cylinder(radius * 1.28f, 0.06f, glm::vec4(1), 40, 0.03f), kBand, {0, centre, 0}, {18, 0, -12});
      k.add(sphere(radius * 0.22f, glm::vec4(1), 12), kGem, {0, centre + radius * 0.25f, -radius * 0.92f});
      // The ring, not the ball, counts as the rim, so handles start out at the ring and the
      // reported reach takes it in.
      return {centre + radius, radius * 1.28f, centre};
    }
    case Body::Star: {
      const float outer = w * 1.05f;
      const float centre = y + outer * 0.95f;
      k.add(extrusion(starOutline(outer, outer * 0.45f), 0.28f, glm::vec4(1), 0.06f), kMetal, {0, centre, 0});
      // The small star and the gem step forward towards negative z, so that they show in front of
      // the large star.
      k.add(extrusion(starOutline(outer * 0.55f, outer * 0.25f), 0.12f, glm::vec4(1), 0.03f), kBand,
            {0, centre, -0.18f});
      k.add(sphere(outer * 0.14f, glm::vec4(1), 12), kGem, {0, centre, -0.26f}, {}, {1, 1, 0.6f});
      return {centre + outer, outer, centre};
    }
    case Body::Shield: {
      // The outline runs from -0.5 sh at the bottom tip to 0.55 sh at the shoulders. With the
      // centre half of sh above y the tip meets the stem's top exactly. For h = 1.15, sh is
      // 1.4375.
      const float sw = w * 1.05f, sh = h * 1.25f;
      std::vector<glm::vec2> outline{
          {-sw, sh * 0.45f},         {-sw * 0.55f, sh * 0.55f}, {0, sh * 0.5f},
          {sw * 0.55f, sh * 0.55f},  {sw, sh * 0.45f},          {sw * 0.92f, -sh * 0.05f},
          {sw * 0.55f, -sh * 0.35f}, {0, -sh * 0.5f},           {-sw * 0.55f, -sh * 0.35f},
          {-sw * 0.92f, -sh * 0.05f}};
      const float centre = y + sh * 0.5f;
      k.add(extrusion(outline, 0.26f, glm::vec4(1), 0.06f), kMetal, {0, centre, 0});
      std::vector<glm::vec2> inner;
      // The outline is laid out around the origin, so scaling its points shrinks it evenly towards
      // the middle and leaves a border of metal all round.
      for (glm::vec2 p : outline) inner.push_back(p * 0.72f);
      k.add(extrusion(inner, 0.1f, glm::vec4(1), 0.03f), kBand, {0, centre, -0.16f});
      k.add(extrusion(starOutline(sw * 0.32f, sw * 0.14f), 0.08f, glm::vec4(1), 0.02f), kGem,
            {0, centre + sh * 0.05f, -0.23f});
      // The top is given between the dip in the middle, 0.5 sh above the centre, and the shoulders
      // at 0.55 sh, because the crown piece stands over the middle.
      return {centre + sh * 0.52f, sw, centre};
    }
    case Body::Column: {
      k.add(cylinder(w * 0.8f, h * 1.4f, glm::vec4(1), 28, 0.08f), kMetal, {0, y + h * 0.7f, 0});
      for (float f : {0.15f, 0.7f, 1.25f})
        k.add(cylinder(w * 0.88f, 0.1f, glm::vec4(1), 28, 0.04f), kBand, {0, y + h * f, 0});
      // The cap overlaps the shaft's end: with h = 1.1 the shaft stops 1.54 above y, and the cap,
      // 0.16 thick, spans 1.504 to 1.664.
      k.add(cylinder(w * 1.05f, 0.16f, glm::vec4(1), 28, 0.06f), kDeep, {0, y + h * 1.44f, 0});
      return {y + h * 1.52f, w * 1.05f, y + h * 0.85f};
    }
  }
  // Only for a value outside the enum: a body of no height, so the crown piece would land on the
  // stem.
  return {y, w, y};
}

// Adds the same handle on both sides, with side as the sign of x. Needs the shape returned by
// addBody, since the handles hang from its rim and waist.
void addHandles(Builder& k, Handles handles, const BodyShape& s, float w, float h) {
  for (float side : {-1.0f, 1.0f}) {
    switch (handles) {
      case Handles::None:
        break;
      case Handles::Loops: {
        const float r = h * 0.24f;
        // The right arc runs from -1.4 to 1.4 radians, about 80 degrees either way, and the left
        // one is its mirror image about half a turn; both are drawn from the bottom up. On the
        // first cup the rim is 0.832 and r is 0.228, so the loop reaches 0.765 + 0.228 = 0.993.
        arc(k, {side * (s.rim * 0.92f), s.waist}, r, side > 0 ? -1.4f : kTurn * 0.5f + 1.4f,
            side > 0 ? 1.4f : kTurn * 0.5f - 1.4f, w * 0.07f, kMetal);
        k.grow(0, s.rim * 0.92f + r);
        break;
      }
      case Handles::BigLoops: {
        const float r = h * 0.36f;
        // The arc is lopsided, 1.2 radians below the middle and 1.5 above it, so the upper end
        // curls further in towards the body. The gem added next marks its outermost point.
        arc(k, {side * (s.rim * 0.85f), s.waist + h * 0.05f}, r, side > 0 ? -1.2f : kTurn * 0.5f + 1.2f,
            side > 0 ? 1.5f : kTurn * 0.5f - 1.5f, w * 0.09f, kMetal, 9);
        k.add(sphere(w * 0.12f, glm::vec4(1), 12), kGem,
              {side * (s.rim * 0.85f + r), s.waist + h * 0.05f, 0});
        k.grow(0, s.rim * 0.85f + r + w * 0.1f);
        break;
      }
      case Handles::Wings: {
        const float span = w * 1.1f;
        std::vector<glm::vec2> wing{{0, 0},
                                    {span * 0.4f, span * 0.35f},
                                    {span, span * 0.7f},
                                    {span * 0.8f, span * 0.3f},
                                    {span * 0.95f, span * 0.15f},
                                    {span * 0.62f, 0},
                                    {span * 0.75f, -span * 0.18f},
                                    {span * 0.3f, -span * 0.2f}};
        // The outline is written for the right side. Mirroring x also reverses the order of its
        // corners: extrusion gets the right wing clockwise and the left one counter-clockwise.
        for (glm::vec2& p : wing) p.x *= side;
        k.add(extrusion(wing, 0.1f, glm::vec4(1), 0.03f), kShine, {side * s.rim * 0.8f, s.waist, 0.05f});
        // Wings are the only handles that also raise the top: their tips stand 0.7 of the span
        // above the waist, and the span follows the width alone, so on a low, wide body they could
        // rise past the rim.
        k.grow(s.waist + span * 0.7f, s.rim * 0.8f + span);
        break;
      }
      case Handles::Spikes: {
        for (int i = 0; i < 3; ++i) {
          const float lift = (float(i) - 1) * h * 0.2f;
          // The spikes fan out: from the lowest to the highest they lean 80, 60 and 40 degrees
          // from upright, so the bottom one lies nearly flat. The sign follows the side, which
          // makes the two fans mirror each other.
          k.add(cone(w * 0.1f, w * 0.45f, glm::vec4(1), 12), kBand, {side * s.rim * 0.85f, s.waist + lift, 0},
                {0, 0, side * -(80.0f - 20.0f * float(i))});
        }
        k.grow(0, s.rim * 0.85f + w * 0.45f);
        break;
      }
    }
  }
}

std::vector<glm::vec2> heartOutline(float r) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < 24; ++i) {
    const float t = kTurn * float(i) / 24.0f;
    // The exponent has to stay a whole number: std::pow keeps the sign of a negative sine for 3,
    // but gives NaN for a fractional power, and half of the outline has a negative sine.
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve is 16 units wide to each side, so r becomes its half width. In height it is
    // uneven: the notch lies at 5/16 r and the lower tip at -17/16 r.
    out.push_back(glm::vec2(x, y) * (r / 16.0f));
  }
  return out;
}

// Stands the crown piece on the height y returned by addBody. Each piece works out its own highest
// point for grow and passes 0 as the width, so a cup's reach comes from its plinth, body and
// handles only.
void addTop(Builder& k, Top top, float y, float w) {
  const float s = w;  // the crown piece's size follows the body
  switch (top) {
    case Top::None:
      break;
    case Top::Star:
      k.add(cylinder(s * 0.12f, 0.3f, glm::vec4(1), 12), kMetal, {0, y + 0.1f, 0});
      k.add(extrusion(starOutline(s * 0.55f, s * 0.24f), 0.18f, glm::vec4(1), 0.05f), kGem,
            {0, y + 0.25f + s * 0.5f, 0});
      k.grow(y + 0.25f + s * 1.05f, 0);
      break;
    case Top::Heart:
      k.add(cylinder(s * 0.1f, 0.26f, glm::vec4(1), 12), kMetal, {0, y + 0.08f, 0});
      // The lower tip ends inside the post. At s = 0.78 it lies 0.53 s below the centre, about
      // 0.10 above y, while the post spans from 0.05 below y to 0.21 above it.
      k.add(extrusion(heartOutline(s * 0.5f), 0.2f, glm::vec4(1), 0.06f), kGem,
            {0, y + 0.22f + s * 0.38f, 0});
      k.grow(y + 0.22f + s * 0.85f, 0);
      break;
    case Top::Ball: {
      const float r = s * 0.42f, c = y + r * 0.9f;
      k.add(sphere(r, glm::vec4(1), 18), kShine, {0, c, 0});
      for (int i = 0; i < 7; ++i) {  // the patches of a football
        const float a = kTurn * float(i) / 7.0f, lat = (i % 2 ? 0.35f : -0.25f);
        // The patches alternate between a little above and a little below the equator. Normalising
        // puts each at the same distance from the ball's centre, and at 0.86 r with a radius of
        // 0.3 r it breaks through the surface.
        const glm::vec3 n = glm::normalize(glm::vec3(std::cos(a), lat, std::sin(a)));
        k.add(sphere(r * 0.3f, glm::vec4(1), 8), kDeep, glm::vec3(0, c, 0) + n * r * 0.86f, {}, {1, 1, 1});
      }
      k.add(sphere(r * 0.3f, glm::vec4(1), 8), kDeep, {0, c + r * 0.86f, 0});
      k.grow(c + r, 0);
      break;
    }
    case Top::Crown: {
      const float r = s * 0.5f;
      k.add(cylinder(r, 0.26f, glm::vec4(1), 28, 0.04f), kMetal, {0, y + 0.13f, 0});
      for (int i = 0; i < 7; ++i) {
        const float a = kTurn * float(i) / 7.0f;
        // The spikes start at 0.24, just under the ring's upper edge at 0.26, so that no gap
        // shows. Each carries its gem at 0.56 r, right at the point of a cone 0.55 r tall.
        const glm::vec3 at{std::cos(a) * r * 0.85f, y + 0.24f, std::sin(a) * r * 0.85f};
        k.add(cone(r * 0.2f, r * 0.55f, glm::vec4(1), 10), kMetal, at);
        k.add(sphere(r * 0.1f, glm::vec4(1), 8), kGem, at + glm::vec3(0, r * 0.56f, 0));
      }
      k.add(sphere(r * 0.16f, glm::vec4(1), 10), kGem2, {0, y + 0.13f, -r * 1.0f});
      k.grow(y + 0.3f + r * 0.6f, 0);
      break;
    }
    case Top::Flame: {
      k.add(turned({{0, 0}, {0.4f, 0.15f}, {0.45f, 0.35f}, {0.3f, 0.65f}, {0, 1}}, s, s * 1.3f), kGem,
            {0, y, 0});
      // The inner flame would be hidden inside the outer one, so it is pulled forward. At a height
      // of 0.3 s it reaches 0.52 s towards the front, where the outer flame is only about 0.42 s
      // wide.
      k.add(turned({{0, 0}, {0.28f, 0.12f}, {0.3f, 0.3f}, {0.18f, 0.55f}, {0, 0.8f}}, s, s * 1.0f), kGem2,
            {0, y + 0.02f, -s * 0.22f});
      k.grow(y + s * 1.3f, 0);
      break;
    }
    case Top::Bolt: {
      std::vector<glm::vec2> bolt{{0.1f, 1},       {-0.35f, 0.1f}, {0, 0.1f},
                                  {-0.15f, -0.7f}, {0.4f, 0.25f},  {0.05f, 0.25f}};
      for (glm::vec2& p : bolt) p *= s * 0.7f;
      k.add(extrusion(bolt, 0.18f, glm::vec4(1), 0.04f), kGem, {0, y + s * 0.55f, 0});
      k.grow(y + s * 1.3f, 0);
      break;
    }
    case Top::Gem: {
      const float r = s * 0.42f;
      // Two cones share one base 1.1 r above y. This one is flipped and points down to 0.2 r; the
      // other rises to 1.7 r, the height given to grow.
      k.add(cone(r, r * 0.9f, glm::vec4(1), 8), kGem, {0, y + r * 1.1f, 0}, {180, 0, 0});
      k.add(cone(r, r * 0.6f, glm::vec4(1), 8), kGem2, {0, y + r * 1.1f, 0});
      k.grow(y + r * 1.7f, 0);
      break;
    }
    case Top::Lid: {
      // The lid's edge is 1.02 * 0.8 = 0.816 of s, a shade wider than the goblet's lip at 0.8, so
      // it closes over it. A wider body such as the bowl, at 1.04, would need a larger factor.
      k.add(turned({{1.02f, 0}, {0.95f, 0.25f}, {0.6f, 0.7f}, {0.2f, 0.9f}, {0, 0.92f}}, s * 0.8f, s * 0.5f),
            kMetal, {0, y, 0});
      k.add(sphere(s * 0.16f, glm::vec4(1), 12), kGem, {0, y + s * 0.55f, 0});
      k.grow(y + s * 0.7f, 0);
      break;
    }
    case Top::Turret: {
      k.add(roundedBox({s * 1.0f, s * 0.38f, s * 0.8f}, 0.08f, glm::vec4(1)), kGem, {0, y + s * 0.2f, 0});
      k.add(sphere(s * 0.34f, glm::vec4(1), 14), kGem, {0, y + s * 0.4f, 0}, {}, {1, 0.7f, 1});
      k.add(cylinder(s * 0.09f, s * 0.9f, glm::vec4(1), 12, 0.02f), kDeep, {s * 0.45f, y + s * 0.45f, 0},
            {0, 0, -75});
      k.add(cylinder(s * 0.13f, s * 0.12f, glm::vec4(1), 12, 0.02f), kGem2, {0, y + s * 0.68f, 0});
      k.grow(y + s * 0.8f, 0);
      break;
    }
    case Top::TopHat: {
      k.add(cylinder(s * 0.62f, 0.06f, glm::vec4(1), 28, 0.02f), kGem, {0, y + 0.04f, 0});
      k.add(cylinder(s * 0.4f, s * 0.7f, glm::vec4(1), 28, 0.03f), kGem, {0, y + 0.04f + s * 0.35f, 0});
      // A hundredth of s wider than the hat itself, so that the ribbon shows on its surface.
      k.add(cylinder(s * 0.41f, s * 0.14f, glm::vec4(1), 28), kGem2, {0, y + 0.12f + s * 0.07f, 0});
      k.grow(y + s * 0.8f, 0);
      break;
    }
    case Top::Flag: {
      k.add(cylinder(s * 0.05f, s * 1.4f, glm::vec4(1), 10), kMetal, {-s * 0.3f, y + s * 0.7f, 0});
      k.add(sphere(s * 0.09f, glm::vec4(1), 10), kMetal, {-s * 0.3f, y + s * 1.42f, 0});
      std::vector<glm::vec2> cloth{{0, 0},
                                   {s * 0.35f, s * 0.06f},
                                   {s * 0.75f, -s * 0.02f},
                                   {s * 0.75f, -s * 0.48f},
                                   {s * 0.35f, -s * 0.4f},
                                   {0, -s * 0.46f}};
      // The cloth starts at -0.27 s, inside the pole, which is centred at -0.3 s and 0.05 s thick
      // in radius, so the two join without a gap.
      k.add(extrusion(cloth, 0.06f, glm::vec4(1), 0.01f), kGem, {-s * 0.27f, y + s * 1.33f, 0});
      k.grow(y + s * 1.5f, 0);
      break;
    }
    case Top::Rocket: {
      // Everything is measured from the hull's middle, c. The nose ends 0.8 s above it, the value
      // grow gets, and the flipped cone at the tail ends 0.65 s below it, which is 0.05 s under y.
      const float r = s * 0.26f, c = y + s * 0.6f;
      k.add(cylinder(r, s * 0.7f, glm::vec4(1), 20, 0.04f), kShine, {0, c, 0});
      k.add(cone(r, s * 0.45f, glm::vec4(1), 20), kGem, {0, c + s * 0.35f, 0});
      k.add(sphere(r * 0.45f, glm::vec4(1), 10), kGem2, {0, c + s * 0.1f, -r * 0.9f}, {}, {1, 1, 0.5f});
      for (int i = 0; i < 3; ++i)
        k.add(roundedBox({0.05f, s * 0.32f, r * 1.6f}, 0.02f, glm::vec4(1)), kGem, {0, c - s * 0.25f, 0},
              {0, 120.0f * float(i), 0}, {1, 1, 1});
      k.add(cone(r * 0.7f, s * 0.3f, glm::vec4(1), 14), kGem2, {0, c - s * 0.35f, 0}, {180, 0, 0});
      k.grow(c + s * 0.8f, 0);
      break;
    }
    case Top::Gift: {
      k.add(roundedBox(glm::vec3(s * 0.7f), 0.05f, glm::vec4(1)), kGem, {0, y + s * 0.35f, 0});
      k.add(roundedBox({s * 0.16f, s * 0.72f, s * 0.72f}, 0.02f, glm::vec4(1)), kGem2, {0, y + s * 0.35f, 0});
      k.add(sphere(s * 0.16f, glm::vec4(1), 10), kGem2, {-s * 0.12f, y + s * 0.75f, 0}, {},
            {1.3f, 0.8f, 0.6f});
      k.add(sphere(s * 0.16f, glm::vec4(1), 10), kGem2, {s * 0.12f, y + s * 0.75f, 0}, {},
            {1.3f, 0.8f, 0.6f});
      k.grow(y + s * 0.85f, 0);
      break;
    }
    case Top::Figure: {
      const float c = y + s * 0.45f;
      k.add(capsule(s * 0.22f, s * 0.3f, glm::vec4(1), 12), kGem, {0, c, 0});
      k.add(sphere(s * 0.26f, glm::vec4(1), 14), kGem, {0, c + s * 0.5f, 0});
      // The eyes go on the front, at negative z. Their centres lie about 0.25 s from the head's
      // centre, just under its surface at 0.26 s, so they bulge out by most of their radius.
      k.add(sphere(s * 0.05f, glm::vec4(1), 6), kDeep, {-s * 0.09f, c + s * 0.55f, -s * 0.23f});
      k.add(sphere(s * 0.05f, glm::vec4(1), 6), kDeep, {s * 0.09f, c + s * 0.55f, -s * 0.23f});
      bar(k, {-s * 0.18f, c + s * 0.15f}, {-s * 0.42f, c + s * 0.6f}, s * 0.08f, kGem);
      bar(k, {s * 0.18f, c + s * 0.15f}, {s * 0.42f, c + s * 0.6f}, s * 0.08f, kGem);
      k.grow(c + s * 0.8f, 0);
      break;
    }
    case Top::Target: {
      const float c = y + s * 0.5f;
      k.add(cylinder(s * 0.06f, 0.3f, glm::vec4(1), 10), kMetal, {0, y + 0.1f, 0});
      // The discs are tipped over to face the front. Each smaller one is 0.02 thicker and sits
      // 0.01 further forward, so the front faces lie at 0.05, 0.07, 0.09 and 0.11; faces in one
      // plane would flicker against each other.
      k.add(cylinder(s * 0.5f, 0.1f, glm::vec4(1), 32, 0.03f), kShine, {0, c, 0}, {-90, 0, 0});
      k.add(cylinder(s * 0.36f, 0.12f, glm::vec4(1), 32, 0.03f), kGem, {0, c, -0.01f}, {-90, 0, 0});
      k.add(cylinder(s * 0.22f, 0.14f, glm::vec4(1), 32, 0.03f), kShine, {0, c, -0.02f}, {-90, 0, 0});
      k.add(cylinder(s * 0.1f, 0.16f, glm::vec4(1), 20, 0.02f), kGem, {0, c, -0.03f}, {-90, 0, 0});
      k.grow(c + s * 0.5f, 0);
      break;
    }
    case Top::Moon: {
      std::vector<glm::vec2> moon;
      for (int i = 0; i <= 12; ++i) {
        const float a = -kTurn * 0.35f + kTurn * 0.7f * float(i) / 12.0f;
        moon.push_back(glm::vec2(std::sin(a), std::cos(a)) * s * 0.5f);
      }
      // The way back along the inner edge skips both end steps, since the outer arc already
      // supplies the crescent's tips: 13 points out and 11 back make a closed outline of 24.
      for (int i = 11; i >= 1; --i) {
        const float a = -kTurn * 0.35f + kTurn * 0.7f * float(i) / 12.0f;
        moon.push_back(glm::vec2(std::sin(a) * 0.55f + 0.0f, std::cos(a) * 0.8f + 0.18f) * s * 0.5f);
      }
      k.add(cylinder(s * 0.08f, 0.3f, glm::vec4(1), 10), kMetal, {0, y + 0.1f, 0});
      k.add(extrusion(moon, 0.16f, glm::vec4(1), 0.04f), kGem, {0, y + 0.25f + s * 0.45f, 0}, {0, 0, 90});
      k.add(extrusion(starOutline(s * 0.16f, s * 0.07f), 0.08f, glm::vec4(1), 0.02f), kGem2,
            {s * 0.15f, y + 0.25f + s * 0.55f, -0.05f});
      k.grow(y + 0.25f + s * 1.0f, 0);
      break;
    }
    case Top::Laurel: {
      const float r = s * 0.45f, c = y + r + 0.12f;
      for (int i = 0; i < 14; ++i) {
        // The leaves run from 0.3 to 1.2 turns, nine tenths of a circle. The missing tenth, from
        // 0.2 to 0.3, is centred on a quarter turn, so the wreath opens at the top, opposite the
        // clasp.
        const float a = kTurn * (0.3f + 0.9f * float(i) / 13.0f);
        const glm::vec2 p = glm::vec2(std::cos(a), std::sin(a)) * r;
        k.add(sphere(s * 0.09f, glm::vec4(1), 8), kGem, {p.x, c + p.y, 0}, {0, 0, glm::degrees(a)},
              {1.8f, 0.8f, 0.5f});
      }
      k.add(sphere(s * 0.14f, glm::vec4(1), 12), kGem2, {0, c - r, 0});
      k.grow(c + r, 0);
      break;
    }
    case Top::Sun: {
      const float c = y + s * 0.55f;
      k.add(cylinder(s * 0.07f, 0.3f, glm::vec4(1), 10), kMetal, {0, y + 0.1f, 0});
      k.add(cylinder(s * 0.28f, 0.14f, glm::vec4(1), 28, 0.05f), kGem, {0, c, 0}, {-90, 0, 0});
      for (int i = 0; i < 10; ++i) {
        const float a = kTurn * float(i) / 10.0f;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        const glm::mat4 m =
            glm::rotate(glm::translate(glm::mat4(1), {d * s * 0.33f, 0}), a - kTurn * 0.25f, {0, 0, 1});
        k.add(cone(s * 0.08f, s * 0.2f, glm::vec4(1), 8), kGem2, glm::translate(glm::mat4(1), {0, c, 0}) * m);
      }
      k.grow(c + s * 0.55f, 0);
      break;
    }
    case Top::Question: {
      // A question mark of bars and a dot: what this cup asks is its own secret.
      const float c = y + s * 0.75f;
      // Sweeps clockwise from the left, over the top, to 72 degrees below the right. It ends at
      // about (0.08 s, c - 0.10 s), and the bar drawn next starts at (0.08 s, c - 0.08 s) so that
      // the two overlap; a change to the arc's radius or end has to move the bar too.
      arc(k, {0, c + s * 0.15f}, s * 0.26f, kTurn * 0.5f, -kTurn * 0.2f, s * 0.08f, kGem, 8);
      bar(k, {s * 0.08f, c - s * 0.08f}, {0, c - s * 0.28f}, s * 0.08f, kGem);
      k.add(sphere(s * 0.1f, glm::vec4(1), 10), kGem, {0, c - s * 0.5f, 0});
      k.grow(c + s * 0.5f, 0);
      break;
    }
  }
}

// Writes the cells from left to right into a texture one pixel high, in the order of Cell. An
// initialiser with fewer than kCells colours would still compile and leave the remaining cells at
// zero.
eng::TexturePtr paletteTexture(const std::array<glm::vec4, kCells>& cells) {
  auto texture = std::make_shared<eng::Texture>(kCells, 1);
  for (int i = 0; i < kCells; ++i) texture->setPixel(i, 0, cells[static_cast<std::size_t>(i)]);
  // Without smoothing or wrapping, a cell keeps its own flat colour: neighbours do not blend into
  // it and the two end columns do not meet.
  texture->bilinear = false;
  texture->clamp = true;
  return texture;
}

}  // namespace

// Stacks a cup from the ground up, each step starting at the height the last one returned, so the
// order is fixed. For the first cup the drum ends at 0.65, the stem of 0.45 at 1.10, the bowl of
// 0.95 at 2.05, and the star raises the top to 2.05 + 0.25 + 0.84 = 3.14.
CupModel cupModel(int cup) {
  // Cup numbers start at 1. One out of range is pulled to the nearest end and does not fail: 0
  // gives the first cup, and anything above kCups the last.
  const Design& d = kDesigns[static_cast<std::size_t>(std::clamp(cup, 1, kCups) - 1)];
  Builder k;
  const float baseTop = addBase(k, d.base, d.width);
  const float stemTop = addStem(k, baseTop, d.stem, d.width);
  const BodyShape body = addBody(k, d.body, stemTop, d.width, d.height);
  k.grow(body.top, body.rim);
  addHandles(k, d.handles, body, d.width, d.height);
  addTop(k, d.top, body.top, d.width);
  return {k.b.share(), k.top, k.reach};
}

eng::TexturePtr cupTexture(int cup) {
  // Clamped exactly as in cupModel, so even a number out of range gets the shape and the colours
  // of the same cup.
  const Colours& c = kColours[static_cast<std::size_t>(std::clamp(cup, 1, kCups) - 1)];
  return paletteTexture({c.metal, c.deep, c.plinth, c.band, c.gem, c.gem2, c.plate, c.shine});
}

// Fills the same eight cells with shades of one slate, so it fits any mesh from cupModel without
// change. The shades differ slightly so that bands, plates and gems can still be told apart.
eng::TexturePtr notEarnedTexture() {
  const glm::vec4 slate = kCupSlate;
  return paletteTexture({slate, darker(slate, 0.35f), darker(slate, 0.2f), lighter(slate, 0.15f),
                         lighter(slate, 0.25f), darker(slate, 0.1f), lighter(slate, 0.1f),
                         lighter(slate, 0.3f)});
}

// Builds three steps side by side, centred on x = 0 and standing on y = 0. stepTops gives their
// heights in the order of x: silver at -stepGap, gold in the middle, bronze at +stepGap. The parts
// skip paint and keep their own vertex colours, so a cup's palette texture is not meant for this
// mesh.
eng::MeshPtr podium(glm::vec3 stepTops, float stepGap) {
  MeshBuilder b;
  const std::array<float, 3> tops{stepTops.x, stepTops.y, stepTops.z};
  const std::array<glm::vec4, 3> faces{kCupSilver, kCupGold, kCupBronze};
  for (int i = 0; i < 3; ++i) {
    const float x = (float(i) - 1) * stepGap, h = tops[static_cast<std::size_t>(i)];
    b.add(roundedBox({stepGap * 0.98f, h, stepGap * 0.9f}, 0.12f, kPanelCream), {x, h * 0.5f, 0});
    // A coloured band round the top of each step; the screen puts its claim marker on the face.
    b.add(roundedBox({stepGap, 0.16f, stepGap * 0.92f}, 0.06f, faces[static_cast<std::size_t>(i)]),
          {x, h - 0.08f, 0});
  }
  return b.share();
}

}  // namespace scenes::cups
