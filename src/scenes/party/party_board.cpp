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
#include "scenes/scene_table.h"

namespace scenes {
namespace {

namespace pal = palette;
using game::TileType;

constexpr std::string_view kGame = game::kPartySceneName;

constexpr float kTileSize = 2.5f;   // the slab and its event volume
constexpr float kTileReach = 3.1f;  // its own volume: a body's radius more
constexpr float kLaneHalf = 1.7f;   // half the width of a lane between its rails
constexpr float kRailHeight = 1.2f;

// The diamond's corners: the start at the near corner, then left, far and right.
constexpr glm::vec3 kStart{-2.9f, 0, 1.9f};  // the start area, behind the first tile
constexpr glm::vec3 kNear{0, 0, 0}, kNearFirst{-1.5f, 0, 0.5f}, kLeft{-10, 0, -16}, kFar{0, 0, -32},
    kRight{10, 0, -16};

constexpr glm::vec4 colourOf(TileType type) {
  switch (type) {
    case TileType::key:
      return pal::rgb(255, 200, 40);
    case TileType::trophy:
      return pal::rgb(180, 90, 255);
    case TileType::doubleRoll:
      return pal::rgb(60, 200, 255);
    case TileType::kill:
      return pal::rgb(230, 50, 50);
    default:
      return pal::rgb(235, 235, 225);
  }
}

eng::MeshPtr share(eng::Mesh mesh, float gradient = 0.2f) {
  return std::make_shared<const eng::Mesh>(eng::kit::tinted(std::move(mesh), glm::vec4(1), gradient));
}

/// `n` points along a to b, the first a step past a, the last on b.
std::vector<glm::vec3> along(glm::vec3 a, glm::vec3 b, int n, glm::vec3 side = glm::vec3(0)) {
  std::vector<glm::vec3> out;
  for (int k = 1; k <= n; ++k) out.push_back(a + (b - a) * (float(k) / float(n)) + side);
  return out;
}

glm::vec3 sideOf(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = glm::normalize(b - a);
  return {-d.z, 0, d.x};
}

struct Board {
  eng::Scene& scene;
  game::PathwayController* paths = nullptr;
  game::WaypointController* waypoints = nullptr;
  std::vector<eng::Ref<eng::Object>> chests;
  std::vector<game::MapTile*> all;
  std::vector<glm::vec3> trophies;

  game::MapTile& tile(glm::vec3 at, TileType type, glm::vec3 forward) {
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    eng::Object& o = scene.create("MapTile");
    o.setPosition(at);
    o.setEuler({0, yaw, 0});
    auto& reach = o.add<eng::BoxCollider>(glm::vec3(kTileReach, 2, kTileReach));
    reach.setTrigger(true);
    reach.setCentre({0, 1, 0});
    auto& t = o.add<game::MapTile>();
    t.type = type;
    eng::kit::MeshBuilder slab;
    slab.add(eng::kit::roundedBox({kTileSize, 0.16f, kTileSize}, 0.12f, colourOf(type)), {0, 0.04f, 0});
    if (type != TileType::standart)  // a raised mark: kinds tell apart without colour too
      slab.add(eng::kit::cylinder(0.45f + 0.1f * float(type), 0.1f,
                                  glm::mix(colourOf(type), glm::vec4(1), 0.4f), 4 + int(type)),
               {0, 0.16f, 0});
    props::place(scene, "TileLook", share(slab.build()), {.at = at, .yaw = yaw});

    eng::Object& lock = scene.create("Lock", &o);
    auto& wall = lock.add<eng::BoxCollider>(glm::vec3(kTileSize, 2.5f, kTileSize));
    wall.setCentre({0, 1.25f, 0});
    wall.setEnabled(false);
    t.lockingCollider = lock.getRef<eng::BoxCollider>();

    eng::Object& event = scene.create("Event", &o);
    auto& volume = event.add<eng::BoxCollider>(glm::vec3(kTileSize, 2, kTileSize));
    volume.setTrigger(true);
    volume.setCentre({0, 1, 0});
    t.TriggerScript = event.add<game::MapTileEventTrigger>().object().getRef<game::MapTileEventTrigger>();
    if (type == TileType::trophy) trophies.push_back(at);
    all.push_back(&t);
    return t;
  }

