// One camera's picture: shadow map, solids front to back, the sky, then what blends, back to front.
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/renderer_impl.h"
#include "engine/scene/object.h"

namespace eng {
namespace render {

Frustum::Frustum(const glm::mat4& viewProj) {
  const auto row = [&](int i) {
    return glm::vec4(viewProj[0][i], viewProj[1][i], viewProj[2][i], viewProj[3][i]);
  };
  const glm::vec4 w = row(3);
  for (int i = 0; i < 3; ++i) {
    planes[2 * i] = w + row(i);
    planes[2 * i + 1] = w - row(i);
  }
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
}

bool Frustum::sees(glm::vec3 centre, float radius) const {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

Camera* pickMainCamera(const std::vector<Camera*>& cameras, const std::vector<const Camera*>& figureCameras) {
  Camera* best = nullptr;
  for (Camera* c : cameras) {
    if (std::find(figureCameras.begin(), figureCameras.end(), c) != figureCameras.end()) continue;
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}

View makeView(const Camera& camera, glm::ivec4 viewport) {
  View v;
  v.camera = &camera;
  v.view = camera.view();
  v.projection = camera.projection(float(std::max(viewport.z, 1)) / float(std::max(viewport.w, 1)));
  const glm::mat4 world = glm::inverse(v.view);
  v.position = glm::vec3(world[3]);
  v.forward = glm::normalize(glm::vec3(world[2]));
  v.mask = camera.cullingMask;
  v.viewport = viewport;
  v.sky = camera.clearToSky;
  return v;
}

namespace {

/// A sphere about the camera's view out to `distance` that does not change as the camera turns,
/// so that the map's texels stay put and shadow edges do not crawl.
std::pair<glm::vec3, float> shadowSphere(const View& view, float distance) {
  const Camera& c = *view.camera;
  const float n = c.nearClip, f = std::max(std::min(distance, c.farClip), n + 0.01f);
  const float aspect = float(view.viewport.z) / float(std::max(view.viewport.w, 1));
  const float spread =
      std::tan(glm::radians(c.verticalFieldOfView(aspect)) * 0.5f) * std::sqrt(1 + aspect * aspect);
  const float rn = n * spread, rf = f * spread;
  const float z = std::clamp((f * f - n * n + rf * rf - rn * rn) / (2 * (f - n)), n, f);
  const float radius = std::max(std::hypot(f - z, rf), std::hypot(z - n, rn));
  return {view.position + view.forward * z, radius};
}

}  // namespace
}  // namespace render

void Renderer::Impl::setFrame(const render::View& view) {
  const Sky defaults;
  const Sky& s = sky ? *sky : defaults;
  render::FrameBlock f{};
  f.viewProj = view.projection * view.view;
  f.invViewProj = glm::inverse(f.viewProj);
  f.lightViewProj = shadow.viewProj;
  const glm::mat4 world = glm::inverse(view.view);
  f.cameraPos = glm::vec4(view.position, view.shadows && shadow.active ? 1 : 0);
  f.cameraRight = glm::vec4(glm::normalize(glm::vec3(world[0])), 0);
  f.cameraUp = glm::vec4(glm::normalize(glm::vec3(world[1])), 0);
  const glm::vec3 towardsSun =
      view.shoulderLight
          ? glm::normalize(glm::vec3(world[0]) * 0.5f + glm::vec3(world[1]) - glm::vec3(world[2]))
          : -glm::normalize(s.sunDirection);
  f.sunDir = glm::vec4(towardsSun, shadow.texelWorld * 1.5f);
  f.sunColour = glm::vec4(s.sunColour * s.sunIntensity, 1);
  f.skyFill = glm::vec4(s.skyFill, 1);
  f.groundFill = glm::vec4(s.groundFill, 1);
  f.zenith = glm::vec4(s.zenith, 1);
  f.horizon = glm::vec4(s.horizon, 1);
  f.fogColour = glm::vec4(s.fogColour, 1);
  f.fogRange = {s.fogStart, 1.0f / std::max(s.fogEnd - s.fogStart, 1e-3f),
                1.0f / float(std::max(shadow.size, 1)), 1.0f};
  f.occluderRect = occluders.rect();
  // A fresh buffer each time: a software rasteriser would otherwise wait for the pictures already
  // handed to its threads, which read the last one, before it let this one be written.
  frameUniforms.fill(GL_UNIFORM_BUFFER, &f, sizeof f);
  glBindBufferBase(GL_UNIFORM_BUFFER, render::kFrameBinding, frameUniforms.buffer.get());
}

namespace {

/// The shadow map's fit moves in steps of its sphere's radius divided by this.
constexpr float kShadowSteps = 4;

}  // namespace

void Renderer::Impl::fitShadow(const render::View& main) {
  const Sky defaults;
  const Sky& s = sky ? *sky : defaults;
  shadow.active = false;
  shadow.moving.clear();
  occluders.clear();
  if (s.sunIntensity <= 0 || s.shadowDistance <= 0) return;
  // Both qualities keep 2048 texels: a smaller map costs little less and crawls at the edges;
  // low quality saves on the taps instead.
  shadow.ensure(2048, !occludersForMoving());
  const auto [centre, seen] = render::shadowSphere(main, s.shadowDistance);
  const glm::vec3 travel = glm::normalize(s.sunDirection);
  const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 lightView = glm::lookAtLH(glm::vec3(0), travel, up);
  glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1));
  // The map moves in steps of a quarter of the view's sphere and is that much larger, so that it
  // stays put while the camera follows the play (and the scenery in it need not be drawn again).
  // The step is a whole number of texels: shadow edges do not crawl when it moves.
  const float roughStep = seen / kShadowSteps;
  const float radius = seen + roughStep;
  shadow.texelWorld = 2 * radius / float(shadow.size);
  const float step = std::max(std::round(roughStep / shadow.texelWorld), 1.0f) * shadow.texelWorld;
  c = glm::round(c / step) * step;
  // Casters above the sphere (towers, trees) still throw their shadows into it.
  constexpr float kCasterReach = 120;
  const glm::mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                               c.z - radius - kCasterReach, c.z + radius);
  shadow.viewProj = projection * lightView;
  shadow.active = true;
  shadow.holdStillFit(statics.generation(), main.mask);
  if (!occludersForMoving()) return;
  occluders.gather(items, main.mask, centre, seen);
  occluders.paint(shadow.viewProj, -travel);
}

