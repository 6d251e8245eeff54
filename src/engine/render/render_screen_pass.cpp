// A picture's last pass on the screen's own thread: the world stretched over the window and the
// widgets over it, drawn from what this thread laid out.
#include <cstring>

#include "engine/render/detail/renderer_impl.h"

namespace eng {

namespace render {

namespace {

/// The widgets' quads over what the bound framebuffer holds.
void drawWidgets(ScreenPassNames& names, const ScreenPass& pass) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(pass.uiProgram);
  glBindVertexArray(names.uiVao);
  const std::size_t quads = pass.vertices.size() / 4;
  if (quads > names.indexCapacity) {
    names.indexCapacity = std::max(quads, names.indexCapacity * 2);
    const std::vector<std::uint32_t> indices = quadIndices(names.indexCapacity);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, names.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pass.vertices.size() * sizeof(UiVertex)), pass.vertices.data(),
               GL_STREAM_DRAW);
  for (const UiBatch& batch : pass.batches) {
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glBindSampler(kTextureUnit, batch.sampler);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
  }
  glBindSampler(kTextureUnit, 0);
  glDisable(GL_BLEND);
}

/// Each quad's texture and sampler.
std::vector<glm::uvec2> quadLooks(const ScreenPass& pass) {
  std::vector<glm::uvec2> looks(pass.vertices.size() / 4);
  for (const UiBatch& batch : pass.batches)
    std::fill_n(looks.begin() + std::ptrdiff_t(batch.firstQuad), batch.quads,
                glm::uvec2(batch.texture, batch.sampler));
  return looks;
}

/// A rectangle of window pixels from the bottom left: x0, y0, x1, y1, empty when x1 <= x0.
using PixelRect = glm::ivec4;

PixelRect unite(PixelRect a, PixelRect b) {
  if (a.z <= a.x) return b;
  if (b.z <= b.x) return a;
  return {glm::min(glm::ivec2(a), glm::ivec2(b)), glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

/// The pixels that quads `first` to `last` of `vertices` may touch, with a pixel to spare.
PixelRect quadPixels(const std::vector<UiVertex>& vertices, std::size_t first, std::size_t last,
                     glm::ivec2 size) {
  if (first >= last) return PixelRect(0);
  glm::vec2 low(1e30f), high(-1e30f);
  for (std::size_t v = first * 4; v < last * 4; ++v) {
    low = glm::min(low, vertices[v].position);
    high = glm::max(high, vertices[v].position);
  }
  // Clamped before they become whole numbers: a quad may lie far off the screen.
  const glm::vec2 half = glm::vec2(size) * 0.5f, screen(size);
  const glm::ivec2 a(glm::clamp(glm::floor((low + 1.0f) * half) - 1.0f, glm::vec2(0), screen));
  const glm::ivec2 b(glm::clamp(glm::ceil((high + 1.0f) * half) + 1.0f, glm::vec2(0), screen));
  return glm::any(glm::lessThanEqual(b, a)) ? PixelRect(0) : PixelRect(a, b);
}

/// Where the widgets of `pass` may differ from those that `layer` holds: the quads between the
/// longest run that both lists begin with and the longest that both end with, as they were and as
/// they are. The whole window when the layer is new or a texture was written again.
PixelRect changedPixels(const WidgetLayer& layer, const ScreenPass& pass,
                        const std::vector<glm::uvec2>& looks) {
  if (!layer.texture || layer.size != pass.size || layer.textureUploads != pass.textureUploads)
    return {0, 0, pass.size.x, pass.size.y};
  const std::size_t before = layer.looks.size(), now = looks.size(), shorter = std::min(before, now);
  const auto same = [&](std::size_t was, std::size_t is) {
    return layer.looks[was] == looks[is] &&
           std::memcmp(&layer.vertices[was * 4], &pass.vertices[is * 4], 4 * sizeof(UiVertex)) == 0;
  };
  std::size_t head = 0, tail = 0;
  while (head < shorter && same(head, head)) ++head;
  while (tail < shorter - head && same(before - 1 - tail, now - 1 - tail)) ++tail;
  return unite(quadPixels(layer.vertices, head, before - tail, pass.size),
               quadPixels(pass.vertices, head, now - tail, pass.size));
}

/// Brings the layer up to the widgets of `pass`, redrawing only where they changed.
void updateLayer(ScreenPassNames& names, const ScreenPass& pass) {
  WidgetLayer& layer = names.layer;
  std::vector<glm::uvec2> looks = quadLooks(pass);
  const PixelRect changed = changedPixels(layer, pass, looks);
  if (!layer.texture) {
    glGenTextures(1, &layer.texture);
    glGenFramebuffers(1, &layer.framebuffer);
  }
  if (layer.size != pass.size) {
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pass.size.x, pass.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture, 0);
    layer.size = pass.size;
  }
  if (changed.z > changed.x) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glScissor(changed.x, changed.y, changed.z - changed.x, changed.w - changed.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawWidgets(names, pass);
    glDisable(GL_SCISSOR_TEST);
  }
  layer.vertices = pass.vertices;
  layer.looks = std::move(looks);
  layer.textureUploads = pass.textureUploads;
}

}  // namespace

void drawScreenPass(ScreenPassNames& names, const ScreenPass& pass, GLuint framebuffer) {
  if (!names.uiVao) {
    glGenVertexArrays(1, &names.uiVao);
    glGenVertexArrays(1, &names.stretchVao);
    glGenBuffers(1, &names.vertices);
    glGenBuffers(1, &names.indices);
    glBindVertexArray(names.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, names.vertices);
    uiAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names.indices);
  }
  glViewport(0, 0, pass.size.x, pass.size.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  if (pass.layered) {
    updateLayer(names, pass);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_BLEND);
    glUseProgram(pass.layeredProgram);
    glActiveTexture(GL_TEXTURE0 + kLayerUnit);
    glBindTexture(GL_TEXTURE_2D, names.layer.texture);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, pass.world);
    glBindVertexArray(names.stretchVao);
    // Without a world, the clear colour through the veils.
    const glm::vec4 veil =
        pass.world ? pass.worldVeil : glm::vec4(pass.clear * pass.worldVeil.w + glm::vec3(pass.worldVeil), 0);
    glVertexAttrib4fv(0, &veil.x);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glVertexAttrib4fv(0, &kNoVeil.x);
    glActiveTexture(GL_TEXTURE0 + kLayerUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (pass.world) {
      glDisable(GL_BLEND);
      glUseProgram(pass.stretchProgram);
      glBindTexture(GL_TEXTURE_2D, pass.world);
      glBindVertexArray(names.stretchVao);
      glVertexAttrib4fv(0, &pass.worldVeil.x);
      glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
      glVertexAttrib4fv(0, &kNoVeil.x);
    } else {
      const glm::vec3 clear = pass.clear * pass.worldVeil.w + glm::vec3(pass.worldVeil);
      glClearColor(clear.x, clear.y, clear.z, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!pass.batches.empty()) drawWidgets(names, pass);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace render

void Renderer::Impl::handOverScreenPass(const std::vector<UiDrawItem>& uiItems, CanvasMapping canvas,
                                        GLuint worldColourName, glm::vec3 clear) {
  render::ScreenPass pass;
  pass.size = size;
  pass.world = worldColourName;
  pass.clear = clear;
  pass.stretchProgram = programs.stretch.get();
  pass.uiProgram = programs.ui.get();
  pass.layeredProgram = programs.layered.get();
  batchUi(uiItems, canvas, pass);
  pass.textureUploads = textures.uploads();  // after the widgets' own uploads
  context.handOver([&names = screenPassNames, pass = std::move(pass)](unsigned framebuffer) {
    render::drawScreenPass(names, pass, framebuffer);
  });
}

}  // namespace eng