  void rail(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    eng::Object& o = props::place(scene, "Rail",
                                  share(eng::kit::roundedBox({0.3f, kRailHeight, length}, 0.1f, pal::kWood)),
                                  {.at = (a + b) * 0.5f + glm::vec3(0, kRailHeight / 2, 0), .yaw = yaw});
    o.add<eng::BoxCollider>(glm::vec3(0.3f, kRailHeight * 2, length + 0.3f));
  }

  /// A lane of tiles from a to b with rails on both sides.
  std::vector<eng::Ref<game::MapTile>> lane(glm::vec3 a, glm::vec3 b, const std::vector<TileType>& types,
                                            float shift = 0, bool leftRail = true, bool rightRail = true,
                                            bool doorAtFirst = false) {
    const glm::vec3 side = sideOf(a, b);
    const glm::vec3 off = side * shift;
    std::vector<eng::Ref<game::MapTile>> out;
    const auto points = along(a, b, int(types.size()), off);
    // Rails beside each tile only: whole-lane rails would cross the next lane at the corners.
    const glm::vec3 half = (b - a) / float(types.size()) * 0.45f;
    for (std::size_t k = 0; k < points.size(); ++k) {
      out.push_back(tile(points[k], types[k], b - a).object().getRef<game::MapTile>());
      if (leftRail) rail(points[k] - half + side * kLaneHalf, points[k] + half + side * kLaneHalf);
      if (rightRail && !(doorAtFirst && k == 0))
        rail(points[k] - half - side * kLaneHalf, points[k] + half - side * kLaneHalf);
    }
    return out;
  }

