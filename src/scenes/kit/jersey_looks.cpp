// The jerseys: shirt pictures painted pixel by pixel from a pattern and two colours, so that forty
// of them read apart on a small figure. Jersey 0 is the colour's own plain shirt.
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <memory>

#include "customization/customization_keys.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {
namespace {

using palette::rgb;

// Turns a jersey number into a square shirt texture by testing each pixel against a pattern.
// jerseyTexture picks a Design, either from the table or built from the slot's screen colour, and
// hands it to paint. Paint fills the texture with the main colour, then asks secondAt which pixels
// take the second one. Patterns work in fractions of the shirt, so they don't depend on the pixel
// size.
constexpr int kSide = 64;

// A new pattern needs its own case in secondAt; without one it falls through to false and paints
// as the bare main colour.
enum class Pattern { Plain, Stripes, Hoops, Halves, Sash, Chevron, Dots, Checks, Star, Band };

struct Design {
  Pattern pattern;
  // For Plain, the second colour shows only in the collar band.
  glm::vec4 main, second;
};

constexpr glm::vec4 kWhite = rgb(250, 250, 250), kBlack = rgb(36, 36, 44), kRed = rgb(226, 44, 52);
constexpr glm::vec4 kSky = rgb(90, 186, 250), kNavy = rgb(28, 50, 130), kGreen = rgb(40, 170, 80);
constexpr glm::vec4 kYellow = rgb(255, 210, 30), kOrange = rgb(255, 130, 20), kPurple = rgb(130, 60, 200);
constexpr glm::vec4 kPink = rgb(255, 120, 180), kTeal = rgb(20, 180, 170), kMaroon = rgb(130, 24, 50);
constexpr glm::vec4 kLime = rgb(170, 230, 40), kGrey = rgb(150, 150, 160);
constexpr glm::vec4 kBlue = rgb(40, 90, 220), kGold = rgb(255, 190, 30);

/// Jerseys 1 to 39; no two share both a pattern and a pair of colours.
constexpr std::array<Design, 39> kDesigns{{
    {Pattern::Stripes, kRed, kWhite},     {Pattern::Stripes, kBlack, kWhite},
    {Pattern::Stripes, kSky, kWhite},     {Pattern::Stripes, kGreen, kYellow},
    {Pattern::Hoops, kGreen, kWhite},     {Pattern::Hoops, kNavy, kRed},
    {Pattern::Hoops, kYellow, kBlack},    {Pattern::Hoops, kOrange, kBlack},
    {Pattern::Halves, kRed, kBlue},       {Pattern::Halves, kWhite, kBlack},
    {Pattern::Halves, kPink, kPurple},    {Pattern::Sash, kWhite, kRed},
    {Pattern::Sash, kBlack, kYellow},     {Pattern::Sash, kSky, kNavy},
    {Pattern::Chevron, kMaroon, kWhite},  {Pattern::Chevron, kTeal, kWhite},
    {Pattern::Chevron, kPurple, kYellow}, {Pattern::Dots, kPink, kWhite},
    {Pattern::Dots, kNavy, kWhite},       {Pattern::Dots, kYellow, kRed},
    {Pattern::Checks, kRed, kWhite},      {Pattern::Checks, kBlack, kGrey},
    {Pattern::Checks, kGreen, kLime},     {Pattern::Star, kNavy, kYellow},
    {Pattern::Star, kRed, kYellow},       {Pattern::Star, kBlack, kWhite},
    {Pattern::Band, kWhite, kGreen},      {Pattern::Band, kOrange, kNavy},
    {Pattern::Band, kTeal, kBlack},       {Pattern::Plain, kOrange, kWhite},
    {Pattern::Plain, kPurple, kWhite},    {Pattern::Plain, kBlack, kRed},
    {Pattern::Plain, kLime, kBlack},      {Pattern::Stripes, kPurple, kTeal},
    {Pattern::Hoops, kPink, kSky},        {Pattern::Sash, kGreen, kWhite},
    {Pattern::Checks, kSky, kNavy},       {Pattern::Dots, kBlack, kLime},
    {Pattern::Star, kMaroon, kGold},
}};

/// Inside a five-pointed star of radius r at (cx, cy).
bool inStar(float x, float y, float cx, float cy, float r) {
  const float a = std::atan2(y - cy, x - cx), d = std::hypot(x - cx, y - cy);
  // Adding 10 pi, five whole turns, keeps the angle positive for fmod without changing the
  // direction. The quarter turn puts a tip at the top, since y grows downwards. k then runs from 0
  // to 1 across each fifth of the circle.
  const float k = std::fmod(a + 10 * glm::pi<float>() + glm::half_pi<float>(), glm::two_pi<float>() / 5) /
                  (glm::two_pi<float>() / 5);
  // The edge is r at the tips (k = 0 or 1) and 0.45 r in the notches (k = 0.5): for r = 0.3, 0.3
  // and 0.135.
  const float edge = r * (0.45f + 0.55f * std::abs(k * 2 - 1));
  return d < edge;
}

/// The second colour wins at (u, v), 0..1 across the shirt from its top left.
bool secondAt(Pattern p, float u, float v) {
  switch (p) {
    case Pattern::Plain:
      return v < 0.1f;  // a collar band
    case Pattern::Stripes:
      return static_cast<int>(u * 8) % 2 == 1;
    case Pattern::Hoops:
      return static_cast<int>(v * 6) % 2 == 1;
    case Pattern::Halves:
      return u > 0.5f;
    case Pattern::Sash:
      return std::abs(u - v) < 0.14f;
    case Pattern::Chevron:
      // The centre line is at v = 0.35 in the middle and 0.75 at the sides, so the chevron points
      // up.
      return std::abs(v - 0.35f - std::abs(u - 0.5f) * 0.8f) < 0.09f;
    case Pattern::Dots: {
      // Each cell of a 5 by 5 grid is measured from its own centre, giving a dot of radius about
      // 0.28 of a cell.
      const float fu = std::fmod(u * 5, 1.0f) - 0.5f, fv = std::fmod(v * 5, 1.0f) - 0.5f;
      return fu * fu + fv * fv < 0.08f;
    }
    case Pattern::Checks:
      return (static_cast<int>(u * 6) + static_cast<int>(v * 6)) % 2 == 1;
    case Pattern::Star:
      return inStar(u, v, 0.5f, 0.48f, 0.3f);
    case Pattern::Band:
      return std::abs(v - 0.5f) < 0.12f;
  }
  return false;
}

eng::TexturePtr paint(const Design& d) {
  auto t = std::make_shared<eng::Texture>(kSide, kSide, d.main);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Sampling at pixel centres keeps u and v strictly between 0 and 1, so u * 8 never reaches a
      // ninth stripe.
      const float u = (x + 0.5f) / kSide, v = (y + 0.5f) / kSide;
      if (secondAt(d.pattern, u, v)) t->setPixel(x, y, d.second);
    }
  return t;
}

}  // namespace

// Numbers outside the table's range also get the slot's plain shirt. Every call paints a new
// texture.
eng::TexturePtr jerseyTexture(int jersey, game::Slot slot) {
  if (jersey <= 0 || jersey >= game::customization::kJerseyCount)
    return paint({Pattern::Plain, glm::vec4(game::screenColour(slot), 1), kWhite});
  // Jersey 1 is entry 0, so kJerseyCount must not exceed the table's size plus one.
  return paint(kDesigns[static_cast<std::size_t>(jersey - 1)]);
}

}  // namespace scenes::kit
