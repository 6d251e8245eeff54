// The still casters' shadow map for a fit that has moved, drawn over a few frames while the last
// fit serves: on a software rasteriser the scenery's triangles are the dearest part of the pass.
#include <algorithm>
#include <span>

#include "engine/render/detail/renderer_impl.h"

namespace eng {
namespace render {
namespace {

/// A moved fit is drawn over this many frames.
constexpr std::size_t kStillSlices = 4;

}  // namespace

void ShadowMap::holdStillFit(std::uint64_t generation, std::uint32_t mask) {
  const bool moved = stillValid && stillGeneration == generation && stillMask == mask &&
                     stillTexelWorld == texelWorld && stillViewProj != viewProj;
  if (!moved) {
    // Drawn again at once where anything else changed; back where it was, nothing to draw.
    nextPending = false;
    return;
  }
  // A move while the last one is drawn waits for it: the maps never lag more than a step.
  if (!nextPending) {
    nextPending = true;
    nextViewProj = viewProj;
    nextDrawn = 0;
  }
  viewProj = stillViewProj;
}

}  // namespace render

bool Renderer::Impl::drawStillSlice(const render::View& main) {
  // The static batches follow each other in the draw list, in the same order every frame.
  const auto isStill = [](const render::DrawItem& item) { return item.still; };
  const auto first = std::find_if(items.begin(), items.end(), isStill);
  const std::span<const render::DrawItem> still(first, std::find_if_not(first, items.end(), isStill));
  const auto casts = [&](const render::DrawItem& item) {
    return item.castShadows && !item.transparent && (item.layerBit & main.mask);
  };
  std::size_t total = 0;
  for (const render::DrawItem& item : still)
    if (casts(item)) total += std::size_t(item.mesh->indexCount);

  // Drawn for the fit it belongs to, with the pass's own states.
  const glm::mat4 serving = shadow.viewProj;
  shadow.viewProj = shadow.nextViewProj;
  setFrame(main);
  const render::Frustum light(shadow.viewProj);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow.nextFramebuffer.get());
  setShadowStates();
  if (shadow.nextDrawn == 0) glClear(GL_DEPTH_BUFFER_BIT);
  const std::size_t budget = total / render::kStillSlices + 1;
  std::size_t drawn = 0;
  while (shadow.nextDrawn < still.size() && drawn < budget) {
    const render::DrawItem& item = still[shadow.nextDrawn++];
    if (!casts(item)) continue;
    drawn += std::size_t(item.mesh->indexCount);
    if (!light.sees(item.centre, item.radius)) continue;
    bindDraw(item.block);
    drawMesh(*item.mesh);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);

  shadow.viewProj = serving;
  if (shadow.nextDrawn < still.size()) return false;
  // Whole: it serves from this frame on, and the last one becomes the spare.
  std::swap(shadow.stillDepth, shadow.nextDepth);
  std::swap(shadow.stillFramebuffer, shadow.nextFramebuffer);
  shadow.stillViewProj = shadow.viewProj = shadow.nextViewProj;
  shadow.nextPending = false;
  return true;
}

}  // namespace eng
