// The course builder: lays the sections of a plan one after another toward -z, and with them the
// bots' path, the checkpoints and the finish; then the match round them.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/label.h"
#include "games/course/checkpoints.h"
#include "games/course/course_markers.h"
#include "games/course/course_zones.h"
#include "games/course/waypoints.h"
#include "games/soccer/mini_game_controller.h"
#include "match/camera_controller.h"
#include "match/game_controller.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/player_out_of_bounds.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/courses/course_parts.h"
#include "scenes/kit/props.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/match/match_kit.h"

namespace scenes::courses {
namespace {

using namespace eng::kit;
namespace pal = palette;

constexpr float kSlabDepth = 1.2f;
constexpr float kStripe = 3;       // length of one floor stripe
constexpr float kStartBack = 10;   // the start platform reaches this far behind the line
constexpr float kStartLength = 8;  // and this far ahead of it
constexpr float kStartWidth = 13;
constexpr float kNightNameLift = 0.4f;
constexpr float kStartLine = -2;       // where the players stand
constexpr float kStartSpacing = 3.2f;  // between neighbours on the line
constexpr float kNodeSpacing = 6;      // between the bots' nodes on open floor
constexpr float kPastThePost = 2.6f;   // the bots' way beside a spinner's post
constexpr float kHazardSpread = 2;     // across which the bots spread among hazards
constexpr float kLaneWidth = 4;        // the lanes round a gap
constexpr float kGapApproach = 6;      // full floor before the pit, to reach a lane on
constexpr float kTileGap = 0.12f;
constexpr float kFollowDistance = 4.5f;
constexpr float kBoundsTop = -3;  // a body this low has fallen
constexpr float kCameraLead = 7;  // the view looks this far ahead of Blue
constexpr std::string_view kFinishTrigger = "finishTrigger_1Player_GameOver";

using props::share;

/// The safe column of each row of a tile field, read in turn: it wanders, one column at a time.
constexpr std::array<int, 16> kTileLane{1, 1, 2, 2, 1, 0, 0, 1, 2, 1, 1, 0, 1, 2, 2, 1};

class CourseBuilder {
 public:
  CourseBuilder(eng::Scene& scene, const CoursePlan& plan) : scene_(scene), plan_(plan) {}

  void build() {
    pal::apply(plan_.setting.sky, scene_.create("Sky").add<eng::Sky>());
    nodesRoot_ = &scene_.create("Waypoints");
    path_ = &scene_.create("WaypointController").add<game::WaypointController>();
    checkpoints_ = &scene_.create("CheckpointController").add<game::CheckpointController>();

    slabAt({0, 0, kStartBack}, {0, 0, kStartLine - kStartLength}, kStartWidth, "StartPlatform");
    cursor_ = {0, 0, kStartLine - kStartLength};
    node({0, 0, kStartLine - 3}, 4);
    int n = 0;
    std::vector<glm::vec2> centre{{cursor_.x, cursor_.z}};
    for (const Section& s : plan_.sections) {
      addSection(s, n++);
      centre.emplace_back(cursor_.x, cursor_.z);
    }
    closeList();
    path_->waypoint = lists_;
    dressCourse(scene_, plan_.setting, -cursor_.z, centre, kit_);
    buildMatchAround();
    dressHorizon(scene_, plan_.setting);
  }

 private:
  struct Cursor {
    float x = 0, y = 0, z = 0;
  };

  eng::Object& slabAt(glm::vec3 from, glm::vec3 to, float width, const std::string& name = "Floor") {
    return slab(scene_, plan_.setting, from, to, width, name);
  }
  glm::vec3 here() const { return {cursor_.x, cursor_.y, cursor_.z}; }

  // --- The path --------------------------------------------------------------------------------

