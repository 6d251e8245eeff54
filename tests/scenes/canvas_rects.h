#pragma once
// Where things fall on the canvas, for the tests that keep the play and the counters clear of the
// controls: rectangles are x0, y0, x1, y1 in canvas units, y up.
#include <optional>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/render/components.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

namespace scenes::test {

/// The canvas rectangle round the pictures under `o` (a label's box is larger than its words).
inline glm::vec4 spriteBounds(const eng::Object& o) {
  glm::vec4 all{1e9f, 1e9f, -1e9f, -1e9f};
  for (const eng::Sprite* w : o.getAllInChildren<eng::Sprite>()) {
    const glm::vec4 r = w->canvasRect();
    all = {glm::min(glm::vec2(all), glm::vec2(r)), glm::max(glm::vec2(all.z, all.w), glm::vec2(r.z, r.w))};
  }
  return all;
}

/// Whether the round stick's ring, of the rectangle `ring`, reaches into `r`.
inline bool ringTouches(glm::vec4 ring, glm::vec4 r) {
  const glm::vec2 centre = (glm::vec2(ring) + glm::vec2(ring.z, ring.w)) / 2.0f;
  const glm::vec2 nearest = glm::clamp(centre, glm::vec2(r), glm::vec2(r.z, r.w));
  return glm::distance(nearest, centre) < (ring.z - ring.x) / 2;
}

/// The canvas rectangle round the drawn meshes under `o`, as the main camera shows them.
inline std::optional<glm::vec4> drawnBounds(eng::Engine& engine, const eng::Object& o) {
  const eng::Camera* camera = eng::Camera::main(engine.scene());
  if (!camera) return std::nullopt;
  const glm::vec2 screen(engine.screenSize());
  glm::vec4 all{1e9f, 1e9f, -1e9f, -1e9f};
  bool any = false;
  for (const eng::MeshRenderer* r : o.getAllInChildren<eng::MeshRenderer>()) {
    if (!r->mesh || !r->activeAndEnabled()) continue;
    const eng::Bounds b = r->mesh->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                            corner & 4 ? b.max.z : b.min.z};
      const auto pixel =
          camera->worldToScreen(glm::vec3(r->object().worldMatrix() * glm::vec4(local, 1)), screen);
      if (!pixel) continue;
      const glm::vec2 at = engine.ui().toCanvas(*pixel);
      all = {glm::min(glm::vec2(all), at), glm::max(glm::vec2(all.z, all.w), at)};
      any = true;
    }
  }
  if (!any) return std::nullopt;
  return all;
}

inline bool overlaps(glm::vec4 a, glm::vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

}  // namespace scenes::test