namespace render {

namespace {

bool isEmpty(glm::ivec4 r) { return r.x >= r.z || r.y >= r.w; }
bool overlap(glm::ivec4 a, glm::ivec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }
long long rectArea(glm::ivec4 r) { return isEmpty(r) ? 0 : (long long)(r.z - r.x) * (r.w - r.y); }

}  // namespace

glm::ivec4 unite(glm::ivec4 a, glm::ivec4 b) {
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  return {glm::min(a.x, b.x), glm::min(a.y, b.y), glm::max(a.z, b.z), glm::max(a.w, b.w)};
}

void TexelRects::add(glm::ivec4 r) {
  if (isEmpty(r)) return;
  // Whatever it overlaps joins it, and what the grown one overlaps then, until none is left.
  for (std::size_t i = 0; i < rects_.size();) {
    if (!overlap(rects_[i], r)) {
      ++i;
      continue;
    }
    r = unite(r, rects_[i]);
    rects_[i] = rects_.back();
    rects_.pop_back();
    i = 0;
  }
  rects_.push_back(r);
  if (rects_.size() <= kMost) return;
  std::size_t bestI = 0, bestJ = 1;
  long long bestGrowth = -1;
  for (std::size_t i = 0; i < rects_.size(); ++i)
    for (std::size_t j = i + 1; j < rects_.size(); ++j) {
      const long long growth =
          rectArea(unite(rects_[i], rects_[j])) - rectArea(rects_[i]) - rectArea(rects_[j]);
      if (bestGrowth < 0 || growth < bestGrowth) {
        bestGrowth = growth;
        bestI = i;
        bestJ = j;
      }
    }
  const glm::ivec4 joined = unite(rects_[bestI], rects_[bestJ]);
  rects_.erase(rects_.begin() + std::ptrdiff_t(bestJ));
  rects_.erase(rects_.begin() + std::ptrdiff_t(bestI));
  add(joined);
}

long long TexelRects::area() const {
  long long total = 0;
  for (const glm::ivec4& r : rects_) total += rectArea(r);
  return total;
}

void ShadowMap::cover(glm::vec3 centre, float radius) {
  if (!active || size <= 0 || texelWorld <= 0) return;
  const glm::vec4 p = viewProj * glm::vec4(centre, 1);
  const glm::vec2 texel = (glm::vec2(p) * 0.5f + 0.5f) * float(size);
  // Two texels more for the polygon offset and the filter's reach.
  const float reach = radius / texelWorld + 2;
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(texel - reach)), glm::ivec2(0), glm::ivec2(size));
  const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(texel + reach)), glm::ivec2(0), glm::ivec2(size));
  moving.add({low, high});
}

}  // namespace render

void Renderer::Impl::setShadowStates() {
  glViewport(0, 0, shadow.size, shadow.size);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Both faces cast, so that open shapes (quads, the ground) throw shadows too.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(programs.depth.get());
}