  /// A node over `feet` at pelvis height; `width` across for a line the bots spread over.
  eng::Ref<game::WaypointNode> makeNode(glm::vec3 feet, float width) {
    eng::Object& o = scene_.create("WaypointNode", nodesRoot_);
    o.setPosition(feet + glm::vec3(0, game::kPelvisHeight, 0));
    auto& node = o.add<game::WaypointNode>();
    node.straightRun = width <= 0;
    node.nodeSize.x = std::max(width, 0.0f);
    return o.getRef<game::WaypointNode>();
  }
  eng::Ref<game::WaypointNode> node(glm::vec3 feet, float width = 0) {
    eng::Ref<game::WaypointNode> n = makeNode(feet, width);
    straight_.nodeList.push_back(n);
    return n;
  }
  void closeList() {
    if (!straight_.nodeList.empty()) lists_.push_back(straight_);
    straight_ = {};
  }
  /// Nodes along the centre line from the cursor over `length`, spread over `spread` across.
  void nodesAlong(float length, float spread, float rise = 0) {
    const int n = std::max(1, static_cast<int>(std::round(length / kNodeSpacing)));
    for (int k = 1; k <= n; ++k) {
      const float f = static_cast<float>(k) / static_cast<float>(n);
      node(here() + glm::vec3(0, rise * f, -length * f), spread);
    }
  }

  // --- The sections ----------------------------------------------------------------------------

  void addSection(const Section& s, int n) {
    const glm::vec3 start = here();
    switch (s.piece) {
      case Piece::Floor:
        slabAt(start, start + glm::vec3(0, 0, -s.length), s.width);
        nodesAlong(s.length, s.width - 4);
        break;
      case Piece::Ramp:
        slabAt(start, start + glm::vec3(0, s.amount, -s.length), s.width, "Ramp");
        nodesAlong(s.length, s.width - 4, s.amount);
        cursor_.y += s.amount;
        break;
      case Piece::Bridge:
        // Over the drop: the bots keep to the plank's middle.
        slabAt(start + glm::vec3(0, 0, 0.5f), start + glm::vec3(0, 0, -s.length - 0.5f), s.width, "Bridge");
        node(start + glm::vec3(0, 0, -1.0f));
        node(start + glm::vec3(0, 0, -s.length / 2));
        node(start + glm::vec3(0, 0, -s.length + 0.5f));
        break;
      case Piece::Turn: {
        // One platform covering both ways; ahead of it the course goes on `amount` to the side.
        const float w = s.width;
        const glm::vec3 mid = start + glm::vec3(s.amount / 2, 0, 0);
        slabAt(mid, mid + glm::vec3(0, 0, -w), std::abs(s.amount) + w, "Turn");
        node(start + glm::vec3(0, 0, -1.5f));
        node(start + glm::vec3(s.amount, 0, -w + 1.5f));
        cursor_.x += s.amount;
        break;
      }
      case Piece::Gap:
        addGap(s, start);
        break;
      case Piece::Tiles:
        addTiles(s, start, n);
        break;
      case Piece::Checkpoint:
        addCheckpoint(s, start);
        break;
      case Piece::Finish:
        addFinish(s, start);
        break;
      default:
        addHazard(s, start);
        break;
    }
    cursor_.z -= s.piece == Piece::Turn ? s.width : s.length;
  }

  void addGap(const Section& s, glm::vec3 start) {
    // An approach of full width, then two lanes along the sides of a pit; the bots take one lane or
    // the other, and reach it before the pit begins.
    slabAt(start, start + glm::vec3(0, 0, -kGapApproach), s.width, "GapApproach");
    const glm::vec3 pit = start + glm::vec3(0, 0, -kGapApproach);
    const float pitLength = s.length - kGapApproach;
    closeList();
    game::WaypointNodeList fork;
    fork.HaveFork = true;
    fork.forkCount = 2;
    const float lane = s.width / 2 - kLaneWidth / 2;
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? lane : -lane;
      slabAt(pit + glm::vec3(x, 0, 0), pit + glm::vec3(x, 0, -pitLength), kLaneWidth,
             side == 0 ? "LaneLeft" : "LaneRight");
      for (glm::vec3 at : {start + glm::vec3(x, 0, -1.5f), pit + glm::vec3(x, 0, 0.5f),
                           pit + glm::vec3(x, 0, -pitLength / 2), pit + glm::vec3(x, 0, -pitLength - 1)})
        fork.forks[side].push_back(makeNode(at, 0));
    }
    lists_.push_back(fork);
  }

