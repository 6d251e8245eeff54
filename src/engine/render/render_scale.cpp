// The world at a lower resolution on a software rasteriser: drawn into a target of its own, then
// stretched with linear filtering over the screen's before the widgets are drawn on it at full size.
#include <algorithm>
#include <cmath>

#include "engine/render/detail/renderer_impl.h"

namespace eng {
namespace {

/// The world's share of the screen's width and height on low quality: 0.6 shades a third of the
/// pixels and still reads well at 1280 x 720.
constexpr float kLowWorldScale = 0.6f;
/// On high quality with four samples a pixel, where a software rasteriser pays for every sample:
/// 0.75 shades a little over half the pixels, and the samples keep the edges smooth.
constexpr float kSoftwareHighWorldScale = 0.75f;

float worldScale(Quality quality, bool software) {
  if (quality == Quality::Low) return kLowWorldScale;
  return software ? kSoftwareHighWorldScale : 1.0f;
}

}  // namespace

void Renderer::Impl::ensureWorldTarget() {
  const float scale = worldScale(quality, software);
  const glm::ivec2 wanted =
      scale >= 1 ? size : glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
  const auto drop = [&] {
    world.reset();
    worldColour.reset();
    worldDepth.reset();
    worldResolved.reset();
    worldResolvedColour.reset();
    worldSize = size;
    worldSamples = 0;
  };
  if (wanted == size) {
    drop();
    return;
  }
  const int wantedSamples = quality == Quality::High ? std::min(4, maxSamples) : 0;
  if (world && wanted == worldSize && worldSamples == wantedSamples) return;
  worldSize = wanted;
  worldSamples = wantedSamples;
  worldColour = gl::makeRenderbuffer(GL_RGBA8, worldSize.x, worldSize.y, worldSamples);
  // The screen's formats: a software rasteriser then compiles one program for both targets.
  worldDepth = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, worldSize.x, worldSize.y, worldSamples);
  world = gl::makeFramebuffer(worldColour, &worldDepth, GL_DEPTH_STENCIL_ATTACHMENT);
  bool complete = bool(world);
  if (complete && worldSamples > 1) {
    // A multisampled picture cannot be stretched as it is resolved.
    worldResolvedColour = gl::makeRenderbuffer(GL_RGBA8, worldSize.x, worldSize.y);
    worldResolved = gl::makeFramebuffer(worldResolvedColour);
    complete = bool(worldResolved);
  }
  // Otherwise the world is drawn at full size.
  if (!complete) drop();
}

void Renderer::Impl::upscaleWorld(GLuint into) {
  if (!world) return;
  GLuint from = world.get();
  if (worldResolved) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, worldResolved.get());
    glBlitFramebuffer(0, 0, worldSize.x, worldSize.y, 0, 0, worldSize.x, worldSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    from = worldResolved.get();
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  glBlitFramebuffer(0, 0, worldSize.x, worldSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, into);
}

}  // namespace eng
