#include "scenes/match/match_kit.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/ui/ui.h"
#include "games/carry/steal_controller.h"
#include "match/camera_controller.h"
#include "match/game_controller.h"
#include "ragdoll/player_out_of_bounds.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/customization/match_dressing.h"
#include "scenes/kit/brief_note.h"
#include "scenes/kit/character_look.h"
#include "scenes/kit/joystick_look.h"

namespace scenes::match {
namespace {

constexpr glm::vec2 kCorner{190, 170};    // a stick's centre from its corner
constexpr glm::vec2 kSaveNoteAt{0, 170};  // under the score badges, over the play

// The per-map object table that set-up hides from by the number of people: every map has all
// its entries, the unused ones empty.
constexpr std::size_t kMapTableSize = 24;
constexpr std::size_t kGreenPlayerEntry = 5, kYellowPlayerEntry = 7, kFirstControlEntry = 8;

struct StickPlace {
  eng::Anchor corner;
  glm::vec2 offset;
};
constexpr std::array<StickPlace, 4> kSticks{{
    {eng::Anchor::BottomLeft, {kCorner.x, kCorner.y}},
    {eng::Anchor::BottomRight, {-kCorner.x, kCorner.y}},
    {eng::Anchor::TopLeft, {kCorner.x, -kCorner.y}},
    {eng::Anchor::TopRight, {-kCorner.x, -kCorner.y}},
}};

/// What a following camera looks at: Blue's pelvis over the floor, held inside its edge and at
/// standing height, so that a fall off the edge leaves the view on the arena instead of the void.
class CameraAnchor : public eng::Cloneable<CameraAnchor> {
 public:
  eng::Ref<eng::Object> pelvis;
  glm::vec2 halfSize{16, 16};
  glm::vec3 centre{0};
  void update() override {
    const eng::Object* p = pelvis.get();
    if (!p) return;
    object().setPosition({std::clamp(p->position().x, centre.x - halfSize.x, centre.x + halfSize.x),
                          centre.y + game::kPelvisHeight,
                          std::clamp(p->position().z, centre.z - halfSize.y, centre.z + halfSize.y)});
  }
};

void buildPlayers(eng::Scene& scene, const MatchRecipe& recipe, MatchParts& parts) {
  game::GameController& match = *parts.match;
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    game::RokavController& p = game::buildRokavPlayer(
        scene, slot, recipe.starts[i], [slot, far = recipe.farCamera](game::RokavController& c) {
          kit::dressRokav(c, slot, far ? kit::Framing::Far : kit::Framing::Play);
        });
    p.canPunch2 = recipe.canPunch;
    p.bending.canBodyBend = recipe.canBodyBend;
    // The shadow sits under a standing pelvis, on the floor the player starts on.
    const float h = recipe.starts[i].y + game::kPelvisHeight;
    p.shadow.shadowProjectorFollowVector = {-h, recipe.starts[i].y + 0.03f, -h};
    // The match hides a player's fail marker when its stun ends.
    p.stun.calls.resetFailIndicatorPlayer =
        [m = match.object().getRef<game::GameController>()](const std::string& colour) {
          if (game::GameController* g = m.get()) g->resetFailIndicatorPlayer(colour);
        };
    parts.players[i] = &p;
    if (slot == game::Slot::Green) match.SumoObjects[kGreenPlayerEntry] = p.object().ref();
    if (slot == game::Slot::Yellow) match.SumoObjects[kYellowPlayerEntry] = p.object().ref();
    match.players[i] = p.object().getRef<game::RokavController>();
    match.steal.Steal_C[i] = p.stealController;
    if (game::StealController* steal = p.stealController.get())
      steal->GM = match.object().getRef<game::GameController>();
  }
  for (game::RokavController* p : parts.players) {
    for (game::Slot slot : game::kSlots)
      p->players[game::index(slot)] =
          parts.players[game::index(slot)]->object().getRef<game::RokavController>();
    // A bot without a target runs straight on; the map's routines move it from here.
    p->thisPlayer_nextTarget = scene.create("Target_" + p->thisPlayerColor).ref();
    p->thisPlayer_nextTarget->setPosition(recipe.camera.anchor);
    p->thisPlayer_nextTargetChaser = scene.create("Chaser_" + p->thisPlayerColor).ref();
  }
}

/// The kill volume and a reset point at each start.
void buildBounds(eng::Scene& scene, const MatchRecipe& recipe, MatchParts& parts) {
  for (game::Slot slot : game::kSlots)
    scene.create(fmt::format("ResetPoint{}", game::colourWord(slot)))
        .setPosition(recipe.starts[game::index(slot)]);
  eng::Object& volume = scene.create(std::string(game::PlayerOutOfBounds::kObjectName));
  volume.setStatic(true);
  volume.setPosition(recipe.boundsCentre);
  volume.add<eng::BoxCollider>(recipe.boundsSize).setTrigger(true);
  auto& bounds = volume.add<game::PlayerOutOfBounds>();
  bounds.instantDeadMode = recipe.instantDeadMode;
  bounds.workModeType = std::string(recipe.workModeType);
  for (game::RokavController* p : parts.players) {
    p->death._outOffBounds = volume.getRef<game::PlayerOutOfBounds>();
    p->death.GC = parts.match->object().getRef<game::GameController>();
  }
  parts.bounds = &bounds;
}

/// The sticks; they are also the per-colour controls of the map's table (entries 8 to 11).
void buildSticks(eng::Scene& scene, MatchParts& parts) {
  eng::Object& sticks = scene.create("playerControlButtons", parts.ui);
  for (game::Slot slot : game::kSlots) {
    const StickPlace& s = kSticks[game::index(slot)];
    game::VeskelJoystick& stick =
        kit::joystick(scene, &sticks, slot, {s.corner, s.offset, kit::keysWorthShowing(scene)});
    parts.match->SumoObjects[kFirstControlEntry + game::index(slot)] = stick.object().ref();
  }
}

/// The camera over `look`, with its follower, which keeps it `offset` from what it follows.
void addCamera(eng::Scene& scene, const CameraRig& rig, MatchParts& parts, eng::Object& look,
               eng::Ref<eng::Object> followed, glm::vec3 offset, glm::vec2 tiltLimits) {
  eng::Object& camera = scene.create("Main Camera");
  camera.setPosition(look.position() + offset);
  camera.setEuler({rig.tilt, rig.lookAlongPlusZ ? 0.0f : 180.0f, 0});
  auto& lens = camera.add<eng::Camera>();
  lens.fieldOfView = rig.fieldOfView;
  // A squarer window than the map's own sees more above and below, not less at the sides, where
  // the pens and goals stand clear of the sticks.
  lens.keepWidthBelowAspect = rig.framedAspect;
  auto& follower = camera.add<game::CameraController>();
  follower.RokavRoot = std::move(followed);
  follower.followZRef = look.ref();
  follower.followVector = offset;
  follower.defaultXAngle = rig.tilt;
  follower.minXAngle = tiltLimits.x;
  follower.maxXAngle = tiltLimits.y;
  parts.match->camController = camera.getRef<game::CameraController>();
  parts.match->hud.MainCam = camera.ref();
  parts.camera = &camera;
}

/// The camera stands on the +z side looking to -z (the older game types': the other way); the
/// follower keeps it there.
void buildCamera(eng::Scene& scene, const CameraRig& rig, MatchParts& parts) {
  const float back = rig.lookAlongPlusZ ? -1.0f : 1.0f;
  const glm::vec3 offset =
      rig.distance * glm::vec3(0, std::sin(glm::radians(rig.tilt)), back * std::cos(glm::radians(rig.tilt)));
  if (!parts.players[0]) {
    // No ragdolls: the camera looks at a fixed point of the arena.
    eng::Object& look = scene.create("cameraAnchor");
    look.setPosition(rig.anchor);
    addCamera(scene, rig, parts, look, look.ref(), offset, glm::vec2(rig.tilt));
    return;
  }
  const eng::Ref<eng::Object> blueRoot = parts.players[0]->Rokav_Parts[game::Root];
  // Blue moves its own position marker, so a fixed arena camera looks at an anchor of its own.
  eng::Object& blueRef = scene.create("bluePlayer_Pos_Ref");
  blueRef.setPosition(blueRoot->position());
  eng::Object& anchor = rig.followBlue ? blueRef : scene.create("CameraAnchor");
  anchor.setPosition(rig.anchor);
  if (rig.followBlue) {
    auto& follow = anchor.add<CameraAnchor>();
    follow.pelvis = blueRoot;
    follow.centre = rig.anchor;
    follow.halfSize = rig.floorHalfSize - glm::vec2(rig.followInset);
    anchor.setPosition(blueRoot->position());
  }
  for (game::Slot slot : {game::Slot::Red, game::Slot::Green, game::Slot::Yellow})
    scene.create(fmt::format("{}Player_Pos_Ref", game::lowerWord(slot)))
        .setPosition(parts.players[game::index(slot)]->part(game::Root).position());
  // Every player drags its own marker along, Blue too: a fixed camera needs a point of its own.
  eng::Object& look = rig.followBlue ? anchor : scene.create("cameraAnchor");
  if (!rig.followBlue) look.setPosition(rig.anchor);
  addCamera(scene, rig, parts, look, rig.followBlue ? blueRoot : look.ref(), offset, rig.tiltLimits);
}

}  // namespace

