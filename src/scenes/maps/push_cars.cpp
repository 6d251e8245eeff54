#include "scenes/maps/push_cars.h"

#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/controls.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "games/vehicles/push_race_car.h"
#include "match/game_controller.h"
#include "ragdoll/joystick.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/joystick_look.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/maps/city_cars.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "_234Players_Map_5_PushCars";

// The race runs toward -x (the screen's left to right) in four lanes, Blue's nearest the camera.
constexpr std::array<float, 4> kLaneZ{7.5f, 2.5f, -2.5f, -7.5f};
constexpr float kLaneWidth = 5;
constexpr float kCarStartX = 13;
constexpr float kBehindCar = 2.9f;  // from the car's centre to its pusher's feet
constexpr float kFinishX = -17, kEndWallX = -22, kTrackStartX = 20;
constexpr float kTrackHalf = 10.5f;  // across the lanes, to the side barriers
constexpr float kCarMass = 3, kCarFriction = 0.05f, kCarDrag = 1.2f;
constexpr int kCarLayer = 22;  // a loose thing: not walked on, not a hazard

constexpr glm::vec4 kTrack = pal::rgb(196, 150, 104);
constexpr glm::vec4 kTrackEdge = pal::rgb(160, 116, 80);
constexpr glm::vec4 kChequerDark = pal::rgb(34, 34, 40);
constexpr glm::vec4 kBunting[] = {pal::rgb(246, 140, 180), pal::rgb(255, 220, 90), pal::rgb(120, 200, 240),
                                  pal::rgb(250, 250, 250)};

// The push buttons in the sticks' corners.
constexpr glm::vec2 kButtonCorner{150, 105};
constexpr glm::vec2 kTopButtonCorner{330, 130};  // beside the gold and level counters, not under them
constexpr glm::vec2 kButtonSize{210, 150};
constexpr float kParkedY = 2400;  // far beyond the top of any screen

using props::share;

/// The dirt strip with its painted lanes, start boxes in the players' colours, the chequered
/// finish line, the barriers along the sides, the end wall and the floor.
void buildTrack(eng::Scene& scene) {
  MeshBuilder m;
  const float length = kTrackStartX - kEndWallX + 4;
  const float centreX = (kTrackStartX + kEndWallX) / 2;
  m.add(roundedBox({length, 0.4f, 2 * kTrackHalf + 1}, 0.15f, kTrackEdge), {centreX, -0.22f, 0});
  m.add(roundedBox({length - 0.6f, 0.1f, 2 * kTrackHalf}, 0.04f, kTrack), {centreX, -0.04f, 0});
  for (float z : {-5.0f, 0.0f, 5.0f})
    for (float x = kFinishX + 1; x < kCarStartX - 2; x += 4)
      m.add(roundedBox({2.2f, 0.02f, 0.22f}, 0, pal::kRoadLine), {x, 0.02f, z});
  for (game::Slot slot : game::kSlots) {
    const float z = kLaneZ[game::index(slot)];
    m.add(roundedBox({6.5f, 0.03f, kLaneWidth - 0.6f}, 0.05f, pal::lighter(pal::player(slot).base, 0.35f)),
          {kCarStartX + 2.4f, 0.02f, z});
  }
  props::place(scene, "PushTrack", share(m.build(), 0.05f));
  MeshBuilder line;
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 21; ++k)
      line.add(roundedBox({1, 0.03f, 1}, 0, (i + k) % 2 ? kChequerDark : pal::kRoadLine),
               {kFinishX - 0.5f - float(i), 0.03f, -kTrackHalf + 0.5f + float(k)});
  props::place(scene, "FinishLine", share(line.build(), 0.05f));

  eng::Object& ground = scene.create("Ground");
  ground.setStatic(true);
  ground.setLayer(game::layers::kGround);
  ground.setPosition({centreX, -0.5f, 0});
  ground.add<eng::BoxCollider>(glm::vec3(length + 40, 1, 2 * kTrackHalf + 40)).setFriction(1);

  // Hay bales along the sides, and a padded wall past the finish that stops cars and players.
  MeshBuilder hay;
  for (float side : {-1.0f, 1.0f})
    for (float x = kEndWallX + 1; x < kTrackStartX + 1; x += 2.6f)
      hay.add(roundedBox({2.4f, 1.2f, 1.1f}, 0.3f, pal::rgb(232, 196, 96)),
              {x, 0.6f, side * (kTrackHalf + 0.6f)});
  for (float z = -kTrackHalf; z <= kTrackHalf; z += 2.1f)
    hay.add(roundedBox({1.3f, 2.6f, 2.0f}, 0.35f, pal::rgb(232, 196, 96)), {kEndWallX, 1.3f, z});
  props::place(scene, "HayBales", share(hay.build()));
  for (float side : {-1.0f, 1.0f}) {
    eng::Object& barrier = scene.create("wallCollider_");
    barrier.setStatic(true);
    barrier.setPosition({centreX, 1, side * (kTrackHalf + 0.6f)});
    barrier.add<eng::BoxCollider>(glm::vec3(length, 2, 1.1f));
  }
  eng::Object& end = scene.create("wallCollider_");
  end.setStatic(true);
  end.setPosition({kEndWallX, 2, 0});
  end.add<eng::BoxCollider>(glm::vec3(1.4f, 4, 2 * kTrackHalf + 2));

  // One trigger across every lane: the first car in wins.
  eng::Object& finish = scene.create(std::string(game::PushCarsController2::kFinish));
  finish.setStatic(true);
  finish.setPosition({kFinishX - 1.5f, 2, 0});
  finish.add<eng::BoxCollider>(glm::vec3(1, 4, 2 * kTrackHalf)).setTrigger(true);
}

