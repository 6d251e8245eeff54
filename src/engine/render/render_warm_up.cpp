// A software rasteriser compiles a program for each set of states it is drawn with, the first time
// it is drawn so: the first frame of a match would wait for a dozen of them. Here each is drawn once
// ahead, an empty triangle per frame while frames are cheap (in the menu), and what is left at a
// scene load, so that play never waits.
#include <array>
#include <chrono>

#include "engine/render/detail/renderer_impl.h"

namespace eng {
namespace {

/// A frame that took longer than this (ms) leaves the next step to a later one.
constexpr float kCheapFrameMs = 12;

/// The states a scene draws its meshes, sky and effects with.
enum class Warm {
  Shadow,
  Solid,
  SolidTextured,
  SolidClamped,
  Sky,
  Blended,
  BlendedTextured,
  Particles,
  Ribbons
};
constexpr std::array kSteps{Warm::Shadow,          Warm::Solid,     Warm::SolidTextured,
                            Warm::SolidClamped,    Warm::Sky,       Warm::Blended,
                            Warm::BlendedTextured, Warm::Particles, Warm::Ribbons};

}  // namespace

void Renderer::Impl::warmUpAll() {
  while (warmed < kSteps.size() || warmedSamples != samples) warmUp(0);
}

void Renderer::Impl::warmUp(float frameMs) {
  const int samplesNow = samples;
  if (warmedSamples != samplesNow) {
    // The multisampled target is a new set of states: warm again.
    warmedSamples = samplesNow;
    warmed = 0;
  }
  if (warmed >= kSteps.size() || frameMs > kCheapFrameMs) return;
  if (!warmTextures[0]) {
    // A pixel each way a scene's textures are sampled: filtered and repeating, or clamped.
    for (std::size_t i = 0; i < warmTextures.size(); ++i) {
      auto t = std::make_shared<Texture>();
      t->width = t->height = 1;
      t->rgba = {255, 255, 255, 255};
      t->clamp = i == 1;
      warmTextures[i] = std::move(t);
    }
  }
  const Warm step = kSteps[warmed++];

  // Three vertices at one point: every state is set up and nothing is drawn.
  glBindBufferBase(GL_UNIFORM_BUFFER, render::kFrameBinding, frameUniforms.get());
  bindDraw(0);
  glBindFramebuffer(GL_FRAMEBUFFER, step == Warm::Shadow ? shadow.framebuffer.get() : target());
  glViewport(0, 0, 1, 1);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  const bool blended = step == Warm::Blended || step == Warm::BlendedTextured || step == Warm::Particles ||
                       step == Warm::Ribbons;
  glDepthMask(blended || step == Warm::Sky ? GL_FALSE : GL_TRUE);
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glActiveTexture(GL_TEXTURE0 + render::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.depth.get());
  glActiveTexture(GL_TEXTURE0 + render::kTextureUnit);
  GLuint texture = textures.white();
  if (step == Warm::SolidTextured || step == Warm::BlendedTextured) texture = textures.get(warmTextures[0]);
  if (step == Warm::SolidClamped) texture = textures.get(warmTextures[1]);
  glBindTexture(GL_TEXTURE_2D, texture);
  switch (step) {
    case Warm::Shadow:
      glEnable(GL_POLYGON_OFFSET_FILL);
      glUseProgram(programs.depth.get());
      break;
    case Warm::Sky:
      glUseProgram(programs.sky.get());
      break;
    case Warm::Particles:
      glUseProgram(programs.particles.get());
      break;
    case Warm::Ribbons:
      glUseProgram(programs.ribbons.get());
      break;
    default:
      glUseProgram(programs.lit.get());
      break;
  }
  glBindVertexArray(skyVao.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace eng