void ClusterButtons::start() {
  eng::Ui* ui = scene().services().ui;
  if (!ui) return;
  for (int i = 0; i < 4; ++i) ui->setControl(i, nullptr, buttons[std::size_t(i)].get());
}

void handOverIfMissing(eng::Store& store, std::string_view sceneName) {
  // No game handed over: the menu's stored count belongs to no choice, so one person plays.
  if (!game::gameBySceneName(store.get(game::keys::gameType))) {
    store.set(game::keys::gameType, std::string(sceneName));
    store.set(game::keys::playerCount, 1);
  }
  if (store.get(game::keys::playerCount) < 1) store.set(game::keys::playerCount, 1);
  namesIfMissing(store);
}

void namesIfMissing(eng::Store& store) {
  // The menu's first-run names, for a match started on a fresh store.
  constexpr std::array<const char*, 4> kPeople{"Player-1", "Player-2", "Player-3", "Player-4"};
  constexpr std::array<const char*, 4> kBots{"", "Alex", "Angel", "George"};
  for (game::Slot slot : game::kSlots) {
    const game::keys::SlotKeys& k = game::keys::of(slot);
    if (store.get(k.username()).empty()) store.set(k.username(), std::string(kPeople[game::index(slot)]));
    if (slot != game::Slot::Blue && store.get(k.botname()).empty())
      store.set(k.botname(), std::string(kBots[game::index(slot)]));
  }
}

