// The showcase's widgets: a title, greetings in six scripts, the figure in a panel, the theme's
// icons, two players' sticks, and a row of its fat buttons.
#include <array>
#include <cmath>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/figure_view.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/showcase/showcase_parts.h"

namespace scenes::showcase {
namespace {

using theme::Face;
using theme::Icon;
namespace pal = palette;

/// Far from the meadow, so that the main camera's shadows and fog never reach the figure.
constexpr glm::vec3 kFigureStage{200, 0, 0};

/// Turns its object to and fro about facing -z, where the panel's camera stands.
class Sway : public eng::Cloneable<Sway> {
 public:
  void update() override {
    constexpr float kDegrees = 35, kPerSecond = 1.2f;
    const float t = static_cast<float>(scene().clock().gameTime);
    object().setLocalEuler({0, 180 + kDegrees * std::sin(t * kPerSecond), 0});
  }
};

/// A toy character from the mesh kit: a capsule body with a round head, eyes and little feet.
eng::MeshPtr capsuleCharacter() {
  using namespace eng::kit;
  const glm::vec4 jersey = pal::player(game::Slot::Blue).base, trim = pal::player(game::Slot::Blue).dark;
  const glm::vec4 skin = pal::kSkinTones[0];
  MeshBuilder b;
  b.add(capsule(0.58f, 0.6f, jersey), {0, 1.2f, 0})
      .add(cylinder(0.6f, 0.16f, trim, 20, 0.05f), {0, 0.85f, 0})
      .add(sphere(0.62f, skin), {0, 2.35f, 0})
      .add(sphere(0.64f, pal::kHair[0], 12), {0, 2.62f, -0.12f}, {}, {1.04f, 0.62f, 1})
      .add(capsule(0.22f, 0.2f, trim), {-0.25f, 0.3f, 0.06f}, {90, 0, 0})
      .add(capsule(0.22f, 0.2f, trim), {0.25f, 0.3f, 0.06f}, {90, 0, 0})
      .add(capsule(0.16f, 0.45f, skin), {-0.72f, 1.35f, 0}, {0, 0, 28})
      .add(capsule(0.16f, 0.45f, skin), {0.72f, 1.35f, 0}, {0, 0, -28});
  for (float side : {-1.0f, 1.0f}) {
    b.add(sphere(0.16f, pal::kEyeWhite, 10), {side * 0.22f, 2.4f, 0.5f}, {}, {1, 1.25f, 0.6f});
    b.add(sphere(0.085f, pal::kEye, 8), {side * 0.22f, 2.4f, 0.6f}, {}, {1, 1.3f, 0.6f});
  }
  return b.share();
}

void addFigurePanel(eng::Scene& scene, eng::Object& canvas) {
  eng::Object& stage = scene.create("FigureStage");
  stage.setLocalPosition(kFigureStage);
  eng::Object& figure = scene.create("Figure", &stage);
  figure.setLayer(kFigureLayer);
  figure.add<eng::MeshRenderer>(capsuleCharacter());
  figure.add<Sway>();
  // The camera stands on the sun's side (the sky's light travels towards +z), so the face is lit.
  eng::Object& eye = scene.create("FigureCamera", &stage);
  eye.setLocalPosition({0, 1.8f, -5.5f});
  eye.lookAt(kFigureStage + glm::vec3(0, 1.4f, 0));
  auto& camera = eye.add<eng::Camera>();
  camera.cullingMask = 1u << kFigureLayer;
  camera.fieldOfView = 40;
  camera.clearToSky = false;

  eng::Panel& panel = kit::panel(scene, &canvas, "FigurePanel", {470, 65}, {290, 330}, theme::kPanelCream);
  eng::Object& view = scene.create("FigureView", &panel.object());
  view.setLocalPosition({0, 22, 0});
  auto& figureView = view.add<eng::FigureView>();
  figureView.size = {250, 260};
  figureView.camera = eye.getRef<eng::Camera>();
  kit::label(scene, &panel.object(), "Caption", "Mesh kit figure", {0, -130}, 26, {250, 36});
}

void addGreetings(eng::Scene& scene, eng::Object& canvas) {
  struct Greeting {
    const char* name;
    const char* text;
  };
  // One greeting per script the text layer must shape: Latin, Cyrillic, Han, kana, Hangul, and
  // Arabic, whose letters must join and run right to left.
  constexpr std::array<Greeting, 6> kGreetings{{
      {"English", "Hello, friends!"},
      {"Russian", "Привет, друзья!"},
      {"Chinese", "你好，朋友们！"},
      {"Japanese", "こんにちは、みんな！"},
      {"Korean", "안녕하세요, 친구들!"},
      {"Arabic", "مرحبا يا أصدقاء!"},
  }};
  eng::Panel& panel = kit::panel(scene, &canvas, "Greetings", {-470, 65}, {290, 330});
  float y = 125;
  for (const Greeting& g : kGreetings) {
    kit::label(scene, &panel.object(), g.name, g.text, {0, y}, 30, {250, 54});
    y -= 50;
  }
}

/// The corner badges of a game screen: coins on the left, settings and sound on the right.
void addCorners(eng::Scene& scene, eng::Object& canvas) {
  eng::Object& coins = scene.create("Coins", &canvas);
  auto& badge = coins.add<eng::Sprite>(theme::kSliderTrack);
  badge.size = {210, 64};
  badge.sliced = true;
  badge.anchor = eng::Anchor::TopLeft;
  coins.setLocalPosition({150, -52, 0});
  kit::icon(scene, &coins, "Icon", Icon::Coin, {-82, 0}, 70);
  kit::label(scene, &coins, "Count", "1 250", {20, 0}, 34, {130, 50});

  const std::pair<const char*, Icon> kRight[] = {{"Settings", Icon::Gear}, {"Sound", Icon::SpeakerOn}};
  float x = -60;
  for (auto [name, icon] : kRight) {
    eng::Button& button = kit::iconButton(scene, &canvas, name, icon, {x, -58}, 84);
    button.anchor = eng::Anchor::TopRight;
    // The sprite and the icon follow the button's anchor through their object.
    button.object().get<eng::Sprite>()->anchor = eng::Anchor::TopRight;
    x -= 100;
  }
}

/// Every icon of the theme in a strip, then its toggle, off and on.
void addIconStrip(eng::Scene& scene, eng::Object& canvas) {
  const std::vector<Icon> icons = theme::allIcons();
  constexpr float kStep = 44, kToggle = 80;
  const float width = icons.size() * kStep + 2 * (kToggle + 8);
  eng::Panel& strip = kit::panel(scene, &canvas, "Icons", {0, -155}, {width + 44, 76}, theme::kPanelCream);
  float x = -width * 0.5f + kStep * 0.5f;
  for (Icon icon : icons) {
    kit::icon(scene, &strip.object(), theme::iconSprite(icon), icon, {x, 0}, 42);
    x += kStep;
  }
  x += (kToggle - kStep) * 0.5f + 8;
  for (const std::string& look : {theme::kToggleOff, theme::kToggleOn}) {
    eng::Object& toggle = scene.create(look, &strip.object());
    toggle.setLocalPosition({x, 0, 0});
    toggle.add<eng::Sprite>(look).size = {kToggle, kToggle * 0.5f};
    x += kToggle + 8;
  }
}

/// Blue's stick in its corner, red's in the other: tinted by the player's colour.
void addSticks(eng::Scene& scene, eng::Object& canvas) {
  const std::pair<game::Slot, eng::Anchor> kCorners[] = {{game::Slot::Blue, eng::Anchor::BottomLeft},
                                                         {game::Slot::Red, eng::Anchor::BottomRight}};
  for (auto [slot, corner] : kCorners) {
    const float side = corner == eng::Anchor::BottomLeft ? 1.0f : -1.0f;
    eng::Object& stick = scene.create(std::string("Stick") + std::string(game::colourWord(slot)), &canvas);
    stick.setLocalPosition({side * 85, 85, 0});
    auto& base = stick.add<eng::Sprite>(theme::kStickBase);
    base.size = {130, 130};
    base.anchor = corner;
    base.colour = pal::player(slot).light;
    eng::Object& knob = scene.create("Knob", &stick);
    knob.setLocalPosition({18, 14, 0});  // pushed up and in, as a thumb would
    auto& top = knob.add<eng::Sprite>(theme::kStickKnob);
    top.size = {66, 66};
    top.colour = pal::player(slot).base;
  }
}

/// Back first, then one button of every face.
void addButtonRow(eng::Scene& scene, eng::Object& canvas) {
  struct Row {
    const char* name;
    Face face;
    Icon icon;
  };
  const Row kRow[] = {{"Back", Face::Primary, Icon::Back},
                      {"Play", Face::Go, Icon::Play},
                      {"Shop", Face::Secondary, Icon::Cart},
                      {"Locked", Face::Disabled, Icon::Lock},
                      {"Quit", Face::Danger, Icon::Close}};
  constexpr float kWidth = 172, kGap = 12;
  float x = -(kWidth + kGap) * 2;
  for (const Row& r : kRow) {
    eng::Button& button =
        kit::button(scene, &canvas, r.name, r.name, {x, -290}, {kWidth, 84}, r.face, r.icon);
    if (std::string_view(r.name) == "Back") button.addClick("backToMenu", [&scene] { scene.load(0); });
    x += kWidth + kGap;
  }
}

}  // namespace

void buildScreen(eng::Scene& scene) {
  eng::Object& canvas = scene.create("Canvas");
  kit::label(scene, &canvas, "Title", "Engine showcase", {0, 300}, 60, {700, 84});
  addCorners(scene, canvas);
  addFigurePanel(scene, canvas);
  addGreetings(scene, canvas);
  addIconStrip(scene, canvas);
  addSticks(scene, canvas);
  addButtonRow(scene, canvas);
}

}  // namespace scenes::showcase
