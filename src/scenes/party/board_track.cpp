#include "scenes/party/board_track.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/course/waypoints.h"
#include "party/board_paths.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/props.h"
#include "scenes/match/match_kit.h"
#include "scenes/party/board_looks.h"

namespace scenes::party {
namespace {

using game::TileType;
using T = TileType;

// The bots' followers advance when their z reaches a node's, so no stretch of the loop runs along
// x: a diamond, with its corners at the near end (the start), left, far and right.
constexpr glm::vec3 kNear{0, 0, 4}, kLeft{-15, 0, -14}, kFar{0, 0, -32}, kRight{15, 0, -14};
constexpr glm::vec3 kCentre{0, 0, -14};

constexpr float kHalf = 1.7f;           // half a lane's width, between its walls
constexpr float kWallThickness = 0.3f;  // the walls' colliders; the fence drawn is lower
constexpr float kWallHeight = 2.6f;     // more than a ragdoll can climb
constexpr float kEventDepth = 1.9f;     // along the lane; the gap to the next is more than a body
constexpr float kBodyRadius = 0.7f;     // how far the own volume reaches past the lock
constexpr float kSlabDepth = 2.3f;

// Where the tiles lie along each side, from the side's first corner. Every side is 23.4 long.
// The fork splits the left side into two lanes between kSplit and kMerge.
// Past the left corner the lane runs straight on, then its walls flare out from kFlare to kWide and
// in again from kMerge to kNarrow, so that a walker comes into either lane head on, past the wall
// between them, and out again without snagging on a step.
constexpr float kFlare = 5.0f, kWide = 6.8f, kSplit = 7.0f, kMerge = 17.3f, kNarrow = 18.8f;
constexpr float kReverseLockBeforeNear = 1.3f;
// How far back along both walls the left corner's inner post is cut off. A bot bound for the fork's
// inner lane heads for it across the corner, and a sharp post there caught its arms.
constexpr float kLeftCut = 2.0f;
constexpr float kPostRadius = 0.22f;  // the round post on every bend of a wall
constexpr float kPocketHalf = 2.8f;   // the walls' distance from the near corner

// The kinds of tile in walking order. A typical party finds a winner in six to ten rounds with
// these: the mini games pay most of the keys, and two trophies lie on every route, one on each
// lane of the fork and one on the way home.
const std::vector<TileType> kFirstPath{T::standart, T::key, T::doubleRoll, T::standart,
                                       T::standart, T::key, T::standart,   T::standart};
const std::vector<TileType> kForkOne{T::key, T::kill, T::trophy, T::standart};
const std::vector<TileType> kForkTwo{T::standart, T::key, T::trophy, T::key};
const std::vector<TileType> kThirdPath{T::standart,   T::key, T::standart, T::key,     T::standart,
                                       T::doubleRoll, T::key, T::standart, T::standart};
const std::vector<TileType> kLastPath{T::standart, T::key, T::kill,    T::standart,
                                      T::trophy,   T::key, T::standart};

struct Side {
  glm::vec3 a, b;
  glm::vec3 dir() const { return glm::normalize(b - a); }
  float length() const { return glm::length(b - a); }
  /// Across the side, pointing out of the diamond.
  glm::vec3 outward() const {
    const glm::vec3 d = dir();
    const glm::vec3 n{-d.z, 0, d.x};
    return glm::dot(n, (a + b) * 0.5f - kCentre) > 0 ? n : -n;
  }
  glm::vec3 at(float s, float across = 0) const { return a + dir() * s + outward() * across; }
};

const Side kFirstSide{kNear, kLeft}, kForkSide{kLeft, kFar}, kThirdSide{kFar, kRight},
    kLastSide{kRight, kNear};

float yawOf(glm::vec3 forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

/// `n` distances from `first` to `last`, evenly.
std::vector<float> spread(float first, float last, int n) {
  std::vector<float> out;
  for (int k = 0; k < n; ++k)
    out.push_back(n == 1 ? first : first + (last - first) * float(k) / float(n - 1));
  return out;
}

struct TilePlan {
  glm::vec3 at;
  glm::vec3 forward;
  float width = 2 * kHalf;  // across
  float centreAcross = 0;   // the volumes' centre across, from `at`
  float reachWidth = 0;     // the own volume's width across, when wider than the tile
  TileType type = T::standart;
  glm::vec3 outward{0, 0, 1};  // across, out of the diamond
  bool inner = false;          // in the fork's inner lane
};

class Builder {
 public:
  explicit Builder(eng::Scene& scene) : scene_(scene) {}

  eng::Ref<game::MapTile> tile(const TilePlan& plan, int listID, int forkID, int tileID) {
    eng::Object& o = scene_.create(tileName(listID, forkID, tileID));
    o.setPosition(plan.at);
    o.setEuler({0, yawOf(plan.forward), 0});
    const glm::vec3 centre{plan.centreAcross, 0, 0};
    auto& reach = o.add<eng::BoxCollider>(
        glm::vec3(std::max(plan.width, plan.reachWidth), 3, kEventDepth + 2 * kBodyRadius));
    reach.setTrigger(true);
    reach.setCentre(centre + glm::vec3(0, 1.5f, 0));
    auto& t = o.add<game::MapTile>();
    t.type = plan.type;

    eng::Object& lock = scene_.create("Lock", &o);
    auto& wall = lock.add<eng::BoxCollider>(glm::vec3(plan.width, kWallHeight, kEventDepth));
    wall.setCentre(centre + glm::vec3(0, kWallHeight / 2, 0));
    wall.setEnabled(false);
    t.lockingCollider = lock.getRef<eng::BoxCollider>();

    eng::Object& event = scene_.create("Event", &o);
    auto& volume = event.add<eng::BoxCollider>(glm::vec3(plan.width, 2, kEventDepth));
    volume.setTrigger(true);
    volume.setCentre(centre + glm::vec3(0, 1, 0));
    t.TriggerScript = event.add<game::MapTileEventTrigger>().object().getRef<game::MapTileEventTrigger>();

    props::place(scene_, "TileLook", looks::tile(plan.type, {plan.width - 0.3f, kSlabDepth}),
                 {.at = {plan.centreAcross, 0, 0}}, &o);
    if (plan.type == T::trophy) trophies_.push_back(plan);
    return o.getRef<game::MapTile>();
  }

  game::Pathway& path(std::vector<eng::Ref<game::MapTile>> tiles) {
    auto& p = scene_.create("Pathway").add<game::Pathway>();
    p.tileList = std::move(tiles);
    return p;
  }

  /// A wall from a to b, with a fence drawn along it.
  void wall(glm::vec3 a, glm::vec3 b) {
    const float length = glm::length(b - a);
    if (length < 0.05f) return;
    eng::Object& o =
        props::place(scene_, "Fence", looks::fence(length), {.at = (a + b) * 0.5f, .yaw = yawOf(b - a)});
    // A little longer than the stretch, so that the corners close; slippery, so that a body pushed
    // against a corner slides round it instead of sticking there.
    auto& box = o.add<eng::BoxCollider>(glm::vec3(kWallThickness, kWallHeight, length + kWallThickness));
    box.setCentre({0, kWallHeight / 2, 0});
    box.setFriction(0);
  }

  /// A round post where two walls meet, as high as they are.
  void post(glm::vec3 at) {
    eng::Object& o = scene_.create("Post");
    o.setPosition(at);
    auto& c = o.add<eng::CylinderCollider>(kPostRadius, kWallHeight);
    c.setCentre({0, kWallHeight / 2, 0});
    c.setFriction(0);
  }

  void walkway(glm::vec3 a, glm::vec3 b, float width) { walkway(a, b, width, width * 0.6f); }
  /// The floor from a to b, `width` across and `beyond` longer than the stretch.
  void walkway(glm::vec3 a, glm::vec3 b, float width, float beyond) {
    props::place(scene_, "Walkway", looks::walkway(width, glm::length(b - a) + beyond),
                 {.at = (a + b) * 0.5f + glm::vec3(0, 0.005f, 0), .yaw = yawOf(b - a)});
  }

  const std::vector<TilePlan>& trophies() const { return trophies_; }
  eng::Scene& scene() { return scene_; }

 private:
  eng::Scene& scene_;
  std::vector<TilePlan> trophies_;
};

/// A tile on a corner of the diamond, facing along the corner's bisector and spanning the corner
/// from its outer point to its inner one (or to the cut across it, `innerCut` back along the
/// walls): a bot's carrot goes round the corner instead of cutting it, and nobody slips past the
/// tile beside it.
TilePlan cornerTile(glm::vec3 at, glm::vec3 walking, float halfAngle, TileType type, float innerCut = 0) {
  const float reach = kHalf / std::sin(halfAngle);
  const float deeper = innerCut * std::cos(halfAngle);  // how much farther in the cut lies
  // Its own volume reaches into the walls on both sides, so that nobody leaves it sideways (which
  // would close the tile in front of them) where the corner is cut.
  const float overhang = (kEventDepth / 2 + kBodyRadius) / std::tan(halfAngle) + 1;
  // Across is the tile's own x, which points out of the corner.
  return {.at = at,
          .forward = glm::normalize(walking),
          .width = 2 * reach + deeper,
          .centreAcross = -deeper / 2,
          .reachWidth = 2 * (reach + overhang) + deeper,
          .type = type};
}

std::vector<eng::Ref<game::MapTile>> lay(Builder& b, const std::vector<TilePlan>& plans, int listID,
                                         int forkID) {
  std::vector<eng::Ref<game::MapTile>> out;
  for (std::size_t k = 0; k < plans.size(); ++k) out.push_back(b.tile(plans[k], listID, forkID, int(k)));
  return out;
}

std::vector<TilePlan> onSide(const Side& side, const std::vector<float>& at,
                             const std::vector<TileType>& types, std::size_t from = 0, float across = 0,
                             float width = 2 * kHalf) {
  std::vector<TilePlan> out;
  for (std::size_t k = 0; k < at.size(); ++k)
    out.push_back({.at = side.at(at[k], across),
                   .forward = side.dir(),
                   .width = width,
                   .type = types[from + k],
                   .outward = side.outward(),
                   .inner = across < 0});
  return out;
}

/// Where two lines meet (in the ground plane); none for parallel ones.
std::optional<glm::vec3> meet(glm::vec3 p, glm::vec3 d, glm::vec3 q, glm::vec3 e) {
  const float cross = d.x * e.z - d.z * e.x;
  if (std::abs(cross) < 1e-4f) return std::nullopt;
  const glm::vec3 w = q - p;
  const float t = (w.x * e.z - w.z * e.x) / cross;
  return p + d * t;
}

/// The walls on both sides of the closed centre line `points`, `half[i]` from it at point i, so
/// that a lane widens or narrows gradually between two points on a straight stretch. On the inside
/// of the loop the bend at point i is cut off `cut[i]` back along both walls. Every bend has a
/// round post, so that nothing pushed against it catches on the ends of two boards.
void wallsAround(Builder& b, const std::vector<glm::vec3>& points, const std::vector<float>& half,
                 const std::vector<float>& cut) {
  const std::size_t n = points.size();
  for (float sign : {1.0f, -1.0f}) {
    std::vector<glm::vec3> outline;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t before = (i + n - 1) % n, after = (i + 1) % n;
      const Side in{points[before], points[i]}, out{points[i], points[after]};
      // The mitre of the point's own width; the walls between two points run straight, slanting
      // where the width changes.
      const glm::vec3 a1 = points[i] + in.outward() * sign * half[i];
      const glm::vec3 b0 = points[i] + out.outward() * sign * half[i];
      const auto corner = meet(a1, in.dir(), b0, out.dir());
      if (corner && sign < 0 && cut[i] > 0) {
        outline.push_back(*corner - in.dir() * cut[i]);
        outline.push_back(*corner + out.dir() * cut[i]);
      } else {
        outline.push_back(corner ? *corner : a1);
      }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
      b.wall(outline[i], outline[(i + 1) % outline.size()]);
      b.post(outline[i]);
    }
  }
}

}  // namespace

std::string tileName(int listID, int forkID, int tileID) {
  return fmt::format("MapTile_{}_{}_{}", listID, forkID, tileID);
}

Track buildTrack(eng::Scene& scene) {
  Builder b(scene);
  Track track;
  track.centre = kCentre;

  // Path 0 leaves the start pocket for the left corner.
  const float sideCorner = std::atan2(18.0f, 15.0f);  // half the angle inside the left and right corners
  auto firstPlans = onSide(kFirstSide, spread(4.0f, kFirstSide.length() - 3.2f, 7), kFirstPath);
  firstPlans.push_back(cornerTile(kLeft, {0, 0, -1}, sideCorner, kFirstPath[7], kLeftCut));
  const auto first = lay(b, firstPlans, 0, 0);
  // Path 1: two lanes side by side, walled apart, up the left side.
  const auto forkAt = spread(8.0f, 16.3f, 4);
  const auto forkOne = lay(b, onSide(kForkSide, forkAt, kForkOne, 0, kHalf), 1, 1);
  const auto forkTwo = lay(b, onSide(kForkSide, forkAt, kForkTwo, 0, -kHalf), 1, 2);
  // Path 2: one tile after the lanes join, one on the far corner, then down the right side.
  std::vector<TilePlan> third = onSide(kForkSide, {19.6f}, kThirdPath);
  // The corner tile faces along x and spans the corner from its outer point to near its inner one.
  third.push_back(cornerTile(kFar, {1, 0, 0}, std::atan2(15.0f, 18.0f), kThirdPath[1]));
  const auto rest = onSide(kThirdSide, spread(3.8f, kThirdSide.length() - 3.2f, 7), kThirdPath, 2);
  third.insert(third.end(), rest.begin(), rest.end());
  const auto thirdTiles = lay(b, third, 2, 0);
  // Path 3, the last, back down to the start pocket.
  const auto last = lay(b, onSide(kLastSide, spread(3.2f, kLastSide.length() - 2.8f, 7), kLastPath), 3, 0);

  auto& controller = scene.create("PathwayController").add<game::PathwayController>();
  track.paths = &controller;
  auto& fork = scene.create("Pathway").add<game::Pathway>();
  fork.HaveFork = true;
  fork.forkOne = forkOne;
  fork.forkTwo = forkTwo;
  controller.pathList = {
      b.path(first).object().getRef<game::Pathway>(), fork.object().getRef<game::Pathway>(),
      b.path(thirdTiles).object().getRef<game::Pathway>(), b.path(last).object().getRef<game::Pathway>()};
  // Entering one lane closes the other's mouth behind the player; unlocking opens it again.
  forkOne.front()->isFirst = true;
  forkOne.front()->lastCollider = forkTwo.front()->lockingCollider->object().ref();
  forkTwo.front()->isFirst = true;
  forkTwo.front()->lastCollider = forkOne.front()->lockingCollider->object().ref();

  // The walls, and the wall between the lanes.
  const glm::vec3 split = kForkSide.at(kSplit), merge = kForkSide.at(kMerge);
  // Round the start pocket the walls stand wider, so that nobody walking on from the loop's end
  // into its start is caught on the inner corner.
  const glm::vec3 pocketIn = kLastSide.at(kLastSide.length() - 1.7f), pocketOut = kFirstSide.at(2.9f);
  wallsAround(b,
              {pocketOut, kLeft, kForkSide.at(kFlare), kForkSide.at(kWide), merge, kForkSide.at(kNarrow),
               kFar, kRight, pocketIn, kNear},
              {kHalf, kHalf, kHalf, 2 * kHalf, 2 * kHalf, kHalf, kHalf, kHalf, kHalf, kPocketHalf},
              {0, kLeftCut, 0, 0, 0, 0, 0, 0, 0, 0});
  b.wall(split, merge);
  b.post(split);
  b.post(merge);
  for (const Side& side : {kFirstSide, kThirdSide, kLastSide}) b.walkway(side.a, side.b, 2 * kHalf);
  b.walkway(kLeft, kForkSide.at(kFlare), 2 * kHalf);
  b.walkway(kForkSide.at(kNarrow), kFar, 2 * kHalf);
  // Under the fork, in steps as wide as the lanes where they widen, so that no floor shows
  // beyond the fences.
  constexpr int kSteps = 4;
  for (int k = 1; k <= kSteps; ++k) {
    const float f = float(k) / kSteps;
    b.walkway(kForkSide.at(kFlare + (kWide - kFlare) * f), kForkSide.at(kNarrow - (kNarrow - kMerge) * f),
              2 * kHalf * (1 + f), 0);
  }
  // The floor in the cut across the left corner's inside.
  const float leftInner = kHalf / std::sin(sideCorner) + kLeftCut * std::cos(sideCorner);
  b.walkway(kLeft, kLeft + glm::vec3(leftInner, 0, 0), 2 * kLeftCut * std::sin(sideCorner), 0);

  // The barrier between the loop's end and the start pocket: open while a player passes it.
  eng::Object& reverse = scene.create("ReverseLock");
  reverse.setPosition(kLastSide.at(kLastSide.length() - kReverseLockBeforeNear));
  reverse.setEuler({0, yawOf(kLastSide.dir()), 0});
  reverse.add<eng::BoxCollider>(glm::vec3(2 * kPocketHalf, kWallHeight, kWallThickness))
      .setCentre({0, kWallHeight / 2, 0});
  controller.reverseLock = reverse.ref();

  // The start pocket, round the near corner: in a square, clear of the first tile and the barrier,
  // on a chequered pad.
  track.starts = {kNear + glm::vec3{-0.5f, 0, 0.3f}, kNear + glm::vec3{0.5f, 0, 0.3f},
                  kNear + glm::vec3{-0.5f, 0, 0.5f}, kNear + glm::vec3{0.5f, 0, 0.5f}};
  props::place(scene, "Start", looks::startPad(2.6f), {.at = kNear + glm::vec3{0, 0.01f, 0.8f}});

  // A chest beyond the fence beside every trophy tile, in walking order: outside the loop, or
  // inside it for the inner lane of the fork.
  for (const TilePlan& plan : b.trophies()) {
    const glm::vec3 side = plan.outward * (plan.centreAcross < 0 || plan.inner ? -1.0f : 1.0f);
    eng::Object& chest = props::place(scene, "Chest", looks::chest(),
                                      {.at = plan.at + side * (kHalf + 1.6f), .yaw = yawOf(-side)});
    track.chests.push_back(chest.ref());
  }
  return track;
}

game::WaypointController& buildWaypoints(eng::Scene& scene, const Track& track,
                                         const match::MatchParts& parts) {
  auto& wc = scene.create("WaypointController").add<game::WaypointController>();
  auto node = [&](const eng::Ref<game::MapTile>& t) {
    eng::Object& o = scene.create("Waypoint");
    o.setPosition(t->object().position() + glm::vec3(0, game::kPelvisHeight, 0));
    return o.add<game::WaypointNode>().object().getRef<game::WaypointNode>();
  };
  for (const eng::Ref<game::Pathway>& p : track.paths->pathList) {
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
  std::array<eng::Ref<game::WaypointFollower>*, 3> followers{&wc.redFollower, &wc.greenFollower,
                                                             &wc.yellowFollower};
  for (std::size_t i = 1; i < 4; ++i) {
    game::RokavController* bot = parts.players[i];
    eng::Object& o = scene.create(fmt::format("Follower_{}", i));
    o.setPosition(bot->part(game::Root).position());
    auto& f = o.add<game::WaypointFollower>();
    f.adventureMode = true;
    f.speed = 8;
    // Close behind its carrot a bot walks round the corners instead of into their walls.
    f.followDistance = 2.5f;
    f._waypointController = wc.object().getRef<game::WaypointController>();
    f.followerObject = bot->Rokav_Parts[0];
    bot->thisPlayer_nextTarget = o.ref();
    *followers[i - 1] = o.getRef<game::WaypointFollower>();
  }
  return wc;
}

}  // namespace scenes::party
