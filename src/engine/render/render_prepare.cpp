// A scene's first-use work, done when its load takes effect rather than in its first picture: on
// a software rasteriser that picture would take three of its usual length.
#include "engine/render/detail/renderer_impl.h"

namespace eng {

void Renderer::Impl::prepareWorld(Scene& scene, Quality wanted) {
  render::View view;
  if (begin(scene, wanted, view)) {
    uploadBlocks();
    shadowPass(view, true);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, context.framebuffer());
  glBindVertexArray(0);
  // The rasteriser's threads draw the map while this one lays out the widgets' texts.
  glFlush();
}

void Renderer::Impl::prepareWidgets(const std::vector<UiDrawItem>& items) {
  for (const UiDrawItem& item : items)
    if (item.kind != UiDrawItem::Kind::Figure) textures.get(item.texture);
  // All of it is done here, not in the first picture's wait.
  glFinish();
}

void Renderer::prepare(Scene& scene, const std::vector<UiDrawItem>& items) {
  impl_->prepareWorld(scene, quality_);
  impl_->prepareWidgets(items);
}

}  // namespace eng
