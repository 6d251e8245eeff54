#include "scenes/menu/menu_stage.h"

#include <cmath>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/pick.h"
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/ui.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_menu_player.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/character_look.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::menu {
namespace {

constexpr float kStageRadius = 2.4f, kStageDepth = 0.6f;
constexpr float kFigureTall = 3.85f;  // feet to crown of a standing character
constexpr float kFigureMiddle = 1.9f;
constexpr float kFieldOfView = 34;
constexpr float kCanvasHeight = 720;

constexpr glm::vec4 kStageTop = palette::rgb(250, 214, 120);
constexpr glm::vec4 kStageSide = palette::rgb(226, 120, 92);

/// The menu's cues for its figure: its voice chirps from the start, and a tap on the figure
/// tickles it; taps on the menu's buttons and panels are theirs.
class FigureCues : public eng::Cloneable<FigureCues> {
 public:
  eng::Ref<game::RokavController> figure;
  eng::Ref<game::Rokav_MenuPlayer> voice;

  void start() override {
    if (game::Rokav_MenuPlayer* v = voice.get())
      v->startSequence("HappyNumeratorLoop", v->HappyNumeratorLoop());
  }

  void update() override {
    game::RokavController* f = figure.get();
    const eng::Input* input = scene().services().input;
    eng::Ui* ui = scene().services().ui;
    const eng::Camera* camera = eng::Camera::main(scene());
    if (!f || !input || !ui || !camera) return;
    for (const eng::TouchEvent& touch : input->touches()) {
      if (touch.phase != eng::TouchPhase::Down || ui->hit(scene(), ui->toCanvas(touch.pixel))) continue;
      const auto hit = eng::pickAt(scene(), *camera, touch.pixel, glm::vec2(ui->screen()));
      if (hit && hit->collider && game::rokavOf(hit->collider->object()) == f && f->emotes.canTickle)
        f->startSequence("bodyTickleNumerator", f->bodyTickleNumerator());
    }
  }

  void remapRefs(const eng::CloneMap& map) override {
    map.remap(figure);
    map.remap(voice);
  }
};

/// Keeps the figure the same size and place on the canvas at any shape of window: a taller
/// window shows more canvas above and below, so the view widens with it.
class CanvasFramedView : public eng::Cloneable<CanvasFramedView> {
 public:
  float fieldOfView = kFieldOfView;  // at a canvas height of 720

  void lateUpdate() override {
    const eng::Ui* ui = scene().services().ui;
    eng::Camera* camera = object().get<eng::Camera>();
    if (!ui || !camera) return;
    const float tallness = ui->visibleCanvas().y / kCanvasHeight;
    camera->fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * tallness));
  }
};

void buildStage(eng::Scene& scene, glm::vec3 at) {
  // A round stage with a lip, on a lawn that reaches past the picture's edges.
  eng::Object& stage = scene.create("MenuStage");
  stage.setLayer(game::layers::kGround);
  stage.setStatic(true);
  stage.setPosition(at - glm::vec3(0, kStageDepth / 2, 0));
  eng::kit::MeshBuilder look;
  look.add(eng::kit::cylinder(kStageRadius, kStageDepth, kStageSide, 32, 0.12f));
  look.add(eng::kit::cylinder(kStageRadius - 0.25f, 0.06f, kStageTop, 32, 0.03f), {0, kStageDepth / 2, 0});
  stage.add<eng::MeshRenderer>(look.share());
  stage.add<eng::CylinderCollider>(kStageRadius, kStageDepth).setFriction(1);

  eng::Object& lawn = scene.create("MenuLawn");
  lawn.setStatic(true);
  lawn.setPosition(at - glm::vec3(0, kStageDepth, 0));
  lawn.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::ground({160, 160}, palette::kGrass, 24, 0.03f)));

  // Trees and bushes behind, clouds far off.
  props::PropKit kit;
  const struct {
    eng::MeshPtr mesh;
    glm::vec3 offset;
    float yaw, scale;
  } dressing[] = {
      {kit.tree(props::TreeKind::Round, 0), {-5, -kStageDepth, -9}, 20, 1.3f},
      {kit.tree(props::TreeKind::Round, 1), {6.5f, -kStageDepth, -11}, 70, 1.1f},
      {kit.tree(props::TreeKind::Pine, 0), {-10, -kStageDepth, -16}, 0, 1.2f},
      {kit.bush(0), {3.5f, -kStageDepth, -5}, 0, 1},
      {kit.bush(1), {-3, -kStageDepth, -4.5f}, 40, 0.9f},
      {kit.cloud(0), {-30, 26, -150}, 0, 4},
      {kit.cloud(1), {25, 32, -170}, 0, 5},
      {kit.cloud(0), {70, 24, -160}, 0, 4},
  };
  for (const auto& d : dressing)
    props::place(scene, "MenuDressing", d.mesh, {.at = at + d.offset, .yaw = d.yaw, .scale = d.scale});
}

/// The main camera, looking along -z at the figure so that its middle shows at `onScreen` and it
/// stands `figureHeight` canvas units tall.
eng::Object& buildCamera(eng::Scene& scene, const MenuStageRecipe& r) {
  const float worldPerCanvas = kFigureTall / r.figureHeight;
  const float distance = kCanvasHeight * worldPerCanvas / (2 * std::tan(glm::radians(kFieldOfView) / 2));
  // Looking along -z, the screen's right is world -x: the camera stands off to the other side.
  const glm::vec3 middle = r.at + glm::vec3(0, kFigureMiddle, 0);
  const glm::vec3 from =
      middle + glm::vec3(r.onScreen.x * worldPerCanvas, -r.onScreen.y * worldPerCanvas, distance);
  eng::Object& camera = scene.create("Main Camera");
  camera.setPosition(from);
  camera.setEuler({0, 180, 0});
  camera.add<eng::Camera>().fieldOfView = kFieldOfView;
  camera.add<CanvasFramedView>();
  return camera;
}

}  // namespace

MenuStage buildMenuStage(eng::Scene& scene, const MenuStageRecipe& recipe) {
  // The sun over the camera's shoulder, so that the figure shows its face in the light.
  scene.create("Sky").add<eng::Sky>().sunDirection = glm::normalize(glm::vec3(0.45f, -1, -0.5f));
  buildStage(scene, recipe.at);

  const game::Slot slot = recipe.look;
  game::RokavController& figure = game::buildRokavPlayer(
      scene, slot, recipe.at, [slot](game::RokavController& c) { scenes::kit::dressRokav(c, slot); });
  figure.object().setName("MenuRokav");
  figure.bending.canBodyBend = true;  // the tickle fits wiggle the torso
  auto& voice = figure.object().add<game::Rokav_MenuPlayer>();
  auto& cues = figure.object().add<FigureCues>();
  cues.figure = figure.object().getRef<game::RokavController>();
  cues.voice = figure.object().getRef<game::Rokav_MenuPlayer>();

  return {&figure, &voice, &buildCamera(scene, recipe)};
}

}  // namespace scenes::menu
