#include "scenes/lab/match_lab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/camera_controller.h"
#include "match/game_controller.h"
#include "ragdoll/player_out_of_bounds.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/character_look.h"
#include "scenes/kit/joystick_look.h"
#include "scenes/kit/sound_table.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/lab/target_hopper.h"

namespace scenes {
namespace {

/// What the lab plays when no menu handed a game over.
constexpr std::string_view kLabGame = "_234Players_Map_10_KnockOut";
constexpr int kMatchSteps = 60;
constexpr float kFloorSize = 40;
constexpr float kTargetSpread = 14;
// On the +z side looking to -z, tilted by the follower's resting 35 degrees, so that the point
// it follows sits in the middle of the picture.
constexpr float kCameraTilt = 35, kCameraDistance = 24;
constexpr float kAnchorInset = 4;  // how far inside the floor's edge the view stops
const glm::vec3 kCameraOffset =
    kCameraDistance * glm::vec3(0, std::sin(glm::radians(kCameraTilt)), std::cos(glm::radians(kCameraTilt)));

constexpr glm::vec4 kFloor{0.62f, 0.74f, 0.86f, 1};
constexpr glm::vec4 kRim{0.95f, 0.55f, 0.3f, 1};
constexpr glm::vec2 kCorner{190, 170};  // a stick's centre from its corner
constexpr float kDigitFont = 220;
constexpr float kFailMarkerLeft = -420, kFailMarkerStep = 280, kFailMarkerY = 250;

struct Start {
  game::Slot slot;
  glm::vec3 at;
  eng::Anchor corner;
  glm::vec2 offset;
};
constexpr std::array<Start, 4> kStarts{{
    {game::Slot::Blue, {-5, 0, 5}, eng::Anchor::BottomLeft, {kCorner.x, kCorner.y}},
    {game::Slot::Red, {5, 0, 5}, eng::Anchor::BottomRight, {-kCorner.x, kCorner.y}},
    {game::Slot::Green, {-5, 0, -5}, eng::Anchor::TopLeft, {kCorner.x, -kCorner.y}},
    {game::Slot::Yellow, {5, 0, -5}, eng::Anchor::TopRight, {-kCorner.x, -kCorner.y}},
}};

/// What the camera follows: Blue's pelvis over the floor, held inside its edge and at standing
/// height, so that a fall off the edge leaves the view on the arena instead of the void.
class CameraAnchor : public eng::Cloneable<CameraAnchor> {
 public:
  eng::Ref<eng::Object> pelvis;
  void update() override {
    const eng::Object* p = pelvis.get();
    if (!p) return;
    const float edge = kFloorSize / 2 - kAnchorInset;
    object().setPosition({std::clamp(p->position().x, -edge, edge), game::kPelvisHeight,
                          std::clamp(p->position().z, -edge, edge)});
  }
};

/// Stands in for the menu's hand-over when the lab is started by itself.
void handOver(eng::Store& store) {
  if (!game::gameBySceneName(store.get(game::keys::gameType)))
    store.set(game::keys::gameType, std::string(kLabGame));
  if (store.get(game::keys::playerCount) < 1) store.set(game::keys::playerCount, 1);
  // The menu's first-run names, for a lab started on a fresh store.
  constexpr std::array<const char*, 4> kPeople{"Player-1", "Player-2", "Player-3", "Player-4"};
  constexpr std::array<const char*, 4> kBots{"", "Alex", "Angel", "George"};
  for (game::Slot slot : game::kSlots) {
    const game::keys::SlotKeys& k = game::keys::of(slot);
    if (store.get(k.username()).empty()) store.set(k.username(), std::string(kPeople[game::index(slot)]));
    if (slot != game::Slot::Blue && store.get(k.botname()).empty())
      store.set(k.botname(), std::string(kBots[game::index(slot)]));
  }
}

void buildFloor(eng::Scene& scene) {
  eng::Object& floor = scene.create("Ground");
  floor.setLayer(game::layers::kGround);
  floor.setStatic(true);
  floor.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::ground({kFloorSize, kFloorSize}, kFloor, 16, 0.02f)));
  eng::Object& slab = scene.create("GroundCollider", &floor);
  slab.setLayer(game::layers::kGround);
  slab.setLocalPosition({0, -0.5f, 0});
  slab.add<eng::BoxCollider>(glm::vec3(kFloorSize, 1, kFloorSize)).setFriction(1);
  eng::Object& mid = scene.create("BoxBarMidKnockOut");
  mid.add<eng::MeshRenderer>(std::make_shared<const eng::Mesh>(
      eng::kit::tinted(eng::kit::roundedBox({2, 0.6f, 2}, 0.2f, kRim), glm::vec4(1), 0.3f)));
  mid.setPosition({0, 0.3f, 0});
}