/// The fair round the strip: an arch of chequers over the finish, bunting, a stand, trees and
/// hills out to the sky.
void buildFair(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder arch;
  for (float side : {-1.0f, 1.0f})
    arch.add(roundedBox({0.6f, 7, 0.6f}, 0.15f, pal::kRoadLine),
             {kFinishX - 1, 3.5f, side * (kTrackHalf + 1.6f)});
  arch.add(roundedBox({0.8f, 1.6f, 2 * kTrackHalf + 4}, 0.25f, pal::kRoadLine), {kFinishX - 1, 7.4f, 0});
  for (int k = 0; k < 12; ++k)
    arch.add(roundedBox({0.85f, 0.7f, 1.0f}, 0.05f, k % 2 ? kChequerDark : pal::kRoadLine),
             {kFinishX - 1, 7.4f + (k / 6 ? -0.35f : 0.35f) * 1, -5.5f + float(k % 6) * 2 + (k / 6 ? 1 : 0)});
  props::place(scene, "FinishArch", share(arch.build()));

  MeshBuilder flags;
  for (float x = kEndWallX; x < kTrackStartX; x += 1.6f) {
    const int k = int((x - kEndWallX) / 1.6f);
    flags.add(eng::kit::cone(0.45f, 0.8f, kBunting[k % 4], 3), {x, 4.9f, -kTrackHalf - 1.6f}, {180, 0, 0});
  }
  flags.add(roundedBox({kTrackStartX - kEndWallX, 0.05f, 0.05f}, 0, pal::kWoodDark),
            {(kTrackStartX + kEndWallX) / 2, 5, -kTrackHalf - 1.6f});
  for (float x : {kEndWallX, kTrackStartX})
    flags.add(eng::kit::cylinder(0.12f, 5, pal::kWood, 8), {x, 2.5f, -kTrackHalf - 1.6f});
  props::place(scene, "Bunting", share(flags.build(), 0));

  props::place(scene, "Stand", kit.stand(36, 5), {.at = {0, 0, -kTrackHalf - 6}, .yaw = 180});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 5),
                 {.at = {-18.0f + 12 * float(k), 0, -kTrackHalf - 3}, .yaw = 180});
  const glm::vec3 trees[] = {{-38, 0, -8}, {-36, 0, 10}, {36, 0, -12}, {38, 0, 6}, {-30, 0, 22}, {30, 0, 24}};
  int n = 0;
  for (const glm::vec3& at : trees) {
    props::place(scene, "Tree", kit.tree(n % 2 ? props::TreeKind::Pine : props::TreeKind::Round, n),
                 {.at = at, .scale = 1.4f + 0.1f * float(n % 3)});
    ++n;
  }
  props::place(scene, "Hills", kit.hillRing(46, 140));
  props::place(scene, "Meadow",
               std::make_shared<const eng::Mesh>(eng::kit::ground({100, 100}, pal::kGrass, 20, 0.05f)),
               {.at = {0, -0.3f, 0}});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3), {.at = {-50.0f + 35 * float(k), 28, -90}, .scale = 3});
}