  void addTiles(const Section& s, glm::vec3 start, int n) {
    const int rows = static_cast<int>(std::round(s.length / 3));
    const float rowLength = s.length / static_cast<float>(rows);
    const float column = s.width / 3;
    auto laneAt = [&](int row) { return kTileLane[(row + n) % kTileLane.size()]; };
    auto xOf = [&](int col) { return (1 - col) * column; };  // column 0 on the left (+x)
    for (int r = 0; r < rows; ++r) {
      const int lane = laneAt(r), before = r > 0 ? laneAt(r - 1) : lane;
      const float z = start.z - rowLength * (static_cast<float>(r) + 0.5f);
      // One loose tile a row: the one farthest from the way through it.
      const float way = (static_cast<float>(lane) + static_cast<float>(before)) / 2;
      const int loose = way < 1 ? 2 : way > 1 ? 0 : (r % 2 ? 0 : 2);
      for (int col = 0; col < 3; ++col) {
        const bool safe = col != loose;
        eng::Object& tile = slabAt({start.x + xOf(col), start.y, z + rowLength / 2 - kTileGap / 2},
                                   {start.x + xOf(col), start.y, z - rowLength / 2 + kTileGap / 2},
                                   column - kTileGap, safe ? "TileSafe" : "TileLoose");
        tile.setStatic(false);
        auto& zone = tile.add<game::fallZoneScript>();
        zone.isFallZoneSafe = safe;
        zone.goldenMat.colour = pal::kGold;
        zone.goldenMat.glow = 0.15f;
      }
      node({start.x + xOf(before), start.y, z + rowLength / 2 - 0.8f});
      node({start.x + xOf(lane), start.y, z - rowLength / 2 + 0.8f});
    }
  }

  void addCheckpoint(const Section& s, glm::vec3 start) {
    slabAt(start, start + glm::vec3(0, 0, -s.length), s.width, "CheckpointFloor");
    const glm::vec3 gate = start + glm::vec3(0, 0, -s.length / 2);
    eng::Object& root = scene_.create(fmt::format("Checkpoint_{}", checkpoints_->checkpointList.size() + 1));
    root.setPosition(gate);
    root.setStatic(true);
    props::place(scene_, "CheckpointGate", gateMesh(s.width, pal::kPanelRim, pal::lighter(pal::kPanelRim)),
                 {}, &root);
    eng::Object& volume = scene_.create("CheckpointTrigger", &root);
    volume.setLocalPosition({0, 3, 0});
    volume.add<eng::BoxCollider>(glm::vec3(s.width + 4, 8, 1.5f)).setTrigger(true);
    volume.add<game::checkPoint_Script>();
    auto& checkpoint = volume.add<game::CheckPoint>();
    eng::Object& spawn = scene_.create("SpawnPoint", &root);
    spawn.setLocalPosition({0, 0, -1});
    spawn.add<game::SpawnPoint>();
    checkpoint.spawnPoint = spawn.ref();
    checkpoint.spawnNode = node(gate + glm::vec3(0, 0, -1.2f), 2);
    eng::Object& sparkle = scene_.create("CheckpointParticles", &root);
    sparkle.setLocalPosition({0, 5.5f, 0});
    auto& burst = sparkle.add<eng::ParticleEmitter>();
    burst.startColour = pal::kGold;
    burst.endColour = glm::vec4(glm::vec3(pal::kFlowerPink), 0);
    burst.startSize = 0.45f;
    burst.speed = {4, 9};
    burst.lifetime = {0.8f, 1.6f};
    burst.spread = 70;
    burst.gravity = 0.4f;
    burst.burst = 60;
    burst.duration = 0;
    sparkle.setActive(false);
    checkpoint.particles = sparkle.ref();
    checkpoints_->checkpointList.push_back(volume.getRef<game::CheckPoint>());
  }