MatchParts buildMatch(eng::Scene& scene, const MatchRecipe& recipe) {
  MatchParts parts;
  // The controller is created first, so that the others find it when they start.
  eng::Object& host = scene.create(std::string(game::GameController::kObjectName));
  auto& match = host.add<game::GameController>();
  match.settings._321Mode = true;
  match.settings.isThisGameContainsTimeEnd = true;
  match.timer.gameTime = recipe.matchSteps;
  parts.match = &match;
  match.SumoObjects.resize(kMapTableSize);

  if (recipe.ragdolls) {
    buildPlayers(scene, recipe, parts);
    buildBounds(scene, recipe, parts);
  }
  customization::addMatchDressing(scene, host, recipe.ragdolls);

  eng::Object& ui = scene.create("UI Root");
  parts.ui = &ui;
  match.hud.canvas = ui.ref();
  if (recipe.sticks) buildSticks(scene, parts);
  buildCamera(scene, recipe.camera, parts);
  buildCountdown(scene, parts);
  buildFailMarkers(scene, parts);
  buildScoreBadges(scene, parts);
  if (!recipe.scoreBadges) hideScoreBadges(parts);
  buildPausePanel(scene, parts);
  buildRewardCounters(scene, parts);
  buildEndPanel(scene, parts);
  kit::addSaveNote(scene, ui, kSaveNoteAt);
  return parts;
}

}  // namespace scenes::match
