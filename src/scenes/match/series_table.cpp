// The championship's series table, parked below the end panel until a championship game ends: the
// title, a podium of the four players on their pedestals (dressed in their jerseys and hats by the
// match's dressing), their names and series points, the line that announces the next game, and the
// champion's name, which takes the title's place once the series is over.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/championship_in_game_handler.h"
#include "match/game_controller.h"
#include "scenes/customization/figures.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::match {
namespace {

namespace pal = palette;

/// Where the table waits until a series' end places it: low enough that its title and podium,
/// which stand some 470 units above its origin, stay under the bottom of the tallest window.
constexpr float kParkedLow = -1600;
/// The podium stands far below every map, where only its own camera looks.
constexpr glm::vec3 kStage{0, -3000, 0};
constexpr float kCameraDistance = 14, kCameraHeight = 2.3f, kCameraFov = 30;
constexpr glm::vec2 kViewAt{0, 196}, kViewSize{1160, 330};
/// Canvas units per world unit at the figures' depth.
const float kUnitsPerMetre = kViewSize.y / (2 * kCameraDistance * std::tan(glm::radians(kCameraFov / 2)));
constexpr float kColumnGap = 270;
constexpr float kNameY = 22, kScoreY = -38;
constexpr glm::vec2 kPlateSize{236, 126};
constexpr float kPedestalHeight = 1.0f;

/// The podium figure's poses, chosen by the animator's "Victory" and "Defeated": a cheer hops and
/// turns, a defeat hangs its head and sags; with neither the figure breathes.
void podiumPose(eng::Animator& a, eng::Object& figure, float t) {
  const float phase = float(figure.parent() ? figure.parent()->name().back() : '1') * 0.7f;
  if (a.getBool("Victory")) {
    const float hop = std::abs(std::sin(t * 5.5f + phase));
    figure.setLocalPosition({0, kPedestalHeight + 0.55f * hop, 0});
    figure.setLocalEuler({0, 18 * std::sin(t * 2.7f + phase), 6 * std::sin(t * 5.5f + phase)});
    figure.setLocalScale({1, 0.94f + 0.08f * hop, 1});
  } else if (a.getBool("Defeated")) {
    // Slumped and leaning to one side, swaying slowly: it reads from the front.
    figure.setLocalPosition({0, kPedestalHeight - 0.05f, 0});
    figure.setLocalEuler({-10, 0, 11 + 2.5f * std::sin(t * 1.1f + phase)});
    figure.setLocalScale({1.06f, 0.86f, 1.06f});
  } else {
    figure.setLocalPosition({0, kPedestalHeight, 0});
    figure.setLocalEuler({0, 0, 2.5f * std::sin(t * 1.8f + phase)});
    figure.setLocalScale({1, 1 + 0.02f * std::sin(t * 3.6f + phase), 1});
  }
}

/// Keeps the hat's dummy path in the figure's pose, so that the hat stays on the moving head. Both
/// start in the place's frame, so the figure's local pose is the dummy's.
class FollowPose : public eng::Cloneable<FollowPose> {
 public:
  eng::Ref<eng::Object> figure;
  void lateUpdate() override {
    if (const eng::Object* f = figure.get()) {
      object().setLocalPosition(f->localPosition());
      object().setLocalRotation(f->localRotation());
      object().setLocalScale(f->localScale());
    }
  }
};

/// Keeps each row's plate under its name: where the name is, and only while it is shown.
class RowPlates : public eng::Cloneable<RowPlates> {
 public:
  struct Row {
    eng::Ref<eng::Object> plate, name;
  };
  std::vector<Row> rows;
  void lateUpdate() override {
    for (const Row& r : rows)
      if (eng::Object* plate = r.plate.get())
        if (const eng::Object* name = r.name.get()) {
          plate->setActive(name->activeSelf());
          plate->setLocalPosition(name->localPosition() + glm::vec3(0, (kScoreY - kNameY) / 2, 0));
        }
  }
};

std::shared_ptr<const eng::Mesh> pedestal(game::Slot slot) {
  const glm::vec4 base = pal::player(slot).base;
  eng::kit::MeshBuilder b;
  b.add(eng::kit::roundedBox({2.6f, kPedestalHeight, 2.2f}, 0.22f, pal::darker(base, 0.25f)),
        {0, kPedestalHeight / 2, 0});
  b.add(eng::kit::roundedBox({2.75f, 0.16f, 2.35f}, 0.07f, pal::kGold), {0, kPedestalHeight - 0.05f, 0});
  return std::make_shared<const eng::Mesh>(b.build());
}

}  // namespace

