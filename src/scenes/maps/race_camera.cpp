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

constexpr float kNarrowestScreen = 4.0f / 3.0f;  // width over height; wider screens see more
constexpr float kMargin = 7;                     // units kept free beyond the outermost cars
constexpr float kLead = 5;                       // the view looks a little ahead, at the road to come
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

}  // namespace

void followThePack(eng::Scene& scene, const match::MatchParts& parts, const RaceRecipe& recipe) {
  auto* follower = parts.camera ? parts.camera->get<game::CameraController>() : nullptr;
  auto* camera = parts.camera ? parts.camera->get<eng::Camera>() : nullptr;
  if (!follower || !camera) return;
  eng::Object& anchor = scene.create("PackAnchor");
  auto& pack = anchor.add<PackAnchor>();
  for (std::size_t i = 0; i < parts.players.size(); ++i)
    pack.players[i] = parts.players[i]->object().getRef<game::RokavController>();
  pack.road = recipe.track;
  pack.nearest = recipe.camera.distance;
  pack.back = glm::normalize(follower->followVector);
  pack.halfViewSlope = std::tan(glm::radians(camera->fieldOfView / 2)) * kNarrowestScreen;
  camera->farClip = std::max(camera->farClip, 2 * kFarthest);
  pack.update();
  follower->followZRef = anchor.ref();
  parts.camera->setPosition(anchor.position() + follower->followVector);
}

}  // namespace scenes::race
