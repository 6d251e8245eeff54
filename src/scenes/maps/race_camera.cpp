// The camera of an open road: it rides along with the pack and backs off as the pack spreads out,
// so that every car stays on screen whichever of them a person drives.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "match/camera_controller.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/maps/race_kit.h"

namespace scenes::race {
namespace {

constexpr float kMargin = 7;  // units kept free beyond the outermost cars
constexpr float kLead = 5;    // the view looks a little ahead, at the road to come
/// How far back the camera goes for bots. A bot further behind the leader than this view holds
/// drops out of it: the race is at the front, and a bot sent back to the start has nobody to steer
/// it. A person's car is always framed, as nobody drives what they cannot see.
constexpr float kFarthestForBots = 120;
constexpr float kFarthest = 240;  // some 250 units of road across the narrowest screen
constexpr float kLookHeight = 1;  // over the road, about the shells' middle

/// Where the camera's follower looks: the middle of the pack along the road, pulled back along the
/// camera's line of sight as far as the spread of the pack needs.
class PackAnchor : public eng::Cloneable<PackAnchor> {
 public:
  std::array<eng::Ref<game::RokavController>, 4> players;
  Track road;
  glm::vec3 back{0, 0, 1};  // unit, from the looked-at point toward the camera
  float nearest = 30;       // the rig's own distance: the follower's offset
  float halfViewSlope = 0.5f;

  void update() override {
    struct Car {
      float along;  // how far down the road
      bool person;
    };
    std::array<Car, 4> cars{};
    int count = 0;
    float leader = -1e9f;
    for (const eng::Ref<game::RokavController>& ref : players) {
      const game::RokavController* p = ref.get();
      if (!p || !p->object().activeInHierarchy()) continue;
      const glm::vec3 at = p->part(game::Root).position();
      const float along = distanceNear(road, {at.x, at.z});
      cars[count++] = {along, !p->botMode_234Players && !p->botMode};
      leader = std::max(leader, along);
    }
    if (count == 0) return;
    // The stretch of road to frame, measured along it: every person, and the bots near the front.
    const float botSpan = 2 * (kFarthestForBots * halfViewSlope - kMargin - kLead);
    float front = -1e9f, rear = 1e9f;
    for (int i = 0; i < count; ++i) {
      if (!cars[i].person && leader - cars[i].along > botSpan) continue;
      front = std::max(front, cars[i].along);
      rear = std::min(rear, cars[i].along);
    }
    if (front < rear) return;  // only bots, all far behind: hold the view
    // Past the farthest view the front stays in it: that is where the race is.
    rear = std::max(rear, front - 2 * (kFarthest * halfViewSlope - kMargin - kLead));
    glm::vec3 centre = pointAt(road, (front + rear) / 2 + kLead).at;
    centre.y = kLookHeight;
    const float halfSpan = (front - rear) / 2 + kMargin + kLead;
    const float distance = std::clamp(halfSpan / halfViewSlope, nearest, kFarthest);
    object().setPosition(centre + back * (distance - nearest));
  }
};

/// Where the camera's follower looks on a circuit: the middle of the cars, from as near as the
/// rig's own distance and backing off as far as their spread needs, so that the cars read at a
/// glance while they run together and every one stays in view, clear of the sticks in the corners,
/// when they spread round the loop.
class CircuitAnchor : public eng::Cloneable<CircuitAnchor> {
 public:
  std::array<eng::Ref<game::RokavController>, 4> players;
  glm::vec3 back{0, 0, 1};  // unit, from the looked-at point toward the camera
  float nearest = 40;       // the rig's own distance: the follower's offset
  float farthest = 110;     // the whole circuit in the clear middle of the screen
  float halfWide = 0.7f;    // tangents of half the view across and up and down
  float halfHigh = 0.4f;

