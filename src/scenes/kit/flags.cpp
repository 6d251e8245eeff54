#include "scenes/kit/flags.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/tournament.h"
#include "engine/ui/ui.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {
namespace {

using palette::rgb;
using Paint = std::function<void(eng::Canvas2D&)>;

constexpr float W = kFlagPixels.x, H = kFlagPixels.y;
constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite{1, 1, 1, 1};

void field(eng::Canvas2D& c, glm::vec4 colour) {
  c.roundedRect({0, 0, W, H}, 0);
  c.fill(colour);
}

/// Bands across (`across`) or down the flag, in proportion to their weights.
using Bands = std::vector<std::pair<glm::vec4, float>>;
void bands(eng::Canvas2D& c, bool across, const Bands& parts) {
  float total = 0;
  for (const auto& part : parts) total += part.second;
  float at = 0;
  for (const auto& [colour, weight] : parts) {
    const float length = (across ? H : W) * weight / total;
    c.roundedRect(across ? glm::vec4{0, at, W, length + 0.5f} : glm::vec4{at, 0, length + 0.5f, H}, 0);
    c.fill(colour);
    at += length;
  }
}

/// A star of `points` points, the first one at `turn` radians from straight up.
void starPath(eng::Canvas2D& c, glm::vec2 centre, float outer, float inner, float turn, int points = 5) {
  for (int i = 0; i < 2 * points; ++i) {
    const float a = turn + kPi * float(i) / float(points);
    const float r = i % 2 == 0 ? outer : inner;
    const glm::vec2 p = centre + r * glm::vec2(std::sin(a), -std::cos(a));
    if (i == 0)
      c.moveTo(p);
    else
      c.lineTo(p);
  }
  c.close();
}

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

void turkey(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(227, 10, 23);
  field(c, red);
  disc(c, {44, 40}, 20, kWhite);
  disc(c, {49, 40}, 16, red);
  star(c, {70, 40}, 10, kWhite, -kPi / 2);
}

void unitedKingdom(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(200, 16, 46);
  field(c, rgb(1, 33, 105));
  for (auto [from, to] :
       {std::pair{glm::vec2{0, 0}, glm::vec2{W, H}}, std::pair{glm::vec2{W, 0}, glm::vec2{0, H}}}) {
    line(c, from, to, kWhite, 16);
    line(c, from, to, red, 5);
  }
  line(c, {W / 2, 0}, {W / 2, H}, kWhite, 26);
  line(c, {0, H / 2}, {W, H / 2}, kWhite, 26);
  line(c, {W / 2, 0}, {W / 2, H}, red, 15);
  line(c, {0, H / 2}, {W, H / 2}, red, 15);
}

void portugal(eng::Canvas2D& c) {
  bands(c, false, {{rgb(0, 102, 0), 2.0f}, {rgb(255, 0, 0), 3.0f}});
  c.circle({48, 40}, 15);
  c.stroke(rgb(255, 220, 0), 4);
  c.roundedRect({41, 30, 14, 18}, 5);
  c.fill(kWhite);
  c.stroke(rgb(255, 0, 0), 3);
}

void china(eng::Canvas2D& c) {
  const glm::vec4 yellow = rgb(255, 222, 0);
  field(c, rgb(238, 28, 37));
  star(c, {20, 20}, 12, yellow);
  for (glm::vec2 at : {glm::vec2{40, 8}, glm::vec2{48, 16}, glm::vec2{48, 28}, glm::vec2{40, 36}})
    star(c, at, 4, yellow, std::atan2(at.x - 20, 20 - at.y) + kPi);
}

void korea(eng::Canvas2D& c) {
  const glm::vec4 red = rgb(205, 46, 58), blue = rgb(0, 71, 160), black = rgb(0, 0, 0);
  const glm::vec2 centre{W / 2, H / 2};
  field(c, kWhite);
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
    const glm::vec2 out = glm::normalize(corner * glm::vec2(W, H)), side{-out.y, out.x};
    for (int i = 0; i < 3; ++i) {
      const glm::vec2 mid = centre + out * (30.0f + 5.0f * float(i));
      line(c, mid - side * 8.0f, mid + side * 8.0f, black, 3);
    }
  }
}

void morocco(eng::Canvas2D& c) {
  field(c, rgb(193, 39, 45));
  // The pentagram: every second point of a five-pointed star, in one stroke.
  const glm::vec2 centre{W / 2, H / 2 + 2};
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
  return [across, parts](eng::Canvas2D& c) { bands(c, across, parts); };
}
Paint across(std::initializer_list<glm::vec4> colours) { return even(true, colours); }
Paint down(std::initializer_list<glm::vec4> colours) { return even(false, colours); }

/// Every flag by the country's code; the list of countries decides which are needed.
std::vector<std::pair<std::string_view, Paint>> flagBook() {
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
  };
}

/// Every flag gets the same thin rim, so that white fields stand out on white.
Paint framed(Paint paint) {
  return [paint = std::move(paint)](eng::Canvas2D& c) {
    paint(c);
    c.roundedRect({1, 1, W - 2, H - 2}, 0);
    c.stroke(palette::kOutline, 2);
  };
}

}  // namespace

void registerFlags(eng::Ui& ui) {
  for (auto& [code, paint] : flagBook()) {
    const std::string name = game::tournament::flagSprite(code);
    if (!ui.sprite(name)) ui.registerSprite(name, {.size = kFlagPixels, .paint = framed(std::move(paint))});
  }
  const std::string plain(game::tournament::kUnknownFlag);
  if (!ui.sprite(plain)) ui.registerSprite(plain, {.size = kFlagPixels, .paint = framed(unknown)});
}

}  // namespace scenes::kit
