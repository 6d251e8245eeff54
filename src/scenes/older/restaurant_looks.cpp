/*
 * Builds the restaurant's meals, tray, boats, chefs, stall canopies, refill boards and café tables
 * out of simple solids. Each public function gathers its parts in a MeshBuilder round a local
 * origin and hands the result to props::share; the meals come from private builders that mealMesh
 * chooses between. Nothing is cached here, so each call builds its mesh again. The placing code
 * relies on the local axes: a chef faces +z and a boat's bow points to +z, while canopies and
 * refill boards show their front to -z, towards the camera. Sizes and heights are matched by hand
 * to the scene's offsets and colliders.
 */
#include "scenes/older/restaurant_looks.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::older::restaurant {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using namespace eng::kit;

constexpr glm::vec4 kBun = pal::rgb(226, 168, 92);
constexpr glm::vec4 kBunTop = pal::rgb(206, 134, 62);
constexpr glm::vec4 kSausage = pal::rgb(192, 82, 58);
constexpr glm::vec4 kMustard = pal::rgb(246, 206, 64);
constexpr glm::vec4 kPatty = pal::rgb(110, 64, 40);
constexpr glm::vec4 kCheese = pal::rgb(252, 190, 60);
constexpr glm::vec4 kLettuce = pal::rgb(120, 196, 80);
constexpr glm::vec4 kTomato = pal::rgb(226, 70, 56);
constexpr glm::vec4 kSeed = pal::rgb(252, 240, 210);
constexpr glm::vec4 kCrust = pal::rgb(222, 160, 88);
constexpr glm::vec4 kSauce = pal::rgb(206, 56, 40);
constexpr glm::vec4 kMozzarella = pal::rgb(252, 234, 170);
constexpr glm::vec4 kPepperoni = pal::rgb(166, 40, 38);
constexpr glm::vec4 kWhite = pal::rgb(252, 252, 248);
constexpr glm::vec4 kChalkboard = pal::rgb(46, 70, 60);
constexpr glm::vec4 kChalk = pal::rgb(246, 244, 228);

eng::Mesh hotDog() {
  MeshBuilder b;
  // The quarter turn about z lays the upright capsules along x, the line the mustard follows.
  b.add(capsule(0.2f, 0.62f, kBun, 6), {0, 0.18f, 0}, {0, 0, 90}, {1, 0.8f, 1.1f});
  b.add(capsule(0.12f, 0.78f, kSausage, 6), {0, 0.3f, 0}, {0, 0, 90});
  // A zigzag of mustard along the top.
  for (int k = 0; k < 6; ++k)
    b.add(sphere(0.05f, kMustard, 3), {-0.35f + 0.14f * float(k), 0.41f, k % 2 ? 0.04f : -0.04f});
  return b.build();
}

// The layers are stacked by hand, each overlapping or touching the one below: the bun ends at
// 0.14, the lettuce starts at 0.135, the patty at 0.175. Making one thicker means moving those
// above it.
eng::Mesh burger() {
  MeshBuilder b;
  b.add(cylinder(0.36f, 0.14f, kBun, 12), {0, 0.07f, 0});
  b.add(cylinder(0.4f, 0.05f, kLettuce, 10), {0, 0.16f, 0});
  b.add(cylinder(0.38f, 0.13f, kPatty, 12), {0, 0.24f, 0});
  // Turned by 45 degrees, the slice's corners reach 0.33 * 1.41 = 0.47 from the middle, past the
  // patty's 0.38, while its sides stay inside.
  b.add(roundedBox({0.66f, 0.04f, 0.66f}, 0, kCheese), {0, 0.32f, 0}, {0, 45, 0});
  b.add(cylinder(0.34f, 0.04f, kTomato, 10), {0, 0.36f, 0});
  b.add(sphere(0.38f, kBunTop, 8), {0, 0.38f, 0}, {}, {1, 0.55f, 1});
  for (int k = 0; k < 7; ++k) {
    // Steps of 2.4 radians, close to the golden angle, with a growing radius scatter the seeds in
    // a spiral instead of rows.
    const float a = float(k) * 2.4f;
    const float r = 0.08f + 0.03f * float(k);
    // The height falls with the radius to follow the dome: 0.564 at r = 0.08 and 0.528 at r =
    // 0.26, where the bun's surface is at about 0.584 and 0.532. Reshaping the top bun means
    // refitting this line.
    b.add(sphere(0.03f, kSeed, 2), {std::cos(a) * r, 0.58f - r * 0.2f, std::sin(a) * r});
  }
  return b.build();
}

