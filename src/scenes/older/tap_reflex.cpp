// TapReflex: the tap copy of "Reflex", a sprint over a frozen lake. Each player slides down its
// own ice lane toward -x with every tap of its button, and stops dead when it stops tapping; the
// camera keeps up with the field. When the time is up, the one furthest down the ice wins
// for its side. Its set-up hands the match the game type "Reflex", which the fish pool has too:
// the scene's own name and its "PushCars_" players tell the two apart.
#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/tap_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "Reflex";

constexpr std::array<float, 4> kLaneZ{0, 3.5f, 7, 10.5f};  // Blue nearest the camera
constexpr float kStartX = 4, kFinishX = -122, kEndX = -128, kIceStartX = 12;
constexpr float kPress = 220;
constexpr float kGrip = 0.2f;  // ice: a released figure barely holds
constexpr float kCameraLead = 2;

constexpr glm::vec4 kLaneIce = pal::rgb(196, 232, 246);
constexpr glm::vec4 kLaneIceDark = pal::rgb(160, 210, 236);

float laneCentre() { return (kLaneZ.front() + kLaneZ.back()) / 2; }
constexpr float kHalf = 7.5f;

/// The ice: four swept lanes with painted rings, snow banks along them, the finish and the bank at
/// its end.
void buildIce(eng::Scene& scene) {
  const float cz = laneCentre();
  for (float from = kIceStartX; from > kEndX; from -= 35) {
    const float to = std::max(from - 35, kEndX);
    MeshBuilder m;
    for (std::size_t i = 0; i < 4; ++i)
      m.add(roundedBox({from - to, 0.2f, 3.2f}, 0.05f, i % 2 ? kLaneIceDark : kLaneIce),
            {(from + to) / 2, -0.1f, kLaneZ[i]});
    for (float x = from - 6; x > to; x -= 24)
      for (std::size_t i = 0; i < 4; ++i)
        m.add(eng::kit::cylinder(1.1f, 0.02f, pal::player(game::kSlots[i]).base, 20), {x, 0.01f, kLaneZ[i]});
    for (float side : {-1.0f, 1.0f})
      for (float x = from - 1.5f; x > to; x -= 3)
        m.add(roundedBox({2.8f, 0.7f + 0.2f * float(int(x) % 3 == 0), 1.4f}, 0.4f, pal::kSnow),
              {x, 0.2f, cz + side * (kHalf + 0.4f)});
    props::place(scene, "IceLanes", props::share(m.build(), 0.08f));
  }
  MeshBuilder line;
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 14; ++k)
      line.add(roundedBox({1, 0.03f, 2 * kHalf / 14}, 0, (row + k) % 2 ? pal::kFlagRed : pal::kGoalWhite),
               {kFinishX - float(row), 0.02f, cz - kHalf + (float(k) + 0.5f) * 2 * kHalf / 14});
  line.add(roundedBox({2.2f, 2.4f, 2 * kHalf + 2}, 0.9f, pal::kSnow), {kEndX, 0.9f, cz});
  props::place(scene, "FinishLine", props::share(line.build(), 0.1f));

  buildLaneBounds(scene,
                  {.startX = kIceStartX, .endX = kEndX, .centreZ = cz, .halfWidth = kHalf, .friction = 0.2f});
}

/// The lake round the lanes, snowy pines on its shore, a hut and a few snowmen.
void buildShore(eng::Scene& scene, props::PropKit& kit) {
  const float cz = laneCentre(), mid = (kIceStartX + kEndX) / 2;
  props::place(scene, "Lake", props::share(eng::kit::ground({420, 260}, pal::kIce, 40, 0.03f), 0),
               {.at = {mid, -0.25f, cz + 40}});
  props::place(scene, "Shore", kit.hillRing(130, 260, pal::kSnow), {.at = {mid, -0.3f, cz}});
  MeshBuilder snowmen;
  int n = 0;
  for (float x = kIceStartX + 16; x > kEndX - 30; x -= 12, ++n) {
    props::place(scene, "Pine", kit.tree(props::TreeKind::Pine, n),
                 {.at = {x + float(n % 3), -0.3f, cz + kHalf + 14 + float(n % 4) * 4},
                  .yaw = float(n * 41),
                  .scale = 2});
    if (n % 3 == 1) {
      const glm::vec3 at{x, -0.25f, cz + kHalf + 5};
      snowmen.add(eng::kit::sphere(1.1f, pal::kSnow, 14), at + glm::vec3(0, 1, 0));
      snowmen.add(eng::kit::sphere(0.75f, pal::kSnow, 12), at + glm::vec3(0, 2.6f, 0));
      snowmen.add(eng::kit::cone(0.14f, 0.6f, pal::kConeOrange, 8), at + glm::vec3(0, 2.6f, -0.95f),
                  {-90, 0, 0});
      snowmen.add(eng::kit::cylinder(0.5f, 0.6f, pal::player(game::kSlots[std::size_t(n % 4)]).base, 12),
                  at + glm::vec3(0, 3.5f, 0));
    }
    if (n % 2 == 0)
      props::place(scene, "Rock", kit.rock(n), {.at = {x + 5, -0.3f, cz - kHalf - 5}, .yaw = float(n * 23)});
  }
  props::place(scene, "Snowmen", props::share(snowmen.build(), 0.2f));
  for (int k = 0; k < 7; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3),
                 {.at = {kIceStartX - float(k) * 24, 28 + float(k % 3) * 4, cz + 90}, .scale = 3.5f});
}

}  // namespace

void buildTapReflex(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kArctic, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildIce(scene);
  buildShore(scene, kit);

  TapYard tap = buildTapYard(
      scene, laneRace(kGame, kLaneZ, kStartX, kCameraLead, {.tilt = 30, .distance = 28, .fieldOfView = 44}),
      kPress, kGrip);
  // No cars here: each figure's own run is its score.
  std::array<eng::Ref<eng::Object>, 4> runners{};
  for (std::size_t i = 0; i < 4; ++i) runners[i] = tap.players[i]->object().ref();
  raceDownTheLanes(scene, tap, runners, kStartX, kFinishX, kCameraLead);
  maps::addHint(scene, tap.yard.parts, "hint.tapreflex");
}

}  // namespace scenes::older
