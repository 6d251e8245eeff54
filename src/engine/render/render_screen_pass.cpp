// A picture's last pass on the screen's own thread: the world stretched over the window and the
// widgets over it, drawn from what this thread laid out.
#include "engine/render/detail/renderer_impl.h"

namespace eng {

namespace render {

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
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, pass.size.x, pass.size.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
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
  if (!pass.batches.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(pass.uiProgram);
    glBindVertexArray(names.uiVao);
    const std::size_t quads = pass.vertices.size() / 4;
    if (quads > names.indexCapacity) {
      names.indexCapacity = std::max(quads, names.indexCapacity * 2);
      const std::vector<std::uint32_t> indices = quadIndices(names.indexCapacity);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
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
  batchUi(uiItems, canvas, pass);
  context.handOver([&names = screenPassNames, pass = std::move(pass)](unsigned framebuffer) {
    render::drawScreenPass(names, pass, framebuffer);
  });
}

}  // namespace eng