  void update() override {
    std::array<glm::vec2, 4> cars{};  // x, z
    int count = 0;
    for (const eng::Ref<game::RokavController>& ref : players) {
      const game::RokavController* p = ref.get();
      if (!p || !p->object().activeInHierarchy()) continue;
      const glm::vec3 at = p->part(game::Root).position();
      cars[count++] = {at.x, at.z};
    }
    if (count == 0) return;
    glm::vec2 low{1e9f}, high{-1e9f};
    for (int i = 0; i < count; ++i) {
      low = glm::min(low, cars[i]);
      high = glm::max(high, cars[i]);
    }
    const glm::vec2 mid = (low + high) / 2.0f;
    // Each car within its share of the view, a nearer one seen larger: across, clear of the
    // sticks; up and down, clear of the score badges.
    const float sinTilt = back.y, cosTilt = back.z;
    float distance = nearest;
    for (int i = 0; i < count; ++i)
      for (const float edge : {-kCircuitMargin, kCircuitMargin}) {
        const glm::vec2 o = cars[i] - mid + glm::vec2(0, edge);
        const float towardCamera = o.y * cosTilt;
        distance =
            std::max({distance, (std::abs(o.x) + kCircuitMargin) / (halfWide * kAcrossShare) + towardCamera,
                      std::abs(o.y) * sinTilt / (halfHigh * kUpShare) + towardCamera});
      }
    distance = std::min(distance, farthest);
    object().setPosition(glm::vec3(mid.x, kLookHeight, mid.y) + back * (distance - nearest));
  }

 private:
  static constexpr float kCircuitMargin = 4;  // units round each car
  /// The shares of the half view that the cars may use: toward the sides the rest is the sticks',
  /// toward the top and bottom the score badges'.
  static constexpr float kAcrossShare = 0.55f, kUpShare = 0.7f;
};

/// Puts an anchor of the kind on the camera's follower, which looks at it from now on, with the
/// players to watch and the way back toward the camera; `tune` sets the rest before its first
/// place is taken. Nothing without the match's camera.
template <class Anchor, class Tune>
void aimAt(eng::Scene& scene, const match::MatchParts& parts, float farClip, Tune tune) {
  auto* follower = parts.camera ? parts.camera->get<game::CameraController>() : nullptr;
  auto* camera = parts.camera ? parts.camera->get<eng::Camera>() : nullptr;
  if (!follower || !camera) return;
  eng::Object& anchor = scene.create("PackAnchor");
  auto& pack = anchor.add<Anchor>();
  for (std::size_t i = 0; i < parts.players.size(); ++i)
    pack.players[i] = parts.players[i]->object().getRef<game::RokavController>();
  pack.back = glm::normalize(follower->followVector);
  tune(pack, *follower, *camera);
  camera->farClip = std::max(camera->farClip, farClip);
  pack.update();
  follower->followZRef = anchor.ref();
  parts.camera->setPosition(anchor.position() + follower->followVector);
}

}  // namespace

void followOnTheCircuit(eng::Scene& scene, const match::MatchParts& parts, float farthest) {
  aimAt<CircuitAnchor>(
      scene, parts, 3 * farthest,
      [farthest](CircuitAnchor& pack, game::CameraController& follower, eng::Camera& camera) {
        pack.nearest = glm::length(follower.followVector);
        pack.farthest = farthest;
        pack.halfHigh = std::tan(glm::radians(camera.fieldOfView / 2));
        pack.halfWide = pack.halfHigh * camera.keepWidthBelowAspect;
      });
}

void followThePack(eng::Scene& scene, const match::MatchParts& parts, const RaceRecipe& recipe) {
  aimAt<PackAnchor>(
      scene, parts, 2 * kFarthest, [&recipe](PackAnchor& pack, game::CameraController&, eng::Camera& camera) {
        pack.road = recipe.track;
        pack.nearest = recipe.camera.distance;
        // Narrower windows keep the width of this shape; wider ones see more.
        pack.halfViewSlope = std::tan(glm::radians(camera.fieldOfView / 2)) * camera.keepWidthBelowAspect;
      });
}

}  // namespace scenes::race