void buildSeriesTable(eng::Scene& scene, MatchParts& parts, eng::Object& panel) {
  game::GameController& match = *parts.match;
  auto& scorer = match.object().add<game::ChampionshipInGameHandler>();
  match.championship.CSH = match.object().getRef<game::ChampionshipInGameHandler>();
  (void)scorer;

  eng::Object& table = scene.create("championShipEndGame", &panel);
  table.setLocalPosition({0, kParkedLow, 0});

  // Columns for the players who take part: four when one person plays with bots.
  const eng::Store* store = scene.services().store;
  const int people = store ? store->get(game::keys::playerCount) : 4;
  const int columns = people == 1 ? 4 : std::clamp(people, 2, 4);
  auto columnX = [columns](int k) { return (float(k - 1) - float(columns - 1) * 0.5f) * kColumnGap; };

  // The title, and the champion's line in its place, which stays off until the series is over.
  eng::Object& title = scene.create("champonshipText", &table);
  title.setLocalPosition({0, 404, 0});
  auto& ribbon = title.add<eng::Sprite>(theme::bannerSprite(std::nullopt));
  ribbon.size = {640, 120};
  ribbon.sliced = true;
  for (float side : {-1.0f, 1.0f})
    kit::icon(scene, &title, "Trophy", theme::Icon::Trophy, {side * 250, 6}, 76).depth = 2;
  kit::label(scene, &title, "Label", kit::TextKey{"championship.title"}, {0, 6}, 52, {400, 70}).depth = 2;
  eng::Label& champion = kit::label(scene, &table, "lastChampWinner", "", {0, 404}, 64, {900, 96});
  champion.colour = pal::kGold;
  champion.markup = false;
  champion.setEnabled(false);

  // The podium's stage: pedestals, the figures on them and the camera that the view shows.
  eng::Object& stage = scene.create("PodiumStage", &table);
  stage.setLocalPosition(kStage);
  eng::Object& eye = scene.create("PodiumCamera", &stage);
  eye.setLocalPosition({0, kCameraHeight, -kCameraDistance});
  eye.lookAt(stage.position() + glm::vec3(0, kCameraHeight, 0));
  auto& camera = eye.add<eng::Camera>();
  camera.fieldOfView = kCameraFov;
  camera.clearToSky = false;
  camera.farClip = 60;
  eng::Object& view = scene.create("PodiumView", &table);
  view.setLocalPosition({kViewAt, 0});
  auto& figures = view.add<eng::FigureView>();
  figures.size = kViewSize;
  figures.camera = eye.getRef<eng::Camera>();

  auto& plates = table.add<RowPlates>();
  for (game::Slot slot : game::kSlots) {
    const int k = game::index(slot) + 1;
    const float x = columnX(k);
    eng::Object& place = customization::podiumPlace(scene, &table, slot);
    place.setLocalPosition(kStage + glm::vec3(x / kUnitsPerMetre, 0, 0));
    eng::Object& block = scene.create("Pedestal", &place);
    block.add<eng::MeshRenderer>(pedestal(slot));
    eng::Object* figure = place.findChild("SumoGuy");
    if (figure) figure->add<eng::Animator>().pose = podiumPose;
    if (eng::Object* dummy = place.findChild(fmt::format("{}_Wembel_Dummy", game::colourWord(slot))))
      dummy->add<FollowPose>().figure = figure ? figure->ref() : eng::Ref<eng::Object>();

    // The name and the series points on a plate in the player's colour. The plate is drawn first
    // and keeps to its row, which the end may move out of sight or switch off.
    eng::Object& plate = scene.create(fmt::format("cs_Player{}_Plate", k), &table);
    auto& plateLook = plate.add<eng::Sprite>("pill");
    plateLook.size = kPlateSize;
    plateLook.colour = pal::darker(pal::player(slot).base, 0.2f);
    eng::Label& name =
        kit::label(scene, &table, fmt::format("cs_Player{}_Name", k), "", {x, kNameY}, 34, {220, 46});
    name.markup = false;
    eng::Label& score =
        kit::label(scene, &table, fmt::format("cs_Player{}_Score", k), "0", {x, kScoreY}, 54, {200, 64});
    (void)score;
    plates.rows.push_back({plate.ref(), name.object().ref()});
  }
  plates.lateUpdate();

  eng::Label& next = kit::label(scene, &table, "nextGameStartingText", kit::TextKey{"championship.nextGame"},
                                {0, -118}, 40, {900, 56});
  next.colour = {1, 0.95f, 0.7f, 1};
  next.setEnabled(false);
}

}  // namespace scenes::match
