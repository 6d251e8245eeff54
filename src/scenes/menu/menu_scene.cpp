// The main menu: a sunny meadow behind the home screen, the game lists, the number of people,
// the step before a match, and the quit countdown, all driven by the MenuController on "Scene".
#include "scenes/menu/menu_scene.h"

#include <memory>

#include <fmt/format.h>

#include "app/championship_mode.h"
#include "app/menu_controller.h"
#include "app/menu_widgets.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/pick.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/ui.h"
#include "match/tournament_mode.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_menu_player.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/brief_note.h"
#include "scenes/kit/character_look.h"
#include "scenes/kit/flags.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/theme.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

namespace pal = palette;

constexpr glm::vec2 kSaveNoteAt{0, 305};  // across the top, clear of every panel and button

/// The menu's two decorative players: they stand, sway with the physics and hum now and then.
std::vector<eng::Ref<eng::Object>> buildPlayers(eng::Scene& scene) {
  std::vector<eng::Ref<eng::Object>> players;
  eng::Object& slab = scene.create("GroundCollider");
  slab.setLayer(game::layers::kGround);
  slab.setStatic(true);
  slab.setLocalPosition({0, -0.5f, 0});
  slab.add<eng::BoxCollider>(glm::vec3(60, 1, 60)).setFriction(1);
  for (auto [slot, x] : {std::pair{game::Slot::Blue, 5.0f}, std::pair{game::Slot::Red, -5.0f}}) {
    game::RokavController& player = game::buildRokavPlayer(
        scene, slot, {x, 0, 11},
        [slot = slot](game::RokavController& c) { kit::dressRokav(c, slot, kit::Framing::CloseUp); });
    player.object().add<game::Rokav_MenuPlayer>();
    player.object().setActive(false);
    players.push_back(player.object().ref());
  }
  return players;
}

/// What nothing in the menu's own operations starts: the tune and the players' hums. The players
/// step in a frame after the menu opens: a scene that the tools start straight from the menu's
/// first frame then draws the same random numbers as it would without them. A tap on a player,
/// not on a widget, gives it a tickle fit.
class MenuStarter : public eng::Cloneable<MenuStarter> {
 public:
  std::vector<eng::Ref<eng::Object>> players;
  void start() override {
    if (game::MenuController* m = game::menuControllerOf(scene())) m->startThemeLoop();
    startSequence("playersIn", playersIn());
  }

  void update() override {
    const eng::Input* input = scene().services().input;
    eng::Ui* ui = scene().services().ui;
    const eng::Camera* camera = eng::Camera::main(scene());
    if (!input || !ui || !camera) return;
    for (const eng::TouchEvent& touch : input->touches()) {
      if (touch.phase != eng::TouchPhase::Down || ui->hit(scene(), ui->toCanvas(touch.pixel))) continue;
      const auto hit = eng::pickAt(scene(), *camera, touch.pixel, glm::vec2(ui->screen()));
      game::RokavController* touched =
          hit && hit->collider ? game::rokavOf(hit->collider->object()) : nullptr;
      if (touched && touched->emotes.canTickle)
        touched->startSequence("bodyTickleNumerator", touched->bodyTickleNumerator());
    }
  }

 private:
  eng::Sequence playersIn() {
    co_await eng::nextFrame();
    for (const auto& ref : players)
      if (eng::Object* p = ref.get()) {
        p->setActive(true);
        if (auto* voice = p->get<game::Rokav_MenuPlayer>())
          voice->startSequence("HappyNumeratorLoop", voice->HappyNumeratorLoop());
      }
  }
};