void Renderer::Impl::shadowPass(const render::View& main, bool stillOnly) {
  if (!shadow.active) return;
  // A fit drawn whole over the last frames serves from this one on, in place of the last.
  const bool swapped = shadow.nextPending && !stillOnly && drawStillSlice(main);
  setFrame(main);
  const render::Frustum light(shadow.viewProj);
  setShadowStates();
  const auto casts = [&](const render::DrawItem& item, bool still) {
    return item.still == still && item.castShadows && !item.transparent && !item.merged &&
           (item.layerBit & main.mask) && light.sees(item.centre, item.radius);
  };
  const auto drawCasters = [&](bool still) {
    for (const render::DrawItem& item : items) {
      if (!casts(item, still)) continue;
      bindDraw(item.block);
      if (item.shadowMesh)
        drawMesh(*item.shadowMesh);
      else
        drawMesh(*item.mesh, item.firstIndex, item.indexCount);
    }
  };
  const bool redrawn = shadow.stillStale(statics.generation(), main.mask);
  if (redrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow.stillFramebuffer.get());
    glClear(GL_DEPTH_BUFFER_BIT);
    drawCasters(true);
    shadow.stillViewProj = shadow.viewProj;
    shadow.stillGeneration = statics.generation();
    shadow.stillMask = main.mask;
    shadow.stillTexelWorld = shadow.texelWorld;
    shadow.stillValid = true;
    shadow.nextPending = false;
    ++stillDraws;
  }
  const glm::ivec4 whole(0, 0, shadow.size, shadow.size);
  if (stillOnly || occludersForMoving()) {
    // The next picture that draws the moving casters copies the still map whole.
    if (redrawn || occludersForMoving()) {
      shadow.lastMoving.clear();
      shadow.lastMoving.add(whole);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  // A copy of the still casters, then the moving ones over it. Merged batches' members were
  // covered as they were merged; the lone moving casters are covered here.
  for (const render::DrawItem& item : items)
    if (!item.batch && casts(item, false)) shadow.cover(item.centre, item.radius);
  // Where no moving caster is now or was last time, the map holds the still casters already. A
  // new still map is copied whole, and whole again next time: the moving casters that were covered
  // for the fit it replaced are drawn for its own.
  // Each figure's rectangle is copied on its own: one rectangle round figures far apart would
  // copy most of the map.
  render::TexelRects& copy = shadow.copying;
  copy.clear();
  if (redrawn || swapped) {
    copy.add(whole);
  } else {
    copy.add(shadow.moving);
    copy.add(shadow.lastMoving);
  }
  shadow.lastMoving.clear();
  if (swapped)
    shadow.lastMoving.add(whole);
  else
    shadow.lastMoving.add(shadow.moving);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow.framebuffer.get());
  copyStillShadows(copy);
  drawCasters(false);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Impl::copyStillShadows(const render::TexelRects& rects) {
  if (rects.empty()) return;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthFunc(GL_ALWAYS);
  glUseProgram(programs.depthCopy.get());
  glActiveTexture(GL_TEXTURE0 + render::kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.stillDepth.get());
  glBindSampler(render::kTextureUnit, shadow.texelwise.get());
  glBindVertexArray(skyVao.get());
  // The whole map's square, cut to each rectangle.
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& r : rects.rects()) {
    glScissor(r.x, r.y, r.z - r.x, r.w - r.y);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindSampler(render::kTextureUnit, 0);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glUseProgram(programs.depth.get());
}

void Renderer::Impl::drawView(const render::View& view) {
  glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
  glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
  setFrame(view);
  const render::Frustum frustum(view.projection * view.view);
  visible.clear();
  blended.clear();
  for (render::DrawItem& item : items) {
    // The main view draws the merged batches in place of their members; a figure, the members.
    if (item.shadowOnly || (view.batched ? item.merged : item.batch)) continue;
    if (!(item.layerBit & view.mask) || !frustum.sees(item.centre, item.radius)) continue;
    if (item.batch) {
      (item.transparent ? blended : visible).push_back(&item);  // its depth is its nearest member's
      continue;
    }
    item.depth = glm::dot(item.centre - view.position, view.forward);
    (item.transparent ? blended : visible).push_back(&item);
  }
  // Near first, so that hidden pixels are rejected before they are shaded.
  std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  std::sort(blended.begin(), blended.end(), [](auto* a, auto* b) { return a->depth > b->depth; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0 + render::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.sampled(!occludersForMoving()));
  const bool lowShadows = occludersForMoving() && view.shadows && shadow.active;
  if (occludersForMoving()) {
    glActiveTexture(GL_TEXTURE0 + render::kOccluderUnit);
    glBindTexture(GL_TEXTURE_2D, occluders.texture());
  }
  glActiveTexture(GL_TEXTURE0 + render::kTextureUnit);
  GLuint bound = 0, program = 0;
  const GLuint white = textures.white();
  const auto draw = [&](const render::DrawItem& item) {
    // Only what the moving casters' shadows may fall on looks them up.
    const bool occluded = lowShadows && occluders.reaches(item.centre, item.radius);
    if (const GLuint wanted = litProgram(item.texture != white, occluded); wanted != program)
      glUseProgram(program = wanted);
    if (item.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = item.texture);
    // Faces are wound outward by the cross product; in this left-handed view that is clockwise on
    // screen, and a mirrored object turns it round.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    bindDraw(item.block);
    drawMesh(*item.mesh, item.firstIndex, item.indexCount);
  };
  for (const render::DrawItem* item : visible) draw(*item);

  if (view.sky) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(programs.sky.get());
    glBindVertexArray(skyVao.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    ++triangles;
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (!blended.empty()) {
    glEnable(GL_CULL_FACE);
    program = 0;  // the sky's was in use
    for (const render::DrawItem* item : blended) draw(*item);
  }
  glDisable(GL_CULL_FACE);
  drawParticles(view);
  drawRibbons(view);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
}

}  // namespace eng
