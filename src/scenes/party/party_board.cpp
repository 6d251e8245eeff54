#include "scenes/party/party_board.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "games/course/waypoints.h"
#include "match/camera_controller.h"
#include "match/game_controller.h"
#include "party/adventure_camera_controller.h"
#include "party/adventure_game_controller.h"
#include "party/adventure_player_controller.h"
#include "party/board_dice.h"
#include "party/board_paths.h"
#include "party/board_screen.h"
#include "ragdoll/joystick.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"
#include "scenes/party/board_hud.h"
#include "scenes/party/board_track.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

namespace pal = palette;

constexpr std::string_view kGame = game::kPartySceneName;

eng::MeshPtr share(eng::Mesh mesh, float gradient) {
  return std::make_shared<const eng::Mesh>(eng::kit::tinted(std::move(mesh), glm::vec4(1), gradient));
}

/// The first object of that name below `root`, active or not.
eng::Object* descendant(eng::Object& root, std::string_view name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (eng::Object* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

/// The island, the sea round it and a few trees about the loop.
void buildIsland(eng::Scene& scene, props::PropKit& kit) {
  eng::Object& ground = scene.create("Ground");
  ground.setLayer(game::layers::kGround);
  ground.setPosition({0, -0.5f, -14});
  ground.add<eng::BoxCollider>(glm::vec3(44, 1, 56)).setFriction(1);
  // The island reaches farther toward the camera than the track does: from the start the camera
  // looks down steeply enough to see the ground below itself, and its edge drew a dark band there.
  props::place(scene, "Island", share(eng::kit::roundedBox({46, 2, 70}, 1.5f, pal::kGrass), 0.3f),
               {.at = {0, -1.02f, -8}});
  props::place(scene, "Beach", share(eng::kit::roundedBox({52, 1.6f, 76}, 2, pal::kSand), 0.2f),
               {.at = {0, -1.5f, -8}});
  props::place(scene, "Sea",
               std::make_shared<const eng::Mesh>(eng::kit::ground({400, 400}, pal::kWaterDeep, 40, 0.08f)),
               {.at = {0, -2, -14}});
  // Trees out beyond the fences; in the middle of the diamond only low bushes and a rock, so that
  // nothing stands between the camera and a player.
  int n = 0;
  for (glm::vec3 at : {glm::vec3{-19, 0, -2}, {19, 0, -4}, {-19, 0, -30}, {18, 0, -32}}) {
    props::place(scene, "Tree", kit.tree(n % 2 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                 {.at = at, .yaw = 37.0f * float(n), .scale = 1.4f});
    ++n;
  }
  for (glm::vec3 at : {glm::vec3{-2, 0, -12}, {3, 0, -17}, {-1, 0, -21}, {2, 0, -8}}) {
    props::place(scene, "Bush", kit.bush(n), {.at = at, .yaw = 53.0f * float(n), .scale = 1.3f});
    ++n;
  }
  props::place(scene, "Rock", kit.rock(1), {.at = {0, 0, -15}, .scale = 1.6f});
}

}  // namespace

void buildPartyBoard(eng::Scene& scene) {
  eng::Store& store = *scene.services().store;
  match::handOverIfMissing(store, kGame);
  // However the board was reached, the rules its players read by game type are the board's: a
  // direct load after a mini game would otherwise keep that game's.
  store.set(game::keys::gameType, std::string(kGame));
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildIsland(scene, kit);
  const party::Track track = party::buildTrack(scene);

  match::MatchRecipe recipe;
  // Players pass through each other here, so the four share the start pocket.
  recipe.starts = track.starts;
  recipe.boundsCentre = {0, -8, -14};
  recipe.boundsSize = {300, 10, 300};
  recipe.scoreBadges = false;
  recipe.camera.anchor = {0, 0, 0};
  const match::MatchParts parts = match::buildMatch(scene, recipe);
  game::GameController& gc = *parts.match;
  // Not the controller's test start: it would write one person into the store, and the mini games
  // read the party's count of people there, as the menu's party launch left it.
  gc.settings._321Mode = false;
  gc.settings.isThisGameContainsTimeEnd = false;
  // Nothing is paid on the board, and a restart would pay the keys of the last mini game again.
  for (const char* name : {"GoldCounter", "levelbar_Top"})
    if (eng::Object* o = scene.find(name)) o->setActive(false);
  if (eng::Object* panel = gc.pause.ingamePanel.get())
    if (eng::Object* restart = descendant(*panel, "rematchButton")) restart->setActive(false);
  // The board has a camera of its own.
  if (auto* follower = parts.camera->get<game::CameraController>()) parts.camera->remove(*follower);
  if (eng::PhysicsWorld* world = scene.services().physics)
    for (game::Slot a : game::kSlots)
      for (game::Slot b : game::kSlots)
        world->setLayersCollide(game::layers::player(a), game::layers::player(b), false);

  const game::WaypointController& waypoints = party::buildWaypoints(scene, track, parts);

  eng::Object& host = scene.create("AdventureGameController");
  auto& bots = host.add<game::BotController>();
  bots.redFollower = waypoints.redFollower;
  bots.greenFollower = waypoints.greenFollower;
  bots.yellowFollower = waypoints.yellowFollower;

  auto& camera = parts.camera->add<game::AdventureCameraController>();
  camera.speed = 0.3f;
  camera.offset = {0, 0, -11};
  parts.camera->setPosition({track.starts[0].x - camera.offset.x, 24, track.starts[0].z - camera.offset.z});
  parts.camera->setEuler({58, 180, 0});

  auto& screen = host.add<game::UIController>();
  party::buildBoardScreen(scene, *parts.ui, screen, gc);
  auto& dice = host.add<game::DiceController>();
  party::buildBoardDice(scene, *parts.ui, dice);
  // The banners stand in front of the dice, which stay on screen after their throws; the pause
  // panel and its question in front of everything.
  for (const char* name : {"PlayerTurns", "EndResults", "Winners", "MiniGame", "KeyEarn", "TrophyEarn",
                           "RerollEarn", "DeathPanel", "NeedMoreKeys"})
    if (eng::Object* group = descendant(*parts.ui, name); group && group->parent())
      group->setSiblingIndex(group->parent()->childCount() - 1);
  for (eng::Object* panel : {gc.pause.ingamePanel.get(), gc.pause.areYouSureExit_TounamentPanel.get()})
    if (panel && panel->parent()) panel->setSiblingIndex(panel->parent()->childCount() - 1);

  auto& flow = host.add<game::AdventureGameController>();
  flow._diceController = host.getRef<game::DiceController>();
  flow._pathwayController = track.paths->object().getRef<game::PathwayController>();
  flow._UIController = host.getRef<game::UIController>();
  flow._cameraController = parts.camera->getRef<game::AdventureCameraController>();
  flow._botController = host.getRef<game::BotController>();
  flow.chests = track.chests;
  // The match's confetti cannons on the camera; nothing of the match's own end lights them here.
  flow.winConfetti = gc.end.thisMap_EndSparkles;
  flow.customAudioSource = host.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  flow.nextTurnSound = {"nextTurnSound", "nextTurnSound_1"};
  for (const game::GameInfo& g : game::gameTable())
    if (g.id != game::kPartyGameId && isGameBuilt(g.sceneName)) flow.playableScenes.push_back(g.sceneIndex);
  for (std::size_t i = 0; i < 4; ++i) {
    game::RokavController* p = parts.players[i];
    // The check for players around a bot never runs on the board, so its window stays shut: a bot
    // that chased a player standing behind it would leave its tile backwards and lock itself out.
    p->bot.isAroundPlayer_CheckFlag2 = false;
    auto& player = p->object().add<game::AdventurePlayerController>();
    player.playerNumber = int(i) + 1;
    player._controller = p->object().getRef<game::RokavController>();
    eng::Object& trigger = scene.create("Trigger", p->Rokav_Parts[0].get());
    trigger.setTag(game::kTileTriggerTag);
    trigger.add<eng::SphereCollider>(0.35f).setTrigger(true);
    trigger.setActive(false);
    player.triggerCollider = trigger.ref();
    flow._playerControllers[i] = p->object().getRef<game::AdventurePlayerController>();
    if (game::VeskelJoystick* stick = game::findJoystick(scene, game::kSlots[i]))
      stick->object().setActive(true);
  }
  host.add<game::TestModule>();
}

}  // namespace scenes