  game::Pathway& path(std::vector<eng::Ref<game::MapTile>> tiles) {
    auto& p = scene.create("Pathway").add<game::Pathway>();
    p.tileList = std::move(tiles);
    return p;
  }
};

using T = TileType;

/// The loop: paths in walking order, the second one forked, the last one ending by the start.
void buildTrack(Board& b) {
  auto& controller = b.scene.create("PathwayController").add<game::PathwayController>();
  b.paths = &controller;
  auto& first =
      b.path(b.lane(kNear, kLeft, {T::standart, T::key, T::standart, T::key, T::doubleRoll, T::key}));
  auto& fork = b.scene.create("Pathway").add<game::Pathway>();
  fork.HaveFork = true;
  fork.forkOne =
      b.lane(kLeft, kFar, {T::key, T::kill, T::key, T::trophy, T::standart}, kLaneHalf, true, false);
  fork.forkTwo =
      b.lane(kLeft, kFar, {T::standart, T::key, T::key, T::standart, T::key}, -kLaneHalf, true, true);
  auto& third = b.path(b.lane(kFar, kRight, {T::key, T::standart, T::trophy, T::key, T::kill, T::key}));
  auto& last = b.path(b.lane(kRight, kNear, {T::standart, T::key, T::doubleRoll, T::key, T::standart}));
  controller.pathList = {first.object().getRef<game::Pathway>(), fork.object().getRef<game::Pathway>(),
                         third.object().getRef<game::Pathway>(), last.object().getRef<game::Pathway>()};
  // Entering the fork's first tiles closes the other lane's mouth behind the player.
  for (int k : {0, 1}) {
    game::MapTile& mouth = *(k == 0 ? fork.forkOne : fork.forkTwo).front();
    mouth.isFirst = true;
    mouth.lastCollider = (k == 0 ? fork.forkTwo : fork.forkOne).front()->lockingCollider->object().ref();
  }
  // The barrier between the loop's end and the start area.
  const glm::vec3 firstAt = first.tileList.front()->object().position();
  const glm::vec3 lastAt = last.tileList.back()->object().position();
  eng::Object& reverse = b.scene.create("ReverseLock");
  reverse.setPosition((firstAt + lastAt) * 0.5f + glm::vec3(0, 1.25f, 0));
  reverse.setEuler({0, glm::degrees(std::atan2(firstAt.x - lastAt.x, firstAt.z - lastAt.z)), 0});
  reverse.add<eng::BoxCollider>(glm::vec3(2.6f, 2.5f, 0.3f));
  controller.reverseLock = reverse.ref();
}

/// The island, the sea round it and the start area's pen.
void buildIsland(eng::Scene& scene, props::PropKit& kit) {
  eng::Object& ground = scene.create("Ground");
  ground.setLayer(game::layers::kGround);
  ground.setPosition({0, -0.5f, -14});
  ground.add<eng::BoxCollider>(glm::vec3(44, 1, 56)).setFriction(1);
  props::place(scene, "Island", share(eng::kit::roundedBox({46, 2, 58}, 1.5f, pal::kGrass), 0.3f),
               {.at = {0, -1.02f, -14}});
  props::place(scene, "Beach", share(eng::kit::roundedBox({52, 1.6f, 64}, 2, pal::kSand), 0.2f),
               {.at = {0, -1.5f, -14}});
  props::place(scene, "Sea",
               std::make_shared<const eng::Mesh>(eng::kit::ground({400, 400}, pal::kWaterDeep, 60, 0.08f)),
               {.at = {0, -2, -14}});
  int n = 0;
  for (glm::vec3 at :
       {glm::vec3{-16, 0, -4}, {16, 0, -6}, {-17, 0, -30}, {15, 0, -34}, {0, 0, -16}, {-6, 0, 8}})
    props::place(scene, "Tree", kit.tree(n % 2 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                 {.at = at, .yaw = 37.0f * float(n++), .scale = 1.4f});
}

void buildChests(Board& b) {
  for (glm::vec3 at : b.trophies) {
    const glm::vec3 by = at + glm::vec3(at.x < 0 ? -3.2f : 3.2f, 0, 0);
    eng::kit::MeshBuilder chest;
    chest.add(eng::kit::roundedBox({1.6f, 1, 1.1f}, 0.1f, pal::kWood), {0, 0.5f, 0});
    chest.add(eng::kit::roundedBox({1.7f, 0.3f, 1.2f}, 0.1f, pal::rgb(255, 200, 40)), {0, 1.1f, 0});
    b.chests.push_back(props::place(b.scene, "Chest", share(chest.build()), {.at = by}).ref());
  }
}

/// The bots' path: one node per tile, and the three bot colours' followers.
void buildWaypoints(Board& b, const match::MatchParts& parts) {
  auto& wc = b.scene.create("WaypointController").add<game::WaypointController>();
  b.waypoints = &wc;
  auto node = [&](const eng::Ref<game::MapTile>& t) {
    eng::Object& o = b.scene.create("Waypoint");
    o.setPosition(t->object().position() + glm::vec3(0, game::kPelvisHeight, 0));
    return o.add<game::WaypointNode>().object().getRef<game::WaypointNode>();
  };
  for (const eng::Ref<game::Pathway>& p : b.paths->pathList) {
    game::WaypointNodeList list;
    list.HaveFork = p->HaveFork;
    if (p->HaveFork) {
      list.forkCount = 2;
      for (auto& t : p->forkOne) list.forks[0].push_back(node(t));
      for (auto& t : p->forkTwo) list.forks[1].push_back(node(t));
    } else {
      for (auto& t : p->tileList) list.nodeList.push_back(node(t));
    }
    wc.waypoint.push_back(list);
  }
  std::array<eng::Ref<game::WaypointFollower>*, 3> slots{&wc.redFollower, &wc.greenFollower,
                                                         &wc.yellowFollower};
  for (int i = 1; i < 4; ++i) {
    game::RokavController* bot = parts.players[static_cast<std::size_t>(i)];
    eng::Object& o = b.scene.create(fmt::format("Follower_{}", i));
    o.setPosition(bot->part(game::Root).position());
    auto& f = o.add<game::WaypointFollower>();
    f.adventureMode = true;
    f.speed = 8;
    f._waypointController = wc.object().getRef<game::WaypointController>();
    f.followerObject = bot->Rokav_Parts[0];
    bot->thisPlayer_nextTarget = o.ref();
    *slots[static_cast<std::size_t>(i - 1)] = o.getRef<game::WaypointFollower>();
  }
}

eng::Label& text(eng::Scene& scene, eng::Object* parent, const char* name, std::string s, glm::vec2 at,
                 float size = 30) {
  return kit::label(scene, parent, name, std::move(s), at, size, {360, 50});
}

/// A banner across the screen's middle, hidden.
eng::Object& banner(eng::Scene& scene, eng::Object* parent, const std::string& name,
                    glm::vec2 size = {760, 200}) {
  eng::Panel& p = kit::panel(scene, parent, name, {0, 60}, size);
  p.object().setActive(false);
  return p.object();
}

void buildScreen(eng::Scene& scene, eng::Object& ui, game::UIController& screen,
                 game::GameController& match) {
  constexpr std::array<glm::vec2, 4> kSeats{{{-500, 300}, {500, 300}, {-500, -300}, {500, -300}}};
  for (std::size_t i = 0; i < 4; ++i) {
    eng::Object& seat = scene.create(fmt::format("Player {} UI", i + 1), &ui);
    seat.setPosition({kSeats[i], 0});
    eng::Panel& back = kit::panel(scene, &seat, "Background", {0, 0}, {250, 110});
    screen.playerBackgrounds[i].push_back(back.object().getRef<eng::Widget>());
    screen.playerNameTexts[i].push_back(
        text(scene, &seat, "Name", "", {0, 30}, 26).object().getRef<eng::Label>());
    screen.playerKeys[i] = text(scene, &seat, "Keys", "5", {-70, -15}, 26).object().getRef<eng::Label>();
    screen.playerTrophies[i] =
        text(scene, &seat, "Trophies", "0", {0, -15}, 26).object().getRef<eng::Label>();
    screen.playerMoves[i] = text(scene, &seat, "Moves", "0", {70, -15}, 26).object().getRef<eng::Label>();
    text(scene, &seat, "KeysCaption", "KEY", {-70, -42}, 16);
    text(scene, &seat, "TrophyCaption", "CUP", {0, -42}, 16);
    text(scene, &seat, "MovesCaption", "MOVE", {70, -42}, 16);
    screen.playerUIs[i] = seat.ref();
  }
  eng::Object& turns = scene.create("PlayerTurns", &ui);
  eng::Object& winners = scene.create("Winners", &ui);
  for (std::size_t i = 0; i < 4; ++i) {
    eng::Object& turn = banner(scene, &turns, fmt::format("Turn_{}", i));
    screen.playerBackgrounds[i].push_back(turn.getRef<eng::Widget>());
    screen.playerNameTexts[i].push_back(
        text(scene, &turn, "Name", "", {0, 30}, 44).object().getRef<eng::Label>());
    text(scene, &turn, "Turn", "TURN", {0, -40}, 36);
    screen.playerTurns[i] = turn.ref();
    eng::Object& win = banner(scene, &winners, fmt::format("Winner_{}", i), {760, 320});
    screen.playerBackgrounds[i].push_back(win.getRef<eng::Widget>());
    screen.playerNameTexts[i].push_back(
        text(scene, &win, "Name", "", {0, 80}, 48).object().getRef<eng::Label>());
    text(scene, &win, "Winner", "WINNER", {0, 10}, 40);
    eng::Button& menu = kit::button(scene, &win, "Menu", "MENU", {0, -90}, {260, 80});
    menu.addClick("ReturnMenuFunction", [m = match.object().getRef<game::GameController>()] {
      if (game::GameController* g = m.get()) g->ReturnMenuFunction();
    });
    screen.playerWins[i] = win.ref();
  }
  eng::Object& start = banner(scene, &ui, "StartPanel", {900, 300});
  text(scene, &start, "Title", "PARTY ISLAND", {0, 80}, 48);
  text(scene, &start, "Goal", "Collect Trophies To Win!", {0, 10}, 30);
  text(scene, &start, "Hint", "Collect 30 keys to open a chest and win a trophy", {0, -60}, 22);
  screen.startPanel = start.ref();
  eng::Object& results = scene.create("EndResults", &ui);
  eng::Object& resultUI = banner(scene, &results, "Results", {700, 420});
  for (std::size_t i = 0; i < 4; ++i) {
    eng::Object& row = scene.create(fmt::format("Row_{}", i), &resultUI);
    row.setPosition({0, 130 - 80 * float(i), 0});
    eng::Panel& back = kit::panel(scene, &row, "Background", {0, 0}, {600, 70});
    screen.playerBackgrounds[i].push_back(back.object().getRef<eng::Widget>());
    screen.resultTexts[i] = text(scene, &row, "Rank", "", {-220, 0}).object().getRef<eng::Label>();
    screen.playerNameTexts[i].push_back(text(scene, &row, "Name", "", {0, 0}).object().getRef<eng::Label>());
    screen.keys[i] = text(scene, &row, "Keys", "", {220, 0}).object().getRef<eng::Label>();
    screen.playerResults[i] = row.ref();
  }
  screen.resultUI = resultUI.ref();
  auto notice = [&](const char* name, const char* line) {
    eng::Object& o = banner(scene, &ui, name, {640, 160});
    text(scene, &o, "Text", line, {0, 0}, 40);
    return o.ref();
  };
  screen.minigamePopup = notice("MiniGame", "MINI GAME");
  screen.keyEarn = notice("KeyEarn", "+3 KEY");
  screen.trophyEarn = notice("TrophyEarn", "Trophy Earned");
  screen.rerollEarn = notice("RerollEarn", "Reroll");
  screen.deathPanel = notice("DeathPanel", "You Died");
  screen.needMoreKeys = notice("NeedMoreKeys", "NOT ENOUGH KEYS!");
}

/// A die: a button in the seat's colour showing its value, which tumbles when thrown.
eng::Ref<game::Dice> die(eng::Scene& scene, eng::Object& ui, const std::string& name, glm::vec2 at,
                         bool centre, game::Slot slot) {
  eng::Button& face = kit::button(scene, &ui, name, "", at, {110, 110});
  face.colour = pal::player(slot).base;
  eng::Object& o = face.object();
  auto& d = o.add<game::Dice>();
  d.isCenter = centre;
  d.diceMeshes.clear();
  eng::Label& value = text(scene, &ui, (name + "Label").c_str(), "1", at + glm::vec2(0, 80), 44);
  value.object().setActive(false);  // shown by the first throw's landing
  d.rollText = value.object().getRef<eng::Label>();
  auto& animator = o.add<eng::Animator>();
  animator.clipLength = 1e9f;
  animator.pose = [at, throwTime = d.throwTime](eng::Animator& a, eng::Object& obj, float t) {
    (void)a;
    const float k = std::min(t / throwTime, 1.0f);
    const float hop = std::sin(k * 3.14159f) * 120;
    obj.setPosition({at.x + std::sin(t * 40) * 12 * (1 - k), at.y + hop, 0});
  };
  face.addClick("diceClick", [r = o.getRef<game::Dice>()] {
    if (game::Dice* dd = r.get()) dd->diceClick();
  });
  o.setActive(false);
  return o.getRef<game::Dice>();
}

}  // namespace

void buildPartyBoard(eng::Scene& scene) {
  eng::Store& store = *scene.services().store;
  match::handOverIfMissing(store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildIsland(scene, kit);
  Board board{scene};
  buildTrack(board);
  buildChests(board);

  match::MatchRecipe recipe;
  // Players pass through each other here, so the starts may crowd in line behind the first tile.
  recipe.starts = {kStart + glm::vec3{-0.4f, 0, -0.7f}, kStart + glm::vec3{0.4f, 0, -0.7f},
                   kStart + glm::vec3{-0.4f, 0, 0.7f}, kStart + glm::vec3{0.4f, 0, 0.7f}};
  recipe.boundsCentre = {0, -8, -14};
  recipe.boundsSize = {300, 10, 300};
  recipe.scoreBadges = false;
  recipe.camera.anchor = {0, 0, 0};
  const match::MatchParts parts = match::buildMatch(scene, recipe);
  game::GameController& gc = *parts.match;
  gc.settings.testMode = true;
  gc.settings._321Mode = false;
  gc.settings.isThisGameContainsTimeEnd = false;
  // The board has a camera of its own.
  if (auto* follower = parts.camera->get<game::CameraController>()) parts.camera->remove(*follower);
  if (eng::PhysicsWorld* world = scene.services().physics)
    for (game::Slot a : game::kSlots)
      for (game::Slot b : game::kSlots)
        world->setLayersCollide(game::layers::player(a), game::layers::player(b), false);

  buildWaypoints(board, parts);

  eng::Object& host = scene.create("AdventureGameController");
  auto& bots = host.add<game::BotController>();
  bots.redFollower = board.waypoints->redFollower;
  bots.greenFollower = board.waypoints->greenFollower;
  bots.yellowFollower = board.waypoints->yellowFollower;

  auto& camera = parts.camera->add<game::AdventureCameraController>();
  camera.speed = 0.3f;
  camera.offset = {0, 0, -15};
  parts.camera->setPosition({kStart.x, 24, kStart.z + 15});
  parts.camera->setEuler({58, 180, 0});

  auto& screen = host.add<game::UIController>();
  buildScreen(scene, *parts.ui, screen, gc);
  eng::Object& darken = scene.create("darken", parts.ui);
  auto& shade = darken.add<eng::Sprite>("white");
  shade.size = {4000, 4000};
  shade.colour = {0.05f, 0.04f, 0.12f, 0.35f};
  shade.depth = -10;
  darken.setActive(false);
  screen.darken = darken.ref();

  auto& dice = host.add<game::DiceController>();
  constexpr std::array<glm::vec2, 4> kCorners{{{-500, 150}, {500, 150}, {-500, -150}, {500, -150}}};
  for (std::size_t i = 0; i < 4; ++i) {
    dice.playerDicesCorner[i] =
        die(scene, *parts.ui, fmt::format("CornerDie_{}", i), kCorners[i], false, game::kSlots[i]);
    dice.playerDicesCenter[i] =
        die(scene, *parts.ui, fmt::format("CentreDie_{}", i), {0, -180}, true, game::kSlots[i]);
  }

  auto& flow = host.add<game::AdventureGameController>();
  flow._diceController = host.getRef<game::DiceController>();
  flow._pathwayController = board.paths->object().getRef<game::PathwayController>();
  flow._UIController = host.getRef<game::UIController>();
  flow._cameraController = parts.camera->getRef<game::AdventureCameraController>();
  flow._botController = host.getRef<game::BotController>();
  flow.chests = board.chests;
  flow.customAudioSource = host.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  for (const game::GameInfo& g : game::gameTable())
    if (g.id != game::kPartyGameId && isGameBuilt(g.sceneName)) flow.playableScenes.push_back(g.sceneIndex);
  for (std::size_t i = 0; i < 4; ++i) {
    game::RokavController* p = parts.players[i];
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
