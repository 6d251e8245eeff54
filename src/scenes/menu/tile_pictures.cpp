// The pictures on the game tiles: a small painted scene of each game, in the theme's inked style.
#include "scenes/menu/menu_scene.h"

#include <cmath>

#include <fmt/format.h>

#include "common/game_table.h"
#include "engine/ui/ui.h"
#include "scenes/kit/palette.h"

namespace scenes::menu {
namespace {

using eng::Canvas2D;
using namespace palette;

constexpr glm::ivec2 kPicture{240, 150};
constexpr float kInk = 5;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kSky = rgb(132, 200, 248);
constexpr glm::vec4 kSkyLow = rgb(206, 236, 255);

glm::vec4 colour(game::Slot slot) { return player(slot).base; }

void inked(Canvas2D& c, glm::vec4 fill, float width = kInk) {
  c.stroke(kOutline, width);
  c.fill(fill);
}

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
  c.roundedRect({0, 0, float(kPicture.x), float(kPicture.y)}, 0);
  c.fillVertical(kSky, kSkyLow, 0, horizon);
  c.roundedRect({0, horizon, float(kPicture.x), float(kPicture.y) - horizon}, 0);
  c.fillVertical(groundFar, ground, horizon, float(kPicture.y));
}

/// A big-headed player seen from the front: body, head, and eyes that look `look` (-1..1) aside.
void figure(Canvas2D& c, glm::vec2 feet, float s, glm::vec4 body, float look = 0) {
  c.roundedRect({feet.x - 11 * s, feet.y - 30 * s, 22 * s, 30 * s}, 9 * s);
  inked(c, body, 4);
  c.circle({feet.x, feet.y - 40 * s}, 14 * s);
  inked(c, body, 4);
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
  c.roundedRect({at.x - 34 * s, at.y - 22 * s, 68 * s, 18 * s}, 7 * s);
  inked(c, body, 4);
  c.roundedRect({at.x - 18 * s, at.y - 36 * s, 32 * s, 16 * s}, 6 * s);
  inked(c, lighter(body, 0.2f), 4);
  c.roundedRect({at.x - 13 * s, at.y - 32 * s, 22 * s, 9 * s}, 3 * s);
  c.fill(rgb(200, 236, 255));
  wheel(c, {at.x - 20 * s, at.y - 4 * s}, 9 * s * wheelScale);
  wheel(c, {at.x + 20 * s, at.y - 4 * s}, 9 * s * wheelScale);
}

void soccer(Canvas2D& c) {
  backdrop(c, kGrass, kGrassLight, 52);
  for (int i = 0; i < 4; ++i) {
    c.roundedRect({float(i) * 60, 52, 30, 98}, 0);
    c.fill(kPitchStripe);
  }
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
  c.roundedRect({62, 96, 26, 9}, 3);
  inked(c, rgb(70, 70, 80), 3);
  for (float x : {102.0f, 122.0f, 142.0f}) {
    c.roundedRect({x, 98, 12, 5}, 2.5f);
    c.fill(rgb(255, 214, 80));
  }
}

void tanks(Canvas2D& c) {
  backdrop(c, kGrassDark, kGrass, 60);
  auto tank = [&](glm::vec2 at, glm::vec4 body, float dir) {
    c.roundedRect({at.x - 36, at.y - 18, 72, 20}, 8);
    inked(c, rgb(60, 58, 66), 4);
    c.roundedRect({at.x - 30, at.y - 34, 60, 18}, 6);
    inked(c, body, 4);
    c.circle({at.x, at.y - 38}, 13);
    inked(c, body, 4);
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
  c.roundedRect({-10, 82, 260, 52}, 20);
  inked(c, kAsphalt, 4);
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
  c.moveTo({0, 150});
  c.curveTo({60, 60}, {120, 60}, {170, 150});
  c.close();
  inked(c, kDirtDark, 4);
  const glm::vec2 at{104, 84};
  wheel(c, {at.x - 22, at.y}, 12);
  wheel(c, {at.x + 22, at.y - 4}, 12);
  poly(c, {{at.x - 22, at.y}, {at.x + 4, at.y - 18}, {at.x + 22, at.y - 4}});
  c.stroke(kOutline, 9);
  poly(c, {{at.x - 22, at.y}, {at.x + 4, at.y - 18}, {at.x + 22, at.y - 4}});
  c.stroke(colour(game::Slot::Red), 5);
  figure(c, {at.x, at.y - 14}, 0.9f, colour(game::Slot::Blue), 1);
}

void street(Canvas2D& c) {
  backdrop(c, kAsphalt, kRock, 54);
  for (int i = 0; i < 6; ++i) {
    c.roundedRect({30 + float(i) * 34, 88, 20, 50}, 2);
    c.fill(kWhite);
  }
  car(c, {186, 92}, 1.05f, rgb(250, 200, 40));
  figure(c, {80, 136}, 1.4f, colour(game::Slot::Red), 1);
}

void knockOut(Canvas2D& c) {
  backdrop(c, kWaterDeep, kWater, 50);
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
  car(c, {120, 106}, 1.5f, colour(game::Slot::Blue), 1.9f);
}

void party(Canvas2D& c) {
  backdrop(c, kGrassLight, kGrass, 50);
  for (int i = 0; i < 6; ++i) {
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

/// A course: a winding path over hazards towards a flag, with the course's number.
void course(Canvas2D& c, int number) {
  const std::array<glm::vec4, 3> grounds{kGrass, kSand, kIce};
  const glm::vec4 ground = grounds[static_cast<std::size_t>(number % 3)];
  backdrop(c, ground, lighter(ground, 0.2f), 58);
  c.moveTo({10, 150});
  c.curveTo({80, 60}, {150, 150}, {220, 70});
  c.stroke(kOutline, 26);
  c.moveTo({10, 150});
  c.curveTo({80, 60}, {150, 150}, {220, 70});
  c.stroke(kWood, 18);
  for (int i = 0; i < 2 + number % 3; ++i) {
    c.roundedRect({50 + float(i) * 48, 86 + float((i + number) % 2) * 20, 16, 16}, 4);
    inked(c, rgb(230, 80, 60), 3);
  }
  c.roundedRect({214, 30, 4, 40}, 1);
  c.fill(kOutline);
  poly(c, {{218, 30}, {236, 37}, {218, 44}});
  inked(c, colour(game::Slot::Yellow), 3);
  figure(c, {40, 140}, 1.1f, colour(game::Slot::Blue), 1);
  c.text(std::to_string(number), {200, 128}, 40, kWhite);
}

using Painter = void (*)(Canvas2D&);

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
    default:
      return nullptr;
  }
}

}  // namespace

std::string tilePicture(int id) { return fmt::format("tile_picture_{}", id); }

void registerTilePictures(eng::Ui& ui) {
  for (const game::GameInfo& info : game::gameTable()) {
    const std::string name = tilePicture(info.id);
    if (ui.sprite(name)) continue;
    const int id = info.id;
    eng::SpriteRecipe recipe{.size = kPicture};
    if (Painter p = painterOf(id))
      recipe.paint = p;
    else
      recipe.paint = [id](Canvas2D& c) { course(c, id); };
    ui.registerSprite(name, std::move(recipe));
  }
}

}  // namespace scenes::menu
