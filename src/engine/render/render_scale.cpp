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
/// On high quality, where a software rasteriser draws no samples: 0.7 shades half of the pixels,
/// and the stretch's filtering takes the edge off the steps.
constexpr float kSoftwareHighWorldScale = 0.7f;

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
    if (world) context.settle();  // the screen's thread may be about to stretch it
    world.reset();
    worldColour.reset();
    worldDepth.reset();
    worldSize = size;
    return;
  }
  if (world && wanted == worldSize) return;
  if (world) context.settle();
  worldSize = wanted;
  worldColour = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, worldColour.get());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, worldSize.x, worldSize.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The screen's formats: a software rasteriser then compiles one program for both targets.
  worldDepth = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, worldSize.x, worldSize.y);
  world = gl::makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, world.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, worldColour.get(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, worldDepth.get());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) world.reset();
  if (!world) {
    // The world is drawn at full size then.
    worldColour.reset();
    worldDepth.reset();
    worldSize = size;
  }
}

void Renderer::Impl::upscaleWorld() {
  if (!world) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target());
  glViewport(0, 0, size.x, size.y);
  stretchWorld(veils.world);
}

void Renderer::Impl::stretchWorld(glm::vec4 veil) {
  // Drawn rather than blitted: a software rasteriser blits through a general program of its own,
  // at about four times the cost of this one sample a pixel. Like the blit, it is not one of the
  // scene's draw calls.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(programs.stretch.get());
  glActiveTexture(GL_TEXTURE0 + render::kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, worldColour.get());
  glBindVertexArray(skyVao.get());
  glVertexAttrib4fv(0, &veil.x);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glVertexAttrib4fv(0, &render::kNoVeil.x);
}

}  // namespace eng