/// The countdown's pictures, the shadow behind them and the timer, on the canvas.
void buildCountdown(eng::Scene& scene, game::GameController& match) {
  eng::Object& ui = scene.create("UI Root");

  eng::Object& shadow = scene.create("StarterShadow", &ui);
  auto& dim = shadow.add<eng::Sprite>("white");
  dim.size = {4000, 4000};
  dim.colour = {0.05f, 0.04f, 0.1f, 0.35f};
  shadow.setActive(false);
  match.countdown.StarterShadow = shadow.ref();

  const std::array<std::pair<const char*, const char*>, 4> kPictures{
      {{"StarterTimer", "3"}, {"StarterTimer_", "2"}, {"StarterTimer__", "1"}, {"StarterTimerGO", "GO!"}}};
  std::array<eng::Ref<eng::Object>, 4> refs;
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    eng::Label& digit =
        kit::label(scene, &ui, kPictures[i].first, kPictures[i].second, {0, 40}, kDigitFont, {700, 260});
    digit.alpha = 0;
    digit.colour = i == 3 ? glm::vec4(1, 0.85f, 0.2f, 1) : glm::vec4(1);
    digit.object().setLocalScale(glm::vec3(0));
    refs[i] = digit.object().ref();
  }
  match.countdown.StarterTimer = refs[0];
  match.countdown.StarterTimer_ = refs[1];
  match.countdown.StarterTimer__ = refs[2];
  match.countdown.StarterTimerGO = refs[3];

  eng::Label& timer = kit::label(scene, &ui, "gameTimer", "", {0, 0}, 44, {180, 64});
  timer.anchor = eng::Anchor::Top;
  timer.object().setLocalPosition({0, -50, 0});
  eng::Object& back = scene.create("Sprite", &timer.object());
  auto& pill = back.add<eng::Sprite>("pill");
  pill.size = {190, 70};
  pill.colour = {0.1f, 0.08f, 0.18f, 0.35f};
  pill.depth = -1;
  pill.setEnabled(false);  // shown at GO
}

/// A pill per colour along the top, in the colour, that reads the dead word when its player is out.
/// Both parts start disabled at alpha 1, as the controller expects.
void buildFailMarkers(eng::Scene& scene, game::GameController& match) {
  eng::Object& ui = *scene.find("UI Root");
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    const glm::vec2 at{kFailMarkerLeft + kFailMarkerStep * float(i), kFailMarkerY};
    eng::Object& pill = scene.create(fmt::format("FailMarker_{}", game::colourWord(slot)), &ui);
    pill.setLocalPosition({at, 0});
    auto& look = pill.add<eng::Sprite>("pill");
    look.size = {150, 46};
    look.colour = glm::vec4(game::screenColour(slot), 0.9f);
    look.setEnabled(false);
    eng::Label& word =
        kit::label(scene, &ui, fmt::format("FailLabel_{}", game::colourWord(slot)), "", at, 28, {140, 40});
    word.setEnabled(false);
    match.hud.failIndicators[i] = pill.ref();
    match.hud.failIndicators[i + 4] = word.object().ref();
  }
}

}  // namespace