/// The cart of one player: its own body, held on its lane's z by the race car component, with
/// the player's Steal object riding on it.
eng::Object& buildCart(eng::Scene& scene, game::RokavController& player, game::GameController& match) {
  const game::Slot slot = *game::slotOf(player.thisPlayerColor);
  const cars::Style style{cars::Kind::Cart, pal::player(slot).base,
                          pal::darker(pal::player(slot).base, 0.5f)};
  eng::Object& car = cars::build(scene, fmt::format("Car_{}", player.thisPlayerColor), style);
  const glm::vec3 size = cars::sizeOf(cars::Kind::Cart);
  car.setPosition({kCarStartX, 0.05f, kLaneZ[game::index(slot)]});
  car.setEuler({0, 90, 0});  // the nose toward -x, the back toward its pusher
  car.add<eng::BoxCollider>(size).setCentre({0, size.y / 2, 0});
  if (auto* collider = car.get<eng::BoxCollider>()) collider->setFriction(kCarFriction);
  auto& body = car.add<eng::RigidBody>();
  body.setMass(kCarMass);
  body.setDrag(kCarDrag);
  body.setFreeze(eng::kFreezeRotation);
  car.setLayer(kCarLayer);
  for (eng::Object* part : car.getAllInChildren<eng::Object>(true)) part->setLayer(kCarLayer);

  auto& race = car.add<game::PushCarsController2>();
  race.GM = match.object().getRef<game::GameController>();
  race.thisPlayerColor = player.thisPlayerColor;
  race.thisPlayer = player.object().ref();
  // The Steal object (name tag, marker arrow) rides on the cart here.
  if (eng::Object* steal =
          player.part(game::Root).findChild(fmt::format("Steal_{}", game::index(slot) + 1))) {
    steal->setParent(&car, false);
    steal->setLocalPosition({0, 1, 0});
  }
  return car;
}