  void addFinish(const Section& s, glm::vec3 start) {
    eng::Object& pad = slabAt(start, start + glm::vec3(0, 0, -s.length), s.width + 2, "FinishPlatform");
    pad.add<game::finishZone>();
    const glm::vec3 line = start + glm::vec3(0, 0, -3);
    props::place(scene_, "FinishArch", finishArchMesh(s.width + 2), {.at = line});
    eng::Object& trigger = scene_.create(std::string(kFinishTrigger));
    trigger.setStatic(true);
    trigger.setPosition(line + glm::vec3(0, 3, -0.5f));
    trigger.add<eng::BoxCollider>(glm::vec3(s.width + 6, 8, 1)).setTrigger(true);
    // The path ends beyond the line, so that a bot runs through it.
    node(line + glm::vec3(0, 0, 1.5f), 2);
    node(start + glm::vec3(0, 0, -s.length + 2));
  }

  void addHazard(const Section& s, glm::vec3 start) {
    if (!hazardIsItsOwnFloor(s.piece)) {
      slabAt(start, start + glm::vec3(0, 0, -s.length), s.width);
    } else if (const float margin = deckMargin(s); margin > 0.05f) {
      // The floor reaches out to the first deck and back from the last, so that no gap is left.
      const float w = std::min(s.width, 5.0f);
      slabAt(start, start + glm::vec3(0, 0, -margin - 0.1f), w, "DeckStep");
      slabAt(start + glm::vec3(0, 0, -s.length + margin + 0.1f), start + glm::vec3(0, 0, -s.length), w,
             "DeckStep");
    }
    if (s.piece == Piece::Spinner) {
      // Clear of the arm's post in the middle.
      cursor_.x += kPastThePost;
      nodesAlong(s.length, 0);
      cursor_.x -= kPastThePost;
    } else {
      nodesAlong(s.length, hazardIsItsOwnFloor(s.piece) ? 0 : kHazardSpread);
    }
    placeHazards(scene_, s, {start, s.length, s.width});
  }

  // --- Looks of the gates ----------------------------------------------------------------------

  eng::MeshPtr gateMesh(float width, glm::vec4 post, glm::vec4 band) {
    MeshBuilder b;
    const float x = width / 2 + 0.7f;
    for (float side : {-1.0f, 1.0f}) {
      b.add(cylinder(0.38f, 5.4f, post, 12, 0.1f), {side * x, 2.7f, 0});
      b.add(sphere(0.55f, pal::kGold, 10), {side * x, 5.6f, 0});
    }
    b.add(roundedBox({2 * x, 0.7f, 0.5f}, 0.2f, band), {0, 5.2f, 0});
    for (int k = 0; k < 7; ++k)
      b.add(cone(0.32f, 0.7f, k % 2 ? pal::kFlagRed : pal::kGold, 8), {-x + 2 * x * (k + 0.5f) / 7, 4.9f, 0},
            {180, 0, 0});
    return share(b.build());
  }

  eng::MeshPtr finishArchMesh(float width) {
    MeshBuilder b;
    const float x = width / 2 + 0.8f;
    for (float side : {-1.0f, 1.0f}) {
      b.add(roundedBox({1.1f, 6.5f, 1.1f}, 0.25f, pal::kGoalWhite), {side * x, 3.25f, 0});
      b.add(sphere(0.7f, pal::kGold, 10), {side * x, 6.9f, 0});
    }
    // A chequered banner across the top.
    constexpr int kSquares = 14;
    const float square = 2 * x / kSquares;
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < kSquares; ++k)
        b.add(roundedBox({square, 0.6f, 0.4f}, 0.02f, (k + row) % 2 ? pal::kOutline : pal::kGoalWhite, 1),
              {-x + square * (k + 0.5f), 5.9f + 0.6f * row, 0});
    return share(b.build());
  }

