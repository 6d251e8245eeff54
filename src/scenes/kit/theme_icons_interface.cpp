// The icons of the screens themselves: money, settings, navigation, sound and who plays.
#include <cmath>
#include <vector>

#include "scenes/kit/theme_icons.h"
#include "scenes/kit/theme_paint.h"

namespace scenes::theme {
namespace {

using eng::Canvas2D;
using namespace palette;
using paint::inked;
using paint::polygon;

// Paints icons with plain functions that share one signature, so a function pointer is all that a
// recipe needs to carry. iconRecipe asks interfaceIconPainter first and turns to itemIconPainter
// when that gives null. Painters work from back to front, and many stroke a shape in the outline
// colour before filling the same path, so that the fill covers the inner half of the stroke and
// leaves a clean rim. Coordinates are written for the 96 x 96 sprite and do not scale with
// kIconSize.
constexpr float kTurn = 6.2831853f;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec2 kMid{48, 48};

// The y axis points down, hence the minus on the cosine. From (48, 48) with radius 30, a quarter
// turn gives (78, 48).
glm::vec2 onCircle(glm::vec2 centre, float radius, float angle) {
  return centre + radius * glm::vec2(std::sin(angle), -std::cos(angle));  // 0 is up, clockwise
}

void coin(Canvas2D& c) {
  c.circle(kMid, 38);
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(rgb(255, 226, 96), kGoldDark, 10, 86);
  c.circle(kMid, 27);
  // The gradient runs the other way from the rim's, dark at the top, so the inner disc looks
  // sunken.
  c.fillVertical(kGoldDark, kGold, 21, 75);
  c.roundedRect({42, 32, 12, 32}, 6);
  c.fill(rgb(255, 236, 140));
  paint::sheen(c, {30, 15, 30, 9}, 0.6f);
}

std::vector<glm::vec2> starPoints(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> points;
  // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart, starting with
  // a tip straight up.
  for (int i = 0; i < 10; ++i) points.push_back(onCircle(centre, i % 2 ? inner : outer, kTurn * i / 10));
  return points;
}

void star(Canvas2D& c) {
  // The centre sits below the middle because a five-pointed star reaches less far down than up:
  // with radius 42 it spans about 10 to 86.
  polygon(c, starPoints({48, 52}, 42, 19));
  c.stroke(kOutline, paint::kInk + 2);
  c.fillVertical(rgb(255, 234, 110), kGoldDark, 10, 90);
  polygon(c, starPoints({48, 50}, 26, 12));
  c.fill({1, 1, 1, 0.25f});
}

void gear(Canvas2D& c) {
  constexpr int kTeeth = 8;
  std::vector<glm::vec2> points;
  for (int i = 0; i < kTeeth; ++i) {
    // Despite its name, half is the full pitch of a tooth, 45 degrees. Each tooth spans half of
    // that either side of its angle, so its last point meets the first of the next.
    const float a = kTurn * i / kTeeth, half = kTurn / kTeeth;
    points.push_back(onCircle(kMid, 30, a - half * 0.5f));
    points.push_back(onCircle(kMid, 41, a - half * 0.26f));
    points.push_back(onCircle(kMid, 41, a + half * 0.26f));
    points.push_back(onCircle(kMid, 30, a + half * 0.5f));
  }
  polygon(c, points);
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(rgb(236, 240, 248), rgb(150, 158, 178), 8, 88);
  c.circle(kMid, 13);
  c.fill(kOutline);
}

void back(Canvas2D& c) {
  polygon(c, {{10, 48}, {46, 14}, {46, 34}, {86, 34}, {86, 62}, {46, 62}, {46, 82}});
  inked(c, kWhite, paint::kInk + 2);
}

void close(Canvas2D& c) {
  paint::inkedLine(c, {{24, 24}, {72, 72}}, kWhite, 16);
  paint::inkedLine(c, {{72, 24}, {24, 72}}, kWhite, 16);
  // Must retrace the first bar exactly, in the same width.
  c.moveTo({24, 24});
  c.lineTo({72, 72});
  c.stroke(kWhite, 16);  // over the second bar's rim, so that the cross reads as one piece
}

void lock(Canvas2D& c) {
  // Arc angles start at the right, unlike onCircle's, so half a turn to a full turn goes over the
  // top from left to right.
  c.arc({48, 40}, 20, kTurn * 0.5f, kTurn);
  c.lineTo({68, 48});
  c.moveTo({28, 48});
  c.lineTo({28, 40});
  c.stroke(kOutline, 16);
  // The same path again at half the width leaves 4 units of outline on each side. Change both
  // passes together.
  c.arc({48, 40}, 20, kTurn * 0.5f, kTurn);
  c.lineTo({68, 48});
  c.moveTo({28, 48});
  c.lineTo({28, 40});
  c.stroke(kSilver, 8);
  // Painted after the shackle, to cover the ends of its legs, which reach 4 units into the body.
  c.roundedRect({16, 44, 64, 44}, 10);
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(kGold, kGoldDark, 44, 88);
  c.circle({48, 62}, 7);
  c.fill(kOutline);
  c.roundedRect({45, 62, 6, 14}, 3);
  c.fill(kOutline);
}

void speakerBody(Canvas2D& c) {
  polygon(c, {{10, 36}, {28, 36}, {50, 16}, {50, 80}, {28, 60}, {10, 60}});
  inked(c, kWhite);
}

void speakerOn(Canvas2D& c) {
  speakerBody(c);
  // Each wave is stroked wide in the outline colour, then narrower in white, 0.8 radians either
  // side of straight right.
  for (float r : {14.0f, 28.0f}) {
    c.arc({52, 48}, r, -0.8f, 0.8f);
    c.stroke(kOutline, 7 + paint::kInk);
    c.arc({52, 48}, r, -0.8f, 0.8f);
    c.stroke(kWhite, 7);
  }
}

void speakerOff(Canvas2D& c) {
  speakerBody(c);
  paint::inkedLine(c, {{62, 36}, {84, 60}}, kButtonDanger.bottom, 9);
  paint::inkedLine(c, {{84, 36}, {62, 60}}, kButtonDanger.bottom, 9);
}

void vibration(Canvas2D& c) {
  c.roundedRect({32, 12, 32, 72}, 8);
  inked(c, kMetalDark);
  c.roundedRect({37, 20, 22, 52}, 3);
  c.fill(kGlass);
  for (float side : {-1.0f, 1.0f}) {
    // The side's sign mirrors the zigzag: x swings between 22 and 16 on the left, 74 and 80 on the
    // right.
    const float x = 48 + side * 26;
    paint::inkedLine(c, {{x, 30}, {x + side * 6, 38}, {x, 46}, {x + side * 6, 54}, {x, 62}}, kWhite, 5);
  }
}

void play(Canvas2D& c) {
  polygon(c, {{28, 14}, {82, 48}, {28, 82}});
  // Extra wide because the white stroke below covers 3 units of it outside the edge.
  c.stroke(kOutline, paint::kInk + 8);
  c.fill(kWhite);
  c.stroke(kWhite, 6);  // rounds the corners over the rim
}

void person(Canvas2D& c) {
  c.circle({48, 30}, 18);
  inked(c, kWhite);
  c.moveTo({14, 88});
  // The curve peaks at y 61, which leaves a gap below the head's edge at 48.
  c.curveTo({14, 52}, {82, 52}, {82, 88});
  c.close();
  inked(c, kWhite);
}

void bot(Canvas2D& c) {
  paint::inkedLine(c, {{48, 22}, {48, 10}}, kMetal, 5);
  c.circle({48, 10}, 6);
  inked(c, kButtonDanger.bottom);
  c.roundedRect({14, 22, 68, 56}, 16);
  c.stroke(kOutline, paint::kInk);
  c.fillVertical(rgb(236, 240, 248), rgb(150, 158, 178), 22, 78);
  c.roundedRect({8, 40, 8, 20}, 4);
  inked(c, kMetalDark);
  c.roundedRect({80, 40, 8, 20}, 4);
  inked(c, kMetalDark);
  for (float x : {34.0f, 62.0f}) {
    c.circle({x, 44}, 9);
    c.fill(kOutline);
    c.circle({x, 44}, 5);
    c.fill(rgb(110, 240, 255));
  }
  c.roundedRect({32, 60, 32, 8}, 4);
  c.fill(kOutline);
}

}  // namespace

// Null means that the icon belongs to the other half, and iconRecipe relies on it to go on
// looking.
IconPainter interfaceIconPainter(Icon icon) {
  switch (icon) {
    case Icon::Coin:
      return coin;
    case Icon::Star:
      return star;
    case Icon::Gear:
      return gear;
    case Icon::Back:
      return back;
    case Icon::Close:
      return close;
    case Icon::Lock:
      return lock;
    case Icon::SpeakerOn:
      return speakerOn;
    case Icon::SpeakerOff:
      return speakerOff;
    case Icon::Vibration:
      return vibration;
    case Icon::Play:
      return play;
    case Icon::Person:
      return person;
    case Icon::Bot:
      return bot;
    default:
      return nullptr;
  }
}

const char* iconWord(Icon icon) {
  // Indexed by the enum's value, so the words must keep the order of Icon: Play is 13 and finds
  // "play". An icon added after Cart needs a word here and a new upper bound in allIcons.
  constexpr const char* kWords[] = {"coin",       "star",        "gear",         "back",   "close", "lock",
                                    "speaker_on", "speaker_off", "vibration",    "trophy", "key",   "chest",
                                    "dice",       "play",        "person",       "bot",    "hat",   "shirt",
                                    "cup",        "gift",        "video_camera", "cart"};
  return kWords[static_cast<int>(icon)];
}

eng::SpriteRecipe iconRecipe(Icon icon) {
  IconPainter painter = interfaceIconPainter(icon);
  if (!painter) painter = itemIconPainter(icon);
  return {kIconSize, 0, painter};
}

}  // namespace scenes::theme
