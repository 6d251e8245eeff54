// The world at a lower resolution on low quality, and on high on a software rasteriser: drawn into
// a target of its own, then stretched with linear filtering over the screen's before the widgets
// are drawn on it at full size.
#include <cmath>

#include "engine/render/detail/renderer_impl.h"

namespace eng {
namespace {

/// The world's share of the screen's width and height on low quality: 0.6 shades a third of the
/// pixels and still reads well at 1280 x 720.
constexpr float kLowWorldScale = 0.6f;
/// On high quality, where a software rasteriser draws no samples: 0.8 shades two thirds of the
/// pixels, and the stretch's filtering takes the edge off the steps.
constexpr float kSoftwareHighWorldScale = 0.8f;

float worldScale(Quality quality, bool software) {
  if (quality == Quality::Low) return kLowWorldScale;
  return software ? kSoftwareHighWorldScale : 1.0f;
}

}  // namespace

void Renderer::Impl::ensureWorldTarget() {
  const float scale = worldScale(quality, software);
  const glm::ivec2 wanted =
      scale >= 1 ? size : glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
  if (wanted == size) {
    world.reset();
    worldColour.reset();
    worldDepth.reset();
    worldSize = size;
    return;
  }
  if (world && wanted == worldSize) return;
  worldSize = wanted;
  worldColour = gl::makeRenderbuffer(GL_RGBA8, worldSize.x, worldSize.y);
  // The screen's formats: a software rasteriser then compiles one program for both targets.
  worldDepth = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, worldSize.x, worldSize.y);
  world = gl::makeFramebuffer(worldColour, &worldDepth, GL_DEPTH_STENCIL_ATTACHMENT);
  if (!world) {
    // The world is drawn at full size then.
    worldColour.reset();
    worldDepth.reset();
    worldSize = size;
  }
}

void Renderer::Impl::upscaleWorld() {
  if (!world) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, world.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target());
  glBlitFramebuffer(0, 0, worldSize.x, worldSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, target());
}

}  // namespace eng