  // --- The match round the course --------------------------------------------------------------

  void buildMatchAround() {
    match::MatchRecipe recipe;
    recipe.matchSteps = plan_.matchSteps;
    // Blue and Green to the left of the middle on screen, Red and Yellow to the right.
    const float s = kStartSpacing / 2;
    recipe.starts = {
        glm::vec3{s, 0, kStartLine}, {-s, 0, kStartLine}, {3 * s, 0, kStartLine}, {-3 * s, 0, kStartLine}};
    const float length = -cursor_.z + kStartBack;
    recipe.boundsCentre = {0, kBoundsTop - 6, cursor_.z / 2};
    recipe.boundsSize = {400, 12, length + 200};
    recipe.camera.anchor = {0, 0, kStartLine};
    recipe.camera.tilt = 38;
    recipe.camera.tiltLimits = {30, 40};
    recipe.camera.distance = 24;
    recipe.camera.fieldOfView = 46;
    recipe.scoreBadges = false;  // the first through the arch wins; nobody scores
    const match::MatchParts parts = match::buildMatch(scene_, recipe);

    // The hint, under the timer; the match lets it shine and then sends it off the top.
    eng::Label& hint = kit::label(scene_, parts.ui, "infoGameTrick", "", {0, 215}, 40, {900, 64});
    hint.setKey("courses.hint");
    hint.colour = pal::kGold;
    parts.match->settings.gameTrickOpen = true;
    // Under a night sky the names are lighter, or Blue's sinks into the dark.
    if (plan_.setting.dressing == Dressing::Night) parts.match->hudLook.nameLift = kNightNameLift;

    wireFollowers(parts);
    wireRespawns(parts);
    wireFinish(parts);
    wireCamera(parts, recipe.camera);
  }

  void wireFollowers(const match::MatchParts& parts) {
    std::array<eng::Ref<game::WaypointFollower>*, 3> slots{&path_->redFollower, &path_->greenFollower,
                                                           &path_->yellowFollower};
    for (int i = 1; i < 4; ++i) {
      game::RokavController& bot = *parts.players[i];
      eng::Object& carrot = scene_.create(fmt::format("WaypointFollower_{}", bot.thisPlayerColor));
      carrot.setPosition(bot.part(game::Root).position());
      auto& follower = carrot.add<game::WaypointFollower>();
      follower._waypointController = path_->object().getRef<game::WaypointController>();
      follower.followerObject = bot.Rokav_Parts[game::Root];
      follower.speed = plan_.botSpeed;
      follower.followDistance = kFollowDistance;
      *slots[i - 1] = carrot.getRef<game::WaypointFollower>();
      bot.thisPlayer_nextTarget = carrot.ref();
    }
  }

  void wireRespawns(const match::MatchParts& parts) {
    for (game::Slot slot : game::kSlots) {
      eng::Object* point = scene_.find(fmt::format("ResetPoint{}", game::colourWord(slot)));
      if (!point) continue;
      if (slot != game::Slot::Blue) point->add<game::ResetPoint>();
      checkpoints_->spawnPoints[game::index(slot)] = point->ref();
      checkpoints_->playerLayers[game::index(slot)] = game::layers::player(slot);
    }
    auto& mini =
        scene_.create(std::string(game::MiniGameController::kObjectName)).add<game::MiniGameController>();
    mini._waypointController = path_->object().ref();
    mini._checkpointController = checkpoints_->object().ref();

    game::PlayerOutOfBounds& bounds = *parts.bounds;
    bounds.instantCameraUpdate = true;
    bounds.onBotRespawned = [mini = mini.object().getRef<game::MiniGameController>(),
                             volume = bounds.object().getRef<game::PlayerOutOfBounds>()](game::Slot slot) {
      game::MiniGameController* m = mini.get();
      game::PlayerOutOfBounds* b = volume.get();
      eng::Object* pathObject = m ? m->_waypointController.get() : nullptr;
      auto* path = pathObject ? pathObject->get<game::WaypointController>() : nullptr;
      if (path && b)
        game::restartFollowerAtLastCheckpoint(*path, slot, b->resetPoint[game::index(slot)].get());
    };
  }