/// The four push buttons in the sticks' corners, faded in at GO. The sticks stay alive but out
/// of sight and reach, so that their idle frames keep the stick keys released.
void buildButtons(eng::Scene& scene, match::MatchParts& parts) {
  constexpr std::array<std::pair<eng::Anchor, glm::vec2>, 4> kCorners{{
      {eng::Anchor::BottomLeft, {kButtonCorner.x, kButtonCorner.y}},
      {eng::Anchor::BottomRight, {-kButtonCorner.x, kButtonCorner.y}},
      {eng::Anchor::TopLeft, {kTopButtonCorner.x, -kTopButtonCorner.y}},
      {eng::Anchor::TopRight, {-kTopButtonCorner.x, -kTopButtonCorner.y}},
  }};
  // Under the sticks' group, so that the pause fades the buttons with it.
  eng::Object* sticks = parts.ui->findChild("playerControlButtons");
  for (game::Slot slot : game::kSlots)
    if (eng::Object* stick = sticks ? sticks->findChild(game::joystickName(slot)) : nullptr)
      stick->setLocalPosition({0, kParkedY, 0});
  eng::Object& group = scene.create("pushButtons", sticks ? sticks : parts.ui);
  auto& fade = group.add<eng::Panel>();
  fade.blocksTouches = false;
  fade.size = {0, 0};
  fade.alpha = 0;
  parts.match->countdown.controlButtons[0] = group.ref();
  auto& controls = scene.create("PushControls").add<match::ClusterButtons>();
  const bool keys = kit::keysWorthShowing(scene);
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    game::RokavController* player = parts.players[i];
    eng::Button& button = kit::button(scene, &group, fmt::format("PushButton_{}", game::colourWord(slot)), "",
                                      kCorners[i].second, kButtonSize, theme::Face::Disabled);
    // The button and its picture: both widgets of the object keep to the corner. The plain face
    // takes the colour's tint as it is.
    for (eng::Widget* widget : button.object().getAll<eng::Widget>()) widget->anchor = kCorners[i].first;
    if (auto* look = button.object().get<eng::Sprite>())
      look->colour = glm::vec4(glm::mix(game::screenColour(slot), glm::vec3(1), 0.25f), 1);
    if (eng::Object* text = button.object().findChild("Label"))
      if (auto* label = text->get<eng::Label>()) label->setKey("push.button");
    const eng::Ref<game::RokavController> ref = player->object().getRef<game::RokavController>();
    button.onPress.push_back({"movePlayerButtonDown_234", [ref] {
                                if (ref) ref->movePlayerButtonDown(ref->thisPlayerColor);
                              }});
    button.onRelease.push_back({"movePlayerButtonUp_234", [ref] {
                                  if (ref) ref->movePlayerButtonUp(ref->thisPlayerColor);
                                }});
    if (keys) {
      const eng::KeyCluster& cluster = eng::kKeyClusters[i];
      eng::Label& hint =
          kit::label(scene, &button.object(), "Key", std::string(cluster.action[0]), {0, -52}, 22, {190, 30});
      hint.colour = {1, 1, 1, 0.9f};
    }
    controls.buttons[i] = button.object().getRef<eng::Button>();
    parts.match->SumoObjects[8 + i] = button.object().ref();
  }
}

}  // namespace

void buildPushCars(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildTrack(scene);
  buildFair(scene, kit);

  match::MatchRecipe recipe;
  recipe.matchSteps = 60;
  for (game::Slot slot : game::kSlots)
    recipe.starts[game::index(slot)] = {kCarStartX + kBehindCar, 0, kLaneZ[game::index(slot)]};
  recipe.boundsCentre = {0, -12, 0};
  recipe.boundsSize = {300, 10, 300};
  recipe.canPunch = false;  // both hands are on the cart
  recipe.scoreBadges = false;
  recipe.camera.anchor = {-1.5f, 0, 0.5f};
  recipe.camera.tilt = 40;
  recipe.camera.distance = 44;  // the whole strip at 4:3 too
  recipe.camera.fieldOfView = 45;
  match::MatchParts parts = match::buildMatch(scene, recipe);

  for (game::RokavController* p : parts.players) {
    p->playerCarMode = true;  // no grabbing
    p->forwardIsCameraDirection = false;
    p->canPunch = false;
    // Facing its cart, down the lane: nothing turns it from here.
    p->joint(game::Root).targetRotation = game::facingFromKeys(1, 0);
    eng::Object& car = buildCart(scene, *p, *parts.match);
    if (p->thisPlayerColor == "Green") parts.match->SumoObjects[22] = car.ref();
    if (p->thisPlayerColor == "Yellow") parts.match->SumoObjects[23] = car.ref();
  }
  buildButtons(scene, parts);
  maps::addHint(scene, parts, "hint.pushcars");
}

}  // namespace scenes
