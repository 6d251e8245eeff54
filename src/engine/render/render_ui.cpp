// The widgets' quads, batched while the texture stays the same, and the 3D figures between them.
#include <algorithm>

#include "engine/render/detail/renderer_impl.h"
#include "engine/scene/object.h"

namespace eng {

CanvasMapping CanvasMapping::fit(glm::ivec2 pixels) {
  const float scale = std::min(float(pixels.x) / 1280.0f, float(pixels.y) / 720.0f);
  return {glm::vec2(pixels) * 0.5f, {scale, -scale}};
}

namespace {

/// Canvas units to the screen's pixels, clip space and window rectangles.
struct UiMapping {
  glm::vec2 screen;
  CanvasMapping canvas;
  glm::vec2 toPixel(glm::vec2 c) const { return canvas.origin + c * canvas.axes; }  // from the top left
  glm::vec2 toWindow(glm::vec2 p) const { return {p.x, screen.y - p.y}; }           // from the bottom left
  glm::vec2 toClip(glm::vec2 p) const { return {p.x / screen.x * 2 - 1, 1 - p.y / screen.y * 2}; }
  /// The size of a rectangle in canvas units on the screen, in pixels.
  glm::vec2 pixels(glm::vec4 r) const { return glm::abs(glm::vec2(r.z - r.x, r.w - r.y) * canvas.axes); }
  glm::vec4 windowRect(glm::vec4 r) const {
    const glm::vec2 a = toWindow(toPixel({r.x, r.y})), b = toWindow(toPixel({r.z, r.w}));
    return {glm::min(a, b), glm::max(a, b)};
  }
};

/// Texels a screen pixel at most for a widget to leave its image's smaller levels out. Sliced panels
/// and buttons show their borders at half their painted size in a 1280 x 720 window; at two texels
/// a pixel, linear filtering averages about the two by two texels that the next level holds.
constexpr float kSharpTexelsPerPixel = 2.0f;

/// Screens of widget pixels from which the screen's thread keeps the widgets in a layer of their
/// own: from there, the layer's one look-up a pixel costs less than blending them all again.
constexpr float kLayeredCover = 1.0f;

/// The sampler of a batch of one texture that takes a quad of `sampler`: the sharp one only while
/// all of its quads are drawn sharp, so that no batch is broken for the sampler alone.
GLuint mergedSampler(GLuint batch, GLuint sampler) { return batch == sampler ? batch : 0; }

void appendQuad(const UiDrawItem& item, const UiMapping& map, glm::vec4 veil,
                std::vector<render::UiVertex>& into) {
  const glm::vec4 colour{glm::vec3(item.colour) * item.colour.w, item.colour.w};
  const glm::vec4 clip = map.windowRect(item.clip);
  const glm::vec2 corners[4] = {{item.rect.x, item.rect.w},
                                {item.rect.z, item.rect.w},
                                {item.rect.z, item.rect.y},
                                {item.rect.x, item.rect.y}};
  const glm::vec2 uvs[4] = {
      {item.uv.x, item.uv.y}, {item.uv.z, item.uv.y}, {item.uv.z, item.uv.w}, {item.uv.x, item.uv.w}};
  for (int k = 0; k < 4; ++k)
    into.push_back({map.toClip(map.toPixel(corners[k])), uvs[k], colour, clip, veil});
}

}  // namespace

namespace render {

Veils foldVeils(const std::vector<UiDrawItem>& items) {
  Veils veils;
  if (std::none_of(items.begin(), items.end(), [](const UiDrawItem& item) { return item.veil; }))
    return veils;
  veils.beneath.assign(items.size(), kNoVeil);
  // The fold of every veil above the quad at hand: a veil of premultiplied colour p over a fold
  // (tint, keep) makes (tint + p * keep, keep * (1 - p.a)).
  glm::vec4 above = kNoVeil;
  for (std::size_t k = items.size(); k-- > 0;) {
    const UiDrawItem& item = items[k];
    if (!item.veil) {
      veils.beneath[k] = above;
      continue;
    }
    const glm::vec3 tint = glm::vec3(item.colour) * item.colour.w;
    above = {glm::vec3(above) + tint * above.w, above.w * (1 - item.colour.w)};
    veils.beneath[k].w = -1;
  }
  veils.world = above;
  return veils;
}

std::vector<std::uint32_t> quadIndices(std::size_t quads) {
  std::vector<std::uint32_t> indices;
  indices.reserve(quads * 6);
  for (std::uint32_t q = 0; q < quads; ++q)
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
  return indices;
}

void uiAttributes() {
  const auto attribute = [](GLuint slot, GLint count, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 4, offsetof(UiVertex, colour));
  attribute(3, 4, offsetof(UiVertex, clip));
  attribute(4, 4, offsetof(UiVertex, veil));
}

}  // namespace render

GLuint Renderer::Impl::uiSampler(const UiDrawItem& item, glm::vec2 pixels) {
  const Texture* texture = item.texture.get();
  if (!texture || !texture->bilinear) return 0;
  const glm::vec2 texels = glm::abs(glm::vec2(item.uv.z - item.uv.x, item.uv.w - item.uv.y)) *
                           glm::vec2(texture->width, texture->height);
  if (texels.x > pixels.x * kSharpTexelsPerPixel || texels.y > pixels.y * kSharpTexelsPerPixel) return 0;
  gl::Sampler& sampler = texture->clamp ? uiSharpClamped : uiSharpRepeating;
  if (!sampler) {
    sampler = gl::makeSampler();
    const GLint wrap = texture->clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.get(), GL_TEXTURE_WRAP_T, wrap);
  }
  return sampler.get();
}