  void wireFinish(const match::MatchParts& parts) {
    const eng::Ref<game::GameController> match = parts.match->object().getRef<game::GameController>();
    for (game::RokavController* p : parts.players)
      for (game::ImpactContact* sensor : p->object().getAllInChildren<game::ImpactContact>(true)) {
        sensor->calls.matchOver = [match] {
          const game::GameController* m = match.get();
          return !m || m->flags.gameController_GameOver;
        };
        sensor->calls.endMatch = [match](const std::string& colour) {
          if (game::GameController* m = match.get()) m->_GameController_GameEndFunction(colour);
        };
      }
  }

  /// The camera follows Blue's marker and looks a little ahead, at what comes next.
  void wireCamera(const match::MatchParts& parts, const match::CameraRig& rig) {
    auto* follower = parts.camera->get<game::CameraController>();
    eng::Object* blueRef = scene_.find("bluePlayer_Pos_Ref");
    if (!follower || !blueRef) return;
    const glm::vec3 offset =
        rig.distance * glm::vec3(0, std::sin(glm::radians(rig.tilt)), std::cos(glm::radians(rig.tilt)));
    follower->followZRef = blueRef->ref();
    follower->RokavRoot = parts.players[0]->Rokav_Parts[game::Root];
    follower->followVector = offset + glm::vec3(0, 0, -kCameraLead);
    parts.camera->setPosition(blueRef->position() + follower->followVector);
  }

  eng::Scene& scene_;
  const CoursePlan& plan_;
  props::PropKit kit_;
  Cursor cursor_;
  eng::Object* nodesRoot_ = nullptr;
  game::WaypointController* path_ = nullptr;
  game::CheckpointController* checkpoints_ = nullptr;
  std::vector<game::WaypointNodeList> lists_;
  game::WaypointNodeList straight_;
};

}  // namespace

eng::Object& slab(eng::Scene& scene, const Setting& setting, glm::vec3 from, glm::vec3 to, float width,
                  const std::string& name) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  MeshBuilder b;
  const int stripes = std::max(1, static_cast<int>(std::round(length / kStripe)));
  const float stripe = length / static_cast<float>(stripes);
  // The stripes before the slab under them, so that the slab's top under them is not shaded.
  for (int k = 0; k < stripes; ++k)
    b.add(roundedBox({width - 0.3f, 0.1f, stripe}, 0.04f, k % 2 ? setting.floorAlt : setting.floor, 1),
          {0, -0.05f, length / 2 - stripe * (static_cast<float>(k) + 0.5f)});
  b.add(roundedBox({width, kSlabDepth, length}, 0.25f, setting.edge), {0, -kSlabDepth / 2 - 0.04f, 0});
  eng::Object& o = scene.create(name);
  o.setPosition((from + to) / 2.0f);
  // Along -z, pitched up or down by the rise.
  const float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
  const float yaw = std::atan2(-d.x, -d.z);
  o.setRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0)));
  o.setStatic(true);
  o.setLayer(game::layers::kGround);
  o.add<eng::BoxCollider>(glm::vec3(width, kSlabDepth, length)).setCentre({0, -kSlabDepth / 2, 0});
  if (auto* box = o.get<eng::BoxCollider>()) box->setFriction(1);
  o.add<eng::MeshRenderer>(share(b.build(), 0.1f));
  return o;
}

void buildCourse(eng::Scene& scene, const CoursePlan& plan) {
  match::handOverIfMissing(*scene.services().store, plan.sceneName);
  CourseBuilder(scene, plan).build();
}

}  // namespace scenes::courses