std::vector<eng::Ref<eng::Object>> buildMeadow(eng::Scene& scene, game::MenuController& m) {
  // The camera looks along -z, at the players' faces.
  eng::Object& camera = scene.create("_mainCam");
  camera.setLocalPosition({0, 6, 20});
  camera.lookAt({0, 3.5f, -6});
  camera.add<eng::Camera>().fieldOfView = 50;
  scene.create("themeLoop", &camera).add<eng::AudioSource>();
  m.widgets._mainCam = camera.ref();

  // The meadow's sun, over the camera's shoulder: the players face it.
  pal::SkyPreset sky = pal::kSunnyMeadow;
  sky.sunDirection.z = -sky.sunDirection.z;
  pal::apply(sky, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  props::place(scene, "Ground",
               std::make_shared<const eng::Mesh>(eng::kit::ground({140, 140}, pal::kGrass, 30, 0.05f)))
      .setStatic(true);
  props::place(scene, "Hills", kit.hillRing(40, 140));
  props::place(scene, "Goal", kit.goal(7, 2.6f, 2), {.at = {0, 0, -22}, .yaw = 180});
  props::place(scene, "Pitch", kit.pitchLines({26, 18}), {.at = {0, 0.02f, -16}});
  // Trees frame the picture on both sides; none stands in front of the title.
  struct Tree {
    glm::vec3 at;
    props::TreeKind kind;
    int variant;
    float scale;
  };
  const Tree trees[] = {
      {{-17, 0, -8}, props::TreeKind::Round, 0, 1.3f},  {{-24, 0, -20}, props::TreeKind::Pine, 1, 1.5f},
      {{-12, 0, -30}, props::TreeKind::Round, 2, 1.2f}, {{18, 0, -10}, props::TreeKind::Pine, 0, 1.4f},
      {{25, 0, -24}, props::TreeKind::Round, 1, 1.5f},  {{11, 0, -32}, props::TreeKind::Pine, 2, 1.2f}};
  int n = 0;
  for (const Tree& t : trees)
    props::place(scene, fmt::format("Tree{}", ++n), kit.tree(t.kind, t.variant, true),
                 {.at = t.at, .scale = t.scale});
  props::place(scene, "Crate", kit.crate(1.4f), {.at = {-11, 0, -6}, .yaw = 20});
  props::place(scene, "Barrel", kit.barrel(), {.at = {11.5f, 0, -7}});
  for (int i = 0; i < 4; ++i)
    props::place(scene, fmt::format("Cloud{}", i), kit.cloud(i % 3),
                 {.at = {-36.0f + 24.0f * float(i), 26.0f + 3.0f * float(i % 2), -70}, .scale = 2.2f});
  return buildPlayers(scene);
}

}  // namespace

void buildMenu(eng::Scene& scene) {
  if (eng::Ui* ui = scene.services().ui) {
    menu::registerTilePictures(*ui);
    menu::registerMenuSprites(*ui);
    kit::registerFlags(*ui);
    menu::registerFixtureSprites(*ui);
    menu::registerPartySprites(*ui);
  }
  eng::Object& host = scene.create(std::string(game::MenuController::kObjectName));
  // The tournament's reset at every start comes before the menu's, which may reopen its fixture.
  host.add<game::TournamentMode>();
  auto& m = host.add<game::MenuController>();
  auto& championship = host.add<game::ChampionshipMode>();
  host.add<game::H_Analytic>();
  m.settings.nameList_1 = {"Alex", "Mia", "Leo", "Zoe", "Max"};
  m.settings.nameList_2 = {"Angel", "Ivy", "Sam", "Ruby", "Kai"};
  m.settings.nameList_3 = {"George", "Luna", "Finn", "Nora", "Otto"};
  const std::vector<eng::Ref<eng::Object>> players = buildMeadow(scene, m);

  eng::Object& ui = scene.create("2D UI");
  menu::buildHome(scene, ui, m);
  menu::buildGameLists(scene, ui, m);
  menu::buildPartyPanel(scene, ui, m);  // under the count and customization steps it leads to
  menu::buildPlayerCountPanel(scene, ui, m);
  menu::buildCustomizationStep(scene, ui, m);
  menu::buildWardrobeEntry(scene, ui, m);
  menu::buildQuitPanel(scene, ui, m);
  menu::buildSettingsPanel(scene, ui, m);
  menu::buildFirstStartPanels(scene, ui, m);
  menu::buildOfferPanels(scene, ui, m);
  menu::buildGoldAndLevel(scene, ui, m);
  menu::buildTournamentPanels(scene, ui, m);
  menu::buildCupsPanel(scene, ui, m);
  if (eng::Object* home = m.screens._homeUI_Root.get()) menu::buildCupsButton(scene, *home, m);
  menu::buildShopPanels(scene, ui, m);
  menu::buildStoreManager(scene);
  menu::buildChampionshipPanels(scene, ui, m, championship);
  // The timed reward's group fades in and out with the game lists.
  auto& rewards = scene.create("TimedRewards_Landscape", &ui).add<eng::Panel>();
  rewards.blocksTouches = false;
  rewards.alpha = 0;
  menu::buildRewardPanels(scene, ui, m);
  kit::addSaveNote(scene, ui, kSaveNoteAt);
  // Over everything, for the black fade between screens; it never takes a touch.
  eng::Object& black = scene.create("blackFadeEffect", &ui);
  auto& cover = black.add<eng::Sprite>(theme::kBackdrop);
  cover.size = {3200, 1800};
  cover.colour = {0, 0, 0, 1};
  cover.alpha = 0;
  cover.depth = 100;
  host.add<MenuStarter>().players = players;
}

}  // namespace scenes
