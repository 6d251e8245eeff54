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
constexpr float kFarthest = 300;  // the road's whole length at the narrowest screen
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
      glm::vec3 at;
      float along;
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
      cars[count++] = {at, along, !p->botMode_234Players && !p->botMode};
      leader = std::max(leader, along);
    }
    if (count == 0) return;
    const float botSpread = 2 * (kFarthestForBots * halfViewSlope - kMargin - kLead);
    glm::vec3 low{1e9f}, high{-1e9f};
    for (int i = 0; i < count; ++i) {
      if (!cars[i].person && leader - cars[i].along > botSpread) continue;
      low = glm::min(low, cars[i].at);
      high = glm::max(high, cars[i].at);
    }
    if (low.x > high.x) return;  // only bots, all far behind: hold the view
    glm::vec3 centre = (low + high) / 2.0f + pointAt(road, leader).heading * kLead;
    centre.y = kLookHeight;
    const float halfWidth = (high.x - low.x) / 2 + kMargin + kLead;
    const float distance = std::clamp(halfWidth / halfViewSlope, nearest, kFarthest);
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
  pack.update();
  follower->followZRef = anchor.ref();
  parts.camera->setPosition(anchor.position() + follower->followVector);
}

}  // namespace scenes::race