eng::Mesh pizza() {
  MeshBuilder b;
  // Each layer is narrower than the one below, 0.55, 0.48, then 0.45, so that a ring of crust and
  // a thin one of sauce stay visible.
  b.add(cylinder(0.55f, 0.08f, kCrust, 14), {0, 0.04f, 0});
  b.add(cylinder(0.48f, 0.03f, kSauce, 14), {0, 0.09f, 0});
  b.add(cylinder(0.45f, 0.03f, kMozzarella, 14), {0, 0.1f, 0});
  for (int k = 0; k < 7; ++k) {
    // Divided by 6 although there are 7 slices: k = 0 goes to the centre, and 1 to 6 stand 60
    // degrees apart round it.
    const float a = float(k) * glm::two_pi<float>() / 6;
    const glm::vec3 at = k == 0 ? glm::vec3(0) : glm::vec3(std::cos(a) * 0.28f, 0, std::sin(a) * 0.28f);
    b.add(cylinder(0.08f, 0.03f, kPepperoni, 6), at + glm::vec3(0, 0.12f, 0));
  }
  return b.build();
}

/// The segments of a seven-segment digit: top, upper right, lower right, bottom, lower left,
/// upper left, middle.
constexpr std::array<std::array<bool, 7>, 10> kSegments{{
    {true, true, true, true, true, true, false},
    {false, true, true, false, false, false, false},
    {true, true, false, true, true, false, true},
    {true, true, true, true, false, false, true},
    {false, true, true, false, false, true, true},
    {true, false, true, true, false, true, true},
    {true, false, true, true, true, true, true},
    {true, true, true, false, false, false, false},
    {true, true, true, true, true, true, true},
    {true, true, true, true, false, true, true},
}};

}  // namespace

// The index is the one used for the stalls, orders and carried meals, so the order here must match
// theirs. Any value other than 0 or 1 gives a pizza.
eng::MeshPtr mealMesh(int meal) {
  switch (meal) {
    case 0:
      return props::share(hotDog(), 0.15f);
    case 1:
      return props::share(burger(), 0.15f);
    default:
      return props::share(pizza(), 0.1f);
  }
}

eng::MeshPtr trayMesh() {
  MeshBuilder b;
  b.add(cylinder(0.62f, 0.05f, pal::kMetal, 12), {0, 0.025f, 0});
  // The rim's profile, as radius and height, starts inside the disc's edge and below its top,
  // which leaves no gap. Its inner radius of 0.6 leaves room for the widest meal, the pizza at
  // 0.55.
  b.add(lathe({{0.6f, 0.04f}, {0.66f, 0.04f}, {0.68f, 0.1f}, {0.64f, 0.1f}}, pal::kSilver, 12));
  return props::share(b.build(), 0.1f);
}

eng::MeshPtr boatMesh(game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  const std::vector<glm::vec2> plan{{-1.1f, -2.2f}, {1.1f, -2.2f}, {1.15f, 0.8f}, {0, 2.6f}, {-1.15f, 0.8f}};
  // Drawn in from the hull's outline by about 0.2, and 0.3 at the bow, so the player's colour
  // shows as a rim round the boards. The boards' top, at 0.34 + 0.02 = 0.36, is the height at
  // which the scene stands the chef; move both together.
  const std::vector<glm::vec2> inner{
      {-0.9f, -2.0f}, {0.9f, -2.0f}, {0.95f, 0.75f}, {0, 2.3f}, {-0.95f, 0.75f}};
  MeshBuilder b;
  // The plan lies in xy and is laid flat: its y runs along z.
  b.add(extrusion(plan, 0.5f, pal::kGoalWhite), {0, -0.45f, 0}, {90, 0, 0});
  b.add(extrusion(plan, 0.55f, c.base, 0.08f), {0, 0.05f, 0}, {90, 0, 0});
  // Its boards a hair over the hull's top, a bench across, and a light band at the stern.
  b.add(extrusion(inner, 0.04f, pal::kWood, 0), {0, 0.34f, 0}, {90, 0, 0});
  b.add(roundedBox({2.1f, 0.12f, 0.5f}, 0.04f, pal::kWoodDark), {0, 0.55f, 0.9f});
  b.add(roundedBox({2.0f, 0.1f, 0.12f}, 0.03f, c.light), {0, 0.4f, -2.15f});
  return props::share(b.build(), 0.15f);
}

