#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/components.h"
#include "engine/render/detail/drawn_pose.h"
#include "engine/render/detail/renderer_impl.h"
#include "engine/scene/scene.h"
#include "engine/ui/figure_view.h"

namespace eng {
namespace {

/// Shakes of the camera's rig add up down the hierarchy, as they do for what it looks at.
glm::vec3 displayOffsetOf(const Object& object) {
  glm::vec3 sum(0);
  for (const Object* o = &object; o; o = o->parent()) sum += o->displayOffset();
  return sum;
}

}  // namespace

glm::mat4 Camera::view() const {
  const Object& o = object();
  // The view frame is the object's own: x right, y up, z forward (left-handed), unscaled, placed
  // as drawing places it, so a camera riding a body moves with what it is drawn with.
  const glm::mat4 world = glm::translate(glm::mat4(1), displayOffsetOf(o)) * render::nearestCorrection(o) *
                          glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(world);
}

float Camera::verticalFieldOfView(float aspect) const {
  aspect = std::max(aspect, 1e-4f);
  if (aspect >= keepWidthBelowAspect) return fieldOfView;
  const float halfWidth = std::tan(glm::radians(fieldOfView) / 2) * keepWidthBelowAspect;
  return glm::degrees(2 * std::atan(halfWidth / aspect));
}

glm::mat4 Camera::projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView(aspect)), std::max(aspect, 1e-4f), nearClip,
                               farClip);
}

Ray Camera::screenPointToRay(glm::vec2 pixel, glm::vec2 screen) const {
  const glm::mat4 inverse = glm::inverse(projection(screen.x / std::max(screen.y, 1.0f)) * view());
  const glm::vec2 ndc{pixel.x / screen.x * 2 - 1, 1 - pixel.y / screen.y * 2};
  const glm::vec4 near = inverse * glm::vec4(ndc, -1, 1);
  const glm::vec4 far = inverse * glm::vec4(ndc, 1, 1);
  const glm::vec3 from = glm::vec3(near) / near.w, to = glm::vec3(far) / far.w;
  return {from, glm::normalize(to - from)};
}

std::optional<glm::vec2> Camera::worldToScreen(glm::vec3 world, glm::vec2 screen) const {
  const glm::vec4 clip = projection(screen.x / std::max(screen.y, 1.0f)) * view() * glm::vec4(world, 1);
  if (clip.w <= 1e-6f) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::vec2((ndc.x + 1) * 0.5f * screen.x, (1 - ndc.y) * 0.5f * screen.y);
}

Camera* Camera::main(Scene& scene) {
  std::vector<Camera*> cameras;
  // Asked for many times a frame (labels over heads, steering, sounds): the walks are kept.
  for (Camera* c : scene.allComponents<Camera>())
    if (c->activeAndEnabled()) cameras.push_back(c);
  std::vector<const Camera*> figures;
  for (const FigureView* f : scene.allComponents<FigureView>())
    if (const Camera* c = f->camera.get()) figures.push_back(c);
  return render::pickMainCamera(cameras, figures);
}

}  // namespace eng
