#include "scenes/kit/theme.h"

#include <array>
#include <cmath>

#include "scenes/kit/theme_icons.h"
#include "scenes/kit/theme_paint.h"

namespace scenes::theme {
namespace {

using eng::Canvas2D;
using eng::SpriteRecipe;
using namespace palette;

/// The heaviest rounded Latin face that is installed, then faces for the other scripts.
constexpr const char* kFontFamily =
    "Comfortaa, Noto Sans, Noto Sans CJK JP, Noto Sans CJK KR, Noto Sans CJK SC, Noto Sans Arabic, "
    "Sans";

constexpr std::array<Face, 5> kFaces{Face::Primary, Face::Secondary, Face::Go, Face::Danger, Face::Disabled};

const ButtonFace& faceColours(Face face) {
  switch (face) {
    case Face::Primary:
      return kButtonPrimary;
    case Face::Secondary:
      return kButtonSecondary;
    case Face::Go:
      return kButtonGo;
    case Face::Danger:
      return kButtonDanger;
    case Face::Disabled:
      break;
  }
  return kButtonDisabled;
}

// The fat button: a soft shadow, a dark rim, a darker lip under a lit face, and a sheen. The lip
// is what makes it look pressable; the Button squashes the whole picture when held.
constexpr glm::ivec2 kButtonSize{112, 112};
constexpr float kButtonBorder = 40;
constexpr float kButtonRadius = 30;

SpriteRecipe fatButton(const ButtonFace& f) {
  return {kButtonSize, kButtonBorder, [f](Canvas2D& c) {
            c.roundedRect({8, 16, 96, 92}, kButtonRadius);
            c.fill(kShadow);
            c.blur(5);
            c.roundedRect({3, 3, 106, 100}, kButtonRadius + 3);
            c.fill(f.rim);
            c.roundedRect({7, 7, 98, 92}, kButtonRadius);
            c.fill(f.lip);
            c.roundedRect({7, 7, 98, 80}, kButtonRadius);
            c.fillVertical(f.top, f.bottom, 7, 87);
            paint::sheen(c, {20, 12, 72, 16}, 0.4f);
          }};
}

SpriteRecipe roundButton() {
  return {{112, 112}, 0, [](Canvas2D& c) {
            const ButtonFace& f = kButtonSecondary;
            c.circle({56, 62}, 48);
            c.fill(kShadow);
            c.blur(5);
            c.circle({56, 54}, 51);
            c.fill(f.rim);
            c.circle({56, 58}, 46);
            c.fill(f.lip);
            c.circle({56, 50}, 46);
            c.fillVertical(f.top, f.bottom, 4, 96);
            paint::sheen(c, {30, 12, 52, 16}, 0.4f);
          }};
}

// Panels: a deep blue card for text over the world, and a cream one for tiles and lists.
SpriteRecipe panel(glm::vec4 rim, glm::vec4 top, glm::vec4 bottom) {
  return {{128, 128}, 44, [=](Canvas2D& c) {
            c.roundedRect({10, 16, 108, 104}, 30);
            c.fill(kShadow);
            c.blur(9);
            c.roundedRect({6, 6, 116, 110}, 32);
            c.fill(rim);
            c.roundedRect({12, 12, 104, 98}, 26);
            c.fillVertical(top, bottom, 12, 110);
          }};
}

/// Exactly as tall as its two borders: a field is about as tall as they are, and a middle band of
/// the picture squeezed into a pixel or two would blur out past the rounded ends.
SpriteRecipe field() {
  return {{112, 52}, 26, [](Canvas2D& c) {
            c.roundedRect({3, 3, 106, 46}, 22);
            c.fill(kOutline);
            c.roundedRect({7, 7, 98, 38}, 18);
            c.fillVertical({0.86f, 0.87f, 0.92f, 1}, {1, 1, 1, 1}, 7, 26);
          }};
}

/// A tick for check boxes, white on a dark rim so that the tint colours it.
SpriteRecipe check() {
  return {{64, 64}, 0, [](Canvas2D& c) {
            paint::inkedLine(c, {{14, 34}, {27, 47}, {51, 17}}, {1, 1, 1, 1}, 10);
          }};
}

SpriteRecipe toggle(bool on) {
  return {{128, 64}, 0, [on](Canvas2D& c) {
            c.roundedRect({3, 5, 122, 56}, 28);
            c.fill(kOutline);
            c.roundedRect({7, 9, 114, 48}, 24);
            if (on)
              c.fillVertical(kButtonGo.bottom, kButtonGo.top, 9, 57);
            else
              c.fillVertical(rgb(120, 120, 136), rgb(170, 170, 184), 9, 57);
            const float x = on ? 96 : 32;
            c.circle({x, 33}, 22);
            c.fill(kOutline);
            c.circle({x, 31}, 19);
            c.fillVertical({1, 1, 1, 1}, rgb(210, 212, 226), 12, 50);
          }};
}

SpriteRecipe sliderTrack(glm::vec4 top, glm::vec4 bottom) {
  return {{96, 40}, 20, [=](Canvas2D& c) {
            c.roundedRect({2, 4, 92, 32}, 16);
            c.fill(kOutline);
            c.roundedRect({6, 8, 84, 24}, 12);
            c.fillVertical(top, bottom, 8, 32);
          }};
}

SpriteRecipe sliderThumb() {
  return {{64, 64}, 0, [](Canvas2D& c) {
            c.circle({32, 35}, 27);
            c.fill(kShadow);
            c.blur(3);
            c.circle({32, 31}, 27);
            c.fill(kOutline);
            c.circle({32, 30}, 22);
            c.fillVertical({1, 1, 1, 1}, rgb(206, 210, 226), 8, 52);
            paint::sheen(c, {20, 13, 24, 9}, 0.7f);
          }};
}

// The on-screen stick is painted white so that a player's colour tints it; the base is see-through
// so that the play shows under it.
SpriteRecipe stickBase() {
  return {{192, 192}, 0, [](Canvas2D& c) {
            c.circle({96, 96}, 90);
            c.fill({1, 1, 1, 0.28f});
            c.stroke({1, 1, 1, 0.9f}, 7);
            c.circle({96, 96}, 58);
            c.stroke({1, 1, 1, 0.35f}, 4);
            constexpr float kQuarter = 1.5707963f;
            for (int i = 0; i < 4; ++i) {
              const float a = i * kQuarter;
              const glm::vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
              const glm::vec2 tip = glm::vec2(96) + d * 80.0f, back = glm::vec2(96) + d * 66.0f;
              paint::polygon(c, {tip, back + n * 12.0f, back - n * 12.0f});
              c.fill({1, 1, 1, 0.9f});
            }
          }};
}

SpriteRecipe stickKnob() {
  return {{112, 112}, 0, [](Canvas2D& c) {
            c.circle({56, 62}, 46);
            c.fill(kShadow);
            c.blur(5);
            c.circle({56, 54}, 48);
            c.fill(rgb(60, 60, 70));
            c.circle({56, 54}, 43);
            c.fillVertical({1, 1, 1, 1}, rgb(176, 176, 186), 11, 97);
            paint::sheen(c, {34, 20, 44, 16}, 0.75f);
          }};
}

/// A sunburst in sky blue behind menus: a screen should never be a flat colour.
SpriteRecipe backdrop() {
  return {{320, 180}, 0, [](Canvas2D& c) {
            c.roundedRect({0, 0, 320, 180}, 0);
            c.fillVertical(kBackdropTop, kBackdropBottom, 0, 180);
            constexpr int kRays = 18;
            const glm::vec2 centre{160, 100};
            for (int i = 0; i < kRays; i += 2) {
              const float a0 = 6.2831853f * i / kRays, a1 = 6.2831853f * (i + 1) / kRays;
              paint::polygon(c, {centre, centre + glm::vec2(std::cos(a0), std::sin(a0)) * 400.0f,
                                 centre + glm::vec2(std::cos(a1), std::sin(a1)) * 400.0f});
              c.fill({1, 1, 1, 0.07f});
            }
          }};
}

/// A ribbon: folded tails at both ends under a lit band with a dark rim and a sheen. The tails lie
/// within the sliced border, so they keep their shape however wide the banner is drawn.
constexpr float kBannerBorder = 62;
SpriteRecipe banner(glm::vec4 base) {
  const glm::vec4 light = lighter(base, 0.35f), dark = darker(base, 0.4f), deep = darker(base, 0.6f);
  return {{320, 136}, kBannerBorder, [=](Canvas2D& c) {
            c.roundedRect({14, 26, 292, 100}, 24);
            c.fill(kShadow);
            c.blur(7);
            for (float side : {1.0f, -1.0f}) {
              auto at = [side](float x, float y) { return glm::vec2(side > 0 ? x : 320 - x, y); };
              paint::polygon(c, {at(4, 38), at(58, 38), at(58, 118), at(4, 118), at(22, 78)});
              c.stroke(kOutline, 5);
              c.fill(dark);
              paint::polygon(c, {at(40, 100), at(58, 100), at(58, 118)});
              c.fill(deep);
            }
            c.roundedRect({36, 10, 248, 92}, 22);
            c.fill(kOutline);
            c.roundedRect({41, 15, 238, 82}, 18);
            c.fillVertical(light, base, 15, 97);
            paint::sheen(c, {58, 20, 204, 14}, 0.35f);
          }};
}

glm::vec4 bannerColour(std::optional<game::Slot> winner) {
  return winner ? palette::player(*winner).base : kGold;
}

const std::array<std::optional<game::Slot>, 5> kBannerKinds{
    game::Slot::Blue, game::Slot::Red, game::Slot::Green, game::Slot::Yellow, std::nullopt};

}  // namespace

std::string bannerSprite(std::optional<game::Slot> winner) {
  return winner ? "banner_" + std::string(game::lowerWord(*winner)) : "banner_draw";
}

std::vector<Icon> allIcons() {
  std::vector<Icon> out;
  for (int i = 0; i <= static_cast<int>(Icon::Cart); ++i) out.push_back(static_cast<Icon>(i));
  return out;
}

std::string buttonSprite(Face face) {
  switch (face) {
    case Face::Primary:
      return "button";
    case Face::Secondary:
      return "button_blue";
    case Face::Go:
      return "button_green";
    case Face::Danger:
      return "button_red";
    case Face::Disabled:
      break;
  }
  return "button_disabled";
}

std::string iconSprite(Icon icon) { return std::string("icon_") + iconWord(icon); }

std::vector<std::string> spriteNames() {
  std::vector<std::string> names{kPanel,    kPanelCream, kRoundButton, kStickBase,  kStickKnob,
                                 kToggleOn, kToggleOff,  kSliderTrack, kSliderFill, kSliderThumb,
                                 kField,    kBackdrop,   "check"};
  for (Face face : kFaces) names.push_back(buttonSprite(face));
  for (Icon icon : allIcons()) names.push_back(iconSprite(icon));
  for (auto kind : kBannerKinds) names.push_back(bannerSprite(kind));
  return names;
}

void registerTheme(eng::Ui& ui) {
  ui.theme.fontFamily = kFontFamily;
  ui.theme.text = kText;
  ui.theme.outline = kOutline;
  ui.theme.fieldText = kTextDark;
  ui.theme.panelSprite = kPanel;
  ui.theme.buttonSprite = buttonSprite(Face::Primary);

  ui.registerSprite(kPanel, panel(kPanelRim, kPanelFill, kPanelFillDeep));
  ui.registerSprite(kPanelCream, panel(rgb(232, 200, 150), palette::kPanelCream, rgb(250, 232, 200)));
  for (Face face : kFaces) ui.registerSprite(buttonSprite(face), fatButton(faceColours(face)));
  ui.registerSprite(kRoundButton, roundButton());
  ui.registerSprite(kField, field());
  ui.registerSprite("check", check());
  ui.registerSprite(kToggleOn, toggle(true));
  ui.registerSprite(kToggleOff, toggle(false));
  ui.registerSprite(kSliderTrack, sliderTrack(rgb(40, 40, 70), rgb(80, 84, 120)));
  ui.registerSprite(kSliderFill, sliderTrack(kGold, kGoldDark));
  ui.registerSprite(kSliderThumb, sliderThumb());
  ui.registerSprite(kStickBase, stickBase());
  ui.registerSprite(kStickKnob, stickKnob());
  ui.registerSprite(kBackdrop, backdrop());
  for (Icon icon : allIcons()) ui.registerSprite(iconSprite(icon), iconRecipe(icon));
  for (auto kind : kBannerKinds) ui.registerSprite(bannerSprite(kind), banner(bannerColour(kind)));
}

}  // namespace scenes::theme