// The origin is between the soles, so he can be placed straight on the boat's boards. Unscaled he
// is about 1.54 tall, hat included.
eng::MeshPtr chefMesh(game::Slot slot) {
  // The toy figure's shape, in one still piece: he only stands in his boat and calls out.
  const glm::vec4 suit(game::screenColour(slot), 1), dark = pal::darker(suit, 0.4f);
  constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.7f, 1};
  MeshBuilder b;
  for (float s : {-1.0f, 1.0f}) {
    b.add(capsule(0.08f, 0.2f, suit, 4), {s * 0.13f, 0.25f, 0});
    b.add(roundedBox({0.15f, 0.1f, 0.22f}, 0.04f, dark, 1), {s * 0.13f, 0.05f, 0.03f});
    // The sideways tilt changes sign with the side, so both arms spread outwards; the forward
    // swing is the same for both. The hands below are placed by hand at the arms' lower ends.
    b.add(capsule(0.065f, 0.22f, suit, 4), {s * 0.33f, 0.68f, 0.04f}, {-20, 0, s * 15});
    b.add(sphere(0.08f, pal::lighter(suit, 0.35f), 4), {s * 0.37f, 0.53f, 0.08f});
  }
  b.add(sphere(0.25f, suit, 6), {0, 0.54f, 0}, {}, {1, 1.05f, 0.85f});
  b.add(roundedBox({0.3f, 0.3f, 0.06f}, 0.03f, kWhite, 1), {0, 0.52f, 0.2f});  // the apron
  b.add(sphere(0.22f, suit, 6), {0, 0.97f, -0.01f});
  b.add(sphere(0.17f, kSkin, 5), {0, 0.96f, 0.11f}, {}, {1, 0.9f, 0.55f});
  for (float s : {-1.0f, 1.0f}) {
    b.add(sphere(0.04f, kWhite, 4), {s * 0.065f, 1.0f, 0.2f}, {}, {1, 1.2f, 0.6f});
    // Centred at the front of the white, 0.2 + 0.04 * 0.6 = 0.224, so that the pupil stands out
    // from it.
    b.add(sphere(0.022f, pal::kEye, 3), {s * 0.065f, 1.0f, 0.225f});
  }
  // The hat: a band and a puff.
  b.add(cylinder(0.17f, 0.16f, kWhite, 8), {0, 1.21f, -0.02f});
  b.add(sphere(0.2f, kWhite, 5), {0, 1.38f, -0.02f}, {}, {1.05f, 0.8f, 1.05f});
  return props::share(b.build(), 0.2f);
}

eng::MeshPtr canopyMesh(float width, glm::vec4 colour) {
  constexpr float kHeight = 3.4f, kDepth = 2.2f;
  constexpr int kStripes = 7;
  MeshBuilder b;
  for (float x : {-width / 2 + 0.1f, width / 2 - 0.1f})
    for (float z : {-kDepth / 2 + 0.1f, kDepth / 2 - 0.1f})
      b.add(cylinder(0.07f, kHeight, pal::kWoodDark, 8), {x, kHeight / 2, z});
  // A sloping roof of stripes, and a scalloped valance along its front.
  const float stripe = width / float(kStripes);
  // With an odd number of stripes both ends get the stall's colour. A width of 4.2 gives stripes
  // of 0.6, centred from -1.8 to 1.8.
  for (int k = 0; k < kStripes; ++k) {
    const glm::vec4 cloth = k % 2 ? kWhite : colour;
    const float x = -width / 2 + stripe * (float(k) + 0.5f);
    // The tilt lowers the -z edge to about 3.32, where the valance hangs from 3.5 to 3.2. A change
    // of angle or depth has to move the valance too.
    b.add(roundedBox({stripe, 0.08f, kDepth + 0.5f}, 0, cloth), {x, kHeight + 0.25f, 0}, {-14, 0, 0});
    b.add(roundedBox({stripe, 0.3f, 0.04f}, 0, cloth), {x, kHeight - 0.05f, -kDepth / 2 - 0.27f});
  }
  return props::share(b.build(), 0.15f);
}

