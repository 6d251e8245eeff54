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
  Ribbons,
  Upscale,       // the stretch of a smaller world over the screen
  Widgets,       // over the resolved picture
  SharpWidgets,  // the same without their images' smaller levels, clamped
  SharpTiles,    // and repeating
  // What the moving casters' shadows fall on, on low quality (elsewhere the same as the others).
  OccludedSolid,
  OccludedTextured,
  OccludedBlended
};
constexpr std::array kSteps{
    Warm::Shadow,     Warm::Solid,         Warm::SolidTextured,    Warm::SolidClamped,
    Warm::Sky,        Warm::Blended,       Warm::BlendedTextured,  Warm::Particles,
    Warm::Ribbons,    Warm::Upscale,       Warm::Widgets,          Warm::SharpWidgets,
    Warm::SharpTiles, Warm::OccludedSolid, Warm::OccludedTextured, Warm::OccludedBlended};

/// What the warmed states were drawn with: the multisampled target or not, a world target of its
/// own or not, and each quality's program for meshes.
int targetsKey(int samples, bool world, Quality quality) {
  return samples * 4 + (world ? 2 : 0) + (quality == Quality::Low ? 1 : 0);
}

}  // namespace

void Renderer::Impl::warmUpAll() {
  // The world's target first, then (where it is another) the screen's, into which figures draw.
  const auto total = [&] { return world ? 2 * kSteps.size() : kSteps.size(); };
  while (warmed < total() || warmedTargets != targetsKey(samples, bool(world), quality)) warmUp(0);
}

void Renderer::Impl::warmUp(float frameMs) {
  const int key = targetsKey(samples, bool(world), quality);
  if (warmedTargets != key) {
    // Other targets or programs are a new set of states: warm again.
    warmedTargets = key;
    warmed = 0;
  }
  const std::size_t total = world ? 2 * kSteps.size() : kSteps.size();
  if (warmed >= total || frameMs > kCheapFrameMs) return;
  if (!warmTextures[0]) {
    // A few pixels each way a scene's textures are sampled: filtered and repeating, or clamped.
    // Two by two, so that it has smaller levels and is sampled as a scene's are.
    for (std::size_t i = 0; i < warmTextures.size(); ++i) {
      auto t = std::make_shared<Texture>();
      t->width = t->height = 2;
      t->rgba.assign(16, 255);
      t->clamp = i == 1;
      warmTextures[i] = std::move(t);
    }
  }
  if (!warmMesh) {
    // A software rasteriser compiles its vertex fetch for each layout of attributes too: the
    // meshes' steps draw from a mesh's own.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(3);
    mesh->indices = {0, 1, 2};
    warmMesh = std::move(mesh);
  }
  const GLuint into = warmed < kSteps.size() ? worldTarget() : target();
  const Warm step = kSteps[warmed++ % kSteps.size()];
  if (step == Warm::Upscale) {
    if (world) {
      glBindFramebuffer(GL_FRAMEBUFFER, target());
      glViewport(0, 0, 1, 1);
      stretchWorld();
      glBindVertexArray(0);
    }
    return;
  }

  // Three vertices at one point: every state is set up and nothing is drawn.
  glBindBufferBase(GL_UNIFORM_BUFFER, render::kFrameBinding, frameUniforms.buffer.get());
  bindDraw(0);
  glBindFramebuffer(GL_FRAMEBUFFER, step == Warm::Shadow ? shadow.stillFramebuffer.get() : into);
  glViewport(0, 0, 1, 1);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  const bool sharp = step == Warm::SharpWidgets || step == Warm::SharpTiles;
  const bool widgets = step == Warm::Widgets || sharp;
  const bool blended = step == Warm::Blended || step == Warm::BlendedTextured || step == Warm::Particles ||
                       step == Warm::Ribbons || widgets || step == Warm::OccludedBlended;
  const bool occluded =
      step == Warm::OccludedSolid || step == Warm::OccludedTextured || step == Warm::OccludedBlended;
  glDepthMask(blended || step == Warm::Sky ? GL_FALSE : GL_TRUE);
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glActiveTexture(GL_TEXTURE0 + render::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.sampled(!occludersForMoving()));
  if (occludersForMoving()) {
    glActiveTexture(GL_TEXTURE0 + render::kOccluderUnit);
    glBindTexture(GL_TEXTURE_2D, occluders.texture());
  }
  glActiveTexture(GL_TEXTURE0 + render::kTextureUnit);
  GLuint texture = textures.white();
  if (step == Warm::SolidTextured || step == Warm::BlendedTextured || step == Warm::OccludedTextured)
    texture = textures.get(warmTextures[0]);
  if (step == Warm::SolidClamped || step == Warm::Widgets || step == Warm::SharpWidgets)
    texture = textures.get(warmTextures[1]);
  if (step == Warm::SharpTiles) texture = textures.get(warmTextures[0]);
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
    case Warm::Widgets:
    case Warm::SharpWidgets:
    case Warm::SharpTiles:
      glBindFramebuffer(GL_FRAMEBUFFER, context.framebuffer());
      glDisable(GL_DEPTH_TEST);
      glUseProgram(programs.ui.get());
      if (sharp) {
        UiDrawItem item;
        item.texture = warmTextures[step == Warm::SharpTiles ? 0 : 1];
        glBindSampler(render::kTextureUnit, uiSampler(item, glm::vec2(1e6f)));
      }
      break;
    default:
      glUseProgram(litProgram(texture != textures.white(), occluded));
      break;
  }
  const bool fromMesh = step != Warm::Sky && step != Warm::Particles && step != Warm::Ribbons && !widgets;
  if (fromMesh) {
    glBindVertexArray(meshes.get(warmMesh).vao.get());
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  } else {
    glBindVertexArray(skyVao.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindSampler(render::kTextureUnit, 0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace eng
