// The hazards of a section, placed on its stretch with the ready pieces. Stretch coordinates:
// `along` from the section's start toward -z, `across` toward +x (the left of the picture).
#include <cmath>

#include "scenes/courses/course_parts.h"
#include "scenes/courses/course_pieces.h"

namespace scenes::courses {
namespace {

constexpr float kCannonBack = 2;         // from the stretch's far end to a cannon's foot
constexpr float kCannonAim = 18;         // degrees a side cannon turns toward the middle
constexpr float kPlatform = 4.2f;        // the side of a lift's or a bobber's deck
constexpr float kPlatformGap = 0.3f;     // between decks in a row
constexpr float kDeckAboveFoot = 0.35f;  // a deck's top over its foot at its lowest
constexpr float kBobDepth = 0.6f;        // a bobber's travel: half of it above the floor, half below
constexpr float kGloveReach = 0.3f;      // a glove's post this far inside the floor's edge

/// Where the k-th of `count` pieces stands along a stretch: spread evenly, none at the very ends.
float spot(const Section& s, int k) {
  return s.length * (static_cast<float>(k) + 0.5f) / static_cast<float>(s.count);
}
float side(int k) { return k % 2 ? -1.0f : 1.0f; }  // the first on the left (+x)

void cannons(eng::Scene& scene, const Section& s, const Stretch& at) {
  for (int k = 0; k < s.count; ++k) {
    const float across = side(k) * (at.width / 2 - 1.3f);
    placeBallCannon(scene, {at.at(at.length - kCannonBack - 4.0f * static_cast<float>(k / 2), across),
                            -side(k) * kCannonAim});
  }
}

int deckCount(const Section& s) {
  return std::max(1, static_cast<int>(std::floor((s.length + kPlatformGap) / (kPlatform + kPlatformGap))));
}

/// Decks in a row over the drop, each the next one's neighbour.
template <class Place>
void decks(const Section& s, const Stretch& at, float footDrop, Place place) {
  const int n = deckCount(s);
  const float first = deckMargin(s) + kPlatform / 2;
  for (int k = 0; k < n; ++k)
    place(at.at(first + static_cast<float>(k) * (kPlatform + kPlatformGap)) - glm::vec3(0, footDrop, 0));
}

}  // namespace

float deckMargin(const Section& s) {
  if (s.piece != Piece::Lift && s.piece != Piece::Bobber) return 0;
  const int n = deckCount(s);
  return (s.length - static_cast<float>(n) * kPlatform - static_cast<float>(n - 1) * kPlatformGap) / 2;
}

bool hazardIsItsOwnFloor(Piece piece) {
  return piece == Piece::Lift || piece == Piece::Bobber || piece == Piece::HugeWheel;
}

void placeHazards(eng::Scene& scene, const Section& section, const Stretch& stretch) {
  const float edge = stretch.width / 2;
  switch (section.piece) {
    case Piece::Piston:
      // Rams from the edges toward the middle, one side and then the other.
      for (int k = 0; k < section.count; ++k)
        placePiston(scene, {stretch.at(spot(section, k), side(k) * (edge + 0.2f)), side(k) * 90},
                    section.amount);
      break;
    case Piece::Boxer:
      // A glove at yaw 0 stands on the right (-x) and punches toward +x.
      for (int k = 0; k < section.count; ++k)
        placeBoxer(scene,
                   {stretch.at(spot(section, k), -side(k) * (edge - kGloveReach)), k % 2 ? 180.0f : 0.0f});
      break;
    case Piece::Lift:
      // Level with the floor when up; each sinks by the section's amount now and then.
      decks(section, stretch, section.amount + kDeckAboveFoot,
            [&](glm::vec3 foot) { placeLift(scene, {foot}, section.amount); });
      break;
    case Piece::Bobber:
      decks(section, stretch, kBobDepth / 2 + kDeckAboveFoot,
            [&](glm::vec3 foot) { placeBobber(scene, {foot}, kBobDepth); });
      break;
    case Piece::SlidingBar:
      for (int k = 0; k < section.count; ++k)
        placeSlidingBar(scene, {stretch.at(spot(section, k))}, section.amount);
      break;
    case Piece::Pendulum:
      // Along the course on the odd ones, across it on the even ones.
      for (int k = 0; k < section.count; ++k)
        placePendulum(scene, {stretch.at(spot(section, k))}, k % 2 == 0);
      break;
    case Piece::Spinner:
      for (int k = 0; k < section.count; ++k)
        placeSpinner(scene, {stretch.at(spot(section, k))}, section.amount);
      break;
    case Piece::SpinningDisc:
      for (int k = 0; k < section.count; ++k)
        placeSpinningDisc(scene, {stretch.at(spot(section, k))}, section.amount);
      break;
    case Piece::Wheel:
      for (int k = 0; k < section.count; ++k)
        placeWheel(scene, {stretch.at(spot(section, k))}, section.amount);
      break;
    case Piece::HugeWheel:
      // A rolling drum for a bridge, its top level with the floor at both ends.
      placeHugeWheel(scene, {stretch.at(section.length / 2) - glm::vec3(0, kDeckAboveFoot, 0)},
                     section.amount, section.length - 0.6f);
      break;
    case Piece::BallCannon:
      cannons(scene, section, stretch);
      break;
    case Piece::JumpZone:
      for (int k = 0; k < section.count; ++k)
        placeJumpZone(scene, {stretch.at(spot(section, k))}, {stretch.width - 1, 3});
      break;
    case Piece::Bumper:
      // Posts to either side of the middle: the first throws ahead, the next back.
      for (int k = 0; k < section.count; ++k)
        placeBumper(scene, {stretch.at(spot(section, k), side(k) * 2)}, k % 2 == 0);
      break;
    case Piece::Conveyor:
      placeConveyor(scene, {stretch.at(section.length / 2)}, {stretch.width - 0.2f, section.length - 1});
      break;
    default:
      break;
  }
}

}  // namespace scenes::courses