// Expects a digit of zero or more; of a larger number just the last digit shows, so 12 reads as 2.
eng::MeshPtr digitBoardMesh(int digit) {
  MeshBuilder face;
  face.add(roundedBox({0.95f, 1.2f, 0.08f}, 0.04f, pal::kWood, 1), {0, 0, 0.02f});
  // Wood, chalkboard and strokes each stand a little nearer to -z than the one before, which keeps
  // the strokes in front.
  face.add(roundedBox({0.8f, 1.05f, 0.04f}, 0, kChalkboard), {0, 0, -0.02f});
  const std::array<bool, 7>& on = kSegments[std::size_t(digit % 10)];
  constexpr float kW = 0.42f, kH = 0.36f, kT = 0.09f;  // a segment's length, half the height, its width
  struct Segment {
    glm::vec3 at;
    bool upright;
  };
  // In the same order as the columns of kSegments, since both are read with one index. The
  // uprights reach from one bar's middle to the next, and +x is the reader's right.
  const std::array<Segment, 7> segments{{{{0, kH, 0}, false},
                                         {{kW / 2, kH / 2, 0}, true},
                                         {{kW / 2, -kH / 2, 0}, true},
                                         {{0, -kH, 0}, false},
                                         {{-kW / 2, -kH / 2, 0}, true},
                                         {{-kW / 2, kH / 2, 0}, true},
                                         {{0, 0, 0}, false}}};
  for (std::size_t k = 0; k < segments.size(); ++k) {
    // For a 2, entries 0, 1, 3, 4 and 6 are lit: top, upper right, bottom, lower left and middle.
    if (!on[k]) continue;
    const glm::vec3 size = segments[k].upright ? glm::vec3(kT, kH, 0.03f) : glm::vec3(kW, kT, 0.03f);
    face.add(roundedBox(size, 0, kChalk), segments[k].at + glm::vec3(0, 0, -0.05f));
  }
  MeshBuilder b;
  // Leaning back on two legs, so that the camera above sees its face.
  b.add(face.build(), {0, 0.75f, 0}, {28, 0, 0});
  // The feet end at -0.1, so they sink slightly into whatever the board stands on.
  for (float x : {-0.36f, 0.36f}) b.add(roundedBox({0.06f, 0.8f, 0.06f}, 0, pal::kWoodDark), {x, 0.3f, 0.2f});
  return props::share(b.build(), 0);
}

// The colour goes to the umbrella or, without one, to the tablecloth. The origin is on the floor
// under the middle of the table.
eng::MeshPtr cafeTableMesh(glm::vec4 colour, bool umbrella) {
  MeshBuilder b;
  b.add(cylinder(0.9f, 0.08f, kWhite, 14), {0, 1.0f, 0});
  b.add(cylinder(0.08f, 1.0f, pal::kMetalDark, 6), {0, 0.5f, 0});
  b.add(cylinder(0.45f, 0.06f, pal::kMetalDark, 10), {0, 0.03f, 0});
  if (umbrella) {  // with a white fringe and a white knob on top
    b.add(cylinder(0.05f, 2.6f, pal::kMetal, 8), {0, 2.3f, 0});
    b.add(cone(1.9f, 0.75f, colour, 16), {0, 3.2f, 0});
    b.add(cylinder(1.9f, 0.12f, kWhite, 16), {0, 3.18f, 0});
    b.add(sphere(0.12f, kWhite, 6), {0, 3.98f, 0});
  } else {  // a cloth in the colour, and a little vase
    // The cloth rests exactly on the table top: 1.0 + 0.04 = 1.055 - 0.015.
    b.add(cylinder(0.8f, 0.03f, colour, 14), {0, 1.055f, 0});
    b.add(cylinder(0.1f, 0.3f, pal::kGlass, 6), {0, 1.22f, 0});
    b.add(sphere(0.12f, pal::kFlowerPink, 6), {0, 1.42f, 0});
  }
  // A chair on either side along x, its back on the outer side. The backs end at 1.57 from the
  // middle, which the scene's 3.1 wide collider roughly covers; moving the chairs means resizing
  // it.
  for (float s : {-1.0f, 1.0f}) {
    const glm::vec3 seat{s * 1.25f, 0, 0};
    b.add(roundedBox({0.6f, 0.08f, 0.6f}, 0, pal::kWood), seat + glm::vec3(0, 0.62f, 0));
    b.add(roundedBox({0.08f, 0.62f, 0.6f}, 0, pal::kWood), seat + glm::vec3(s * 0.28f, 0.95f, 0));
    for (float dx : {-0.22f, 0.22f})
      for (float dz : {-0.22f, 0.22f})
        b.add(roundedBox({0.05f, 0.6f, 0.05f}, 0, pal::kMetalDark), seat + glm::vec3(dx, 0.3f, dz));
  }
  return props::share(b.build(), 0.15f);
}

}  // namespace scenes::older::restaurant
