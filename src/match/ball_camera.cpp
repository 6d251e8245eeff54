/*
 * Moves the main camera after the frame's other updates, in one of two ways. With following on and
 * a ball present it eases toward the ball and zooms by the players' spread; otherwise it eases to
 * a fixed overview, on the soccer map only. Both ways close a share of the remaining gap equal to
 * the frame time, so the camera slows as it arrives.
 */
#include "match/ball_camera.h"

#include <algorithm>
#include <cmath>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr std::string_view kSoccer = "_234Players_Map_1_Soccer";

/// How far a player stands from the ball along x.
float alongX(const eng::Object& player, const eng::Object& ball) {
  return std::abs(player.position().x - ball.position().x);
}

bool present(const eng::Ref<eng::Object>& ref) { return ref && ref->activeInHierarchy(); }

}  // namespace

void cameraHandler::remapRefs(const eng::CloneMap& map) {
  map.remap(targetBall);
  map.remap(_Blue);
  map.remap(_Red);
}

void cameraHandler::lateUpdate() {
  if (!isWorking || targetType != "Players") return;
  const float frameTime = scene().clock().deltaTime();
  const bool soccer = scene().services().store->get(keys::gameType) == kSoccer;
  const eng::Object* ball = targetBall.get();
  if (!isCamHandleAvtive || !ball) {
    if (soccer) overviewMove(frameTime);
    return;
  }
  followBall(*ball, frameTime);
}

void cameraHandler::overviewMove(float frameTime) {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  cam->fieldOfView += (kOverviewFov - cam->fieldOfView) * frameTime;
  eng::Object& o = cam->object();
  o.setPosition(glm::mix(o.position(), kOverviewPoint, std::clamp(frameTime, 0.0f, 1.0f)));
}

void cameraHandler::followBall(const eng::Object& ball, float frameTime) {
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return;
  // Without both players the zoom keeps its last value and the view is left alone.
  if (present(_Blue) && present(_Red)) {
    // Players 20 and 10 away from the ball along x average 15, which lies within 13.2 to 17 and is
    // kept; an average of 5 becomes 13.2.
    handleDist = std::clamp((alongX(*_Blue, ball) + alongX(*_Red, ball)) / 2, minCamFov, maxCamFov);
    cam->fieldOfView += (handleDist - cam->fieldOfView) * frameTime;
  }
  eng::Object& o = cam->object();
  const float f = std::clamp(frameTime, 0.0f, 1.0f);
  const glm::vec3 p = o.position();
  const float x = p.x + (ball.position().x / kBallScale - p.x) * f;
  // The further the zoom is below maxCamYMinusEdge, the lower the camera aims: ball y 10 and zoom
  // 15 give 10 / 5 - |15 - 17| = 0.
  const float y = p.y + (ball.position().y / kBallScale - std::abs(handleDist - maxCamYMinusEdge) - p.y) * f;
  o.setPosition({x, y, kBallDepth});
}

}  // namespace game