void Renderer::Impl::drawUi(const std::vector<UiDrawItem>& uiItems, CanvasMapping canvas, GLuint into) {
  const UiMapping map{glm::vec2(size), canvas};

  GLuint batchTexture = 0, batchSampler = 0;
  const auto setUiState = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  };
  const auto flush = [&] {
    if (uiBatch.empty()) return;
    const std::size_t quads = uiBatch.size() / 4;
    if (quads > uiIndexCapacity) {
      uiIndexCapacity = std::max(quads, uiIndexCapacity * 2);
      const std::vector<std::uint32_t> indices = render::quadIndices(uiIndexCapacity);
      glBindVertexArray(uiVao.get());
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices.get());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    }
    uiVertices.fill(GL_ARRAY_BUFFER, uiBatch.data(), GLsizeiptr(uiBatch.size() * sizeof(render::UiVertex)));
    glUseProgram(programs.ui.get());
    glActiveTexture(GL_TEXTURE0 + render::kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    glBindSampler(render::kTextureUnit, batchSampler);
    glBindVertexArray(uiVao.get());
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindSampler(render::kTextureUnit, 0);
    ++drawCalls;
    triangles += long(quads) * 2;
    uiBatch.clear();
  };

  setUiState();
  uiBatch.clear();
  for (std::size_t k = 0; k < uiItems.size(); ++k) {
    const UiDrawItem& item = uiItems[k];
    if (veils.folded(k)) continue;
    if (item.kind == UiDrawItem::Kind::Figure) {
      flush();
      const Camera* camera = item.camera;
      if (!camera || !camera->activeAndEnabled()) continue;
      const glm::vec4 rect = map.windowRect(item.rect);
      const glm::vec4 clip = map.windowRect(item.clip);
      const glm::vec4 cut{glm::max(glm::vec2(rect), glm::vec2(clip)),
                          glm::min(glm::vec2(rect.z, rect.w), glm::vec2(clip.z, clip.w))};
      if (cut.z <= cut.x || cut.w <= cut.y) continue;
      const glm::ivec4 viewport{int(std::lround(rect.x)), int(std::lround(rect.y)),
                                std::max(1, int(std::lround(rect.z - rect.x))),
                                std::max(1, int(std::lround(rect.w - rect.y)))};
      render::View view = render::makeView(*camera, viewport);
      view.framebuffer = into;
      view.shadows = false;  // the sun's map is fitted to the main view, far from a panel's figure
      view.shoulderLight = true;
      glEnable(GL_SCISSOR_TEST);
      glScissor(int(std::floor(cut.x)), int(std::floor(cut.y)), int(std::ceil(cut.z - cut.x)),
                int(std::ceil(cut.w - cut.y)));
      if (item.clearDepth) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
      }
      drawView(view);
      setUiState();
      continue;
    }
    const GLuint texture = textures.get(item.texture), sampler = uiSampler(item, map.pixels(item.rect));
    if (texture != batchTexture) {
      flush();
      batchTexture = texture;
      batchSampler = sampler;
    }
    batchSampler = mergedSampler(batchSampler, sampler);
    appendQuad(item, map, veils.of(k), uiBatch);
  }
  flush();
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Impl::batchUi(const std::vector<UiDrawItem>& uiItems, CanvasMapping canvas,
                             render::ScreenPass& pass) {
  const UiMapping map{glm::vec2(size), canvas};
  pass.worldVeil = veils.world;
  float cover = 0;  // the quads' pixels
  for (std::size_t k = 0; k < uiItems.size(); ++k) {
    const UiDrawItem& item = uiItems[k];
    if (item.kind == UiDrawItem::Kind::Figure) continue;  // such a picture is not handed over
    if (veils.folded(k)) continue;
    const glm::vec2 pixels = map.pixels(item.rect);
    cover += pixels.x * pixels.y;
    const GLuint texture = textures.get(item.texture), sampler = uiSampler(item, pixels);
    if (pass.batches.empty() || pass.batches.back().texture != texture)
      pass.batches.push_back({texture, sampler, pass.vertices.size() / 4, 0});
    render::UiBatch& batch = pass.batches.back();
    batch.sampler = mergedSampler(batch.sampler, sampler);
    appendQuad(item, map, veils.of(k), pass.vertices);
    ++batch.quads;
  }
  pass.layered = cover >= kLayeredCover * float(size.x) * float(size.y);
  drawCalls += int(pass.batches.size());
  triangles += long(pass.vertices.size() / 4) * 2;
}

}  // namespace eng