/// The kill volume under the floor, and a reset point at each start. A fall off the edge kills on
/// the knock-out map and respawns elsewhere.
void buildKillVolume(eng::Scene& scene, game::GameController& match,
                     const std::array<game::RokavController*, 4>& players) {
  for (const Start& s : kStarts)
    scene.create(fmt::format("ResetPoint{}", game::colourWord(s.slot))).setPosition(s.at);
  eng::Object& volume = scene.create(std::string(game::PlayerOutOfBounds::kObjectName));
  volume.setStatic(true);
  volume.setPosition({0, -8, 0});
  volume.add<eng::BoxCollider>(glm::vec3(kFloorSize * 4, 10, kFloorSize * 4)).setTrigger(true);
  auto& bounds = volume.add<game::PlayerOutOfBounds>();
  const bool knockOut = scene.services().store->get(game::keys::gameType) == "_234Players_Map_10_KnockOut";
  bounds.instantDeadMode = knockOut;
  bounds.workModeType = knockOut ? "KnockOut" : "";
  for (game::RokavController* p : players) {
    p->death._outOffBounds = volume.getRef<game::PlayerOutOfBounds>();
    p->death.GC = match.object().getRef<game::GameController>();
  }
}

void buildMatchLab(eng::Scene& scene) {
  handOver(*scene.services().store);
  scene.create("Sky").add<eng::Sky>();
  buildFloor(scene);

  // The controller is created first, so that the others find it when they start.
  eng::Object& host = scene.create(std::string(game::GameController::kObjectName));
  auto& match = host.add<game::GameController>();
  match.settings._321Mode = true;
  match.settings.isThisGameContainsTimeEnd = true;
  match.timer.gameTime = kMatchSteps;

  std::array<game::RokavController*, 4> players{};
  for (const Start& s : kStarts) {
    const game::Slot slot = s.slot;
    game::RokavController& p = game::buildRokavPlayer(
        scene, slot, s.at, [slot](game::RokavController& c) { kit::dressRokav(c, slot); });
    players[game::index(slot)] = &p;
    // The match hides a player's fail marker when its stun ends.
    p.stun.calls.resetFailIndicatorPlayer =
        [m = host.getRef<game::GameController>()](const std::string& colour) {
          if (game::GameController* g = m.get()) g->resetFailIndicatorPlayer(colour);
        };
    match.players[game::index(slot)] = p.object().getRef<game::RokavController>();
  }
  for (game::RokavController* p : players) {
    for (game::Slot slot : game::kSlots)
      p->players[game::index(slot)] = players[game::index(slot)]->object().getRef<game::RokavController>();
    if (p->thisPlayerColor == "Blue") continue;
    eng::Object& target = scene.create("Target_" + p->thisPlayerColor);
    target.setPosition(p->part(game::Root).position() * 1.6f);
    auto& hopper = target.add<TargetHopper>();
    hopper.runner = p->object().getRef<game::RokavController>();
    hopper.spread = kTargetSpread;
    p->thisPlayer_nextTarget = target.ref();
    p->thisPlayer_nextTargetChaser = scene.create("Chaser_" + p->thisPlayerColor).ref();
  }

  buildKillVolume(scene, match, players);
  buildCountdown(scene, match);
  buildFailMarkers(scene, match);
  eng::Object& sticks = scene.create("playerControlButtons");
  for (const Start& s : kStarts)
    kit::joystick(scene, &sticks, s.slot, {s.corner, s.offset, kit::keysWorthShowing(scene)});

  // The follower trails Blue from the start pose on; Blue's height still tilts it.
  const eng::Ref<eng::Object> blueRoot = players[0]->Rokav_Parts[game::Root];
  eng::Object& anchor = scene.create("bluePlayer_Pos_Ref");
  anchor.setPosition(blueRoot->position());
  anchor.add<CameraAnchor>().pelvis = blueRoot;
  eng::Object& camera = scene.create("Main Camera");
  camera.setPosition(anchor.position() + kCameraOffset);
  camera.setEuler({kCameraTilt, 180, 0});
  camera.add<eng::Camera>().fieldOfView = 45;
  auto& follower = camera.add<game::CameraController>();
  follower.RokavRoot = blueRoot;
  follower.followZRef = anchor.ref();
  follower.followVector = kCameraOffset;
  match.camController = camera.getRef<game::CameraController>();
  match.hud.MainCam = camera.ref();
  match.hud.canvas = scene.find("UI Root")->ref();
}

}  // namespace scenes
