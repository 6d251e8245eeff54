#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "engine/render/detail/renderer_impl.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

/// Caches are swept of meshes and textures that are gone this often, in frames.
constexpr std::int64_t kSweepInterval = 120;
/// How many frames apart a threaded driver is asked for its error flags.
constexpr std::int64_t kThreadedErrorInterval = 60;

std::string glString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

/// GL keeps a flag per kind of error; read them all so that the next frame starts clean.
void drainErrors() {
  while (glGetError() != GL_NO_ERROR) {
  }
}

void instanceAttribute(GLuint slot, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(slot, 1);
}

}  // namespace

Renderer::Impl::Impl(GlContext& context)
    : context(context), programs(render::buildPrograms(gl::softwareRasteriser())) {
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &blockAlign);
  blockAlign = std::max(blockAlign, 16);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  rendererName = glString(GL_RENDERER);
  versionName = glString(GL_VERSION);
  software = gl::softwareRasteriser();

  const render::FrameBlock none{};
  frameUniforms.fill(GL_UNIFORM_BUFFER, &none, sizeof none);
  drawUniforms.buffer = gl::makeBuffer();
  particleBuffer.buffer = gl::makeBuffer();
  ribbonBuffer.buffer = gl::makeBuffer();
  uiVertices.buffer = gl::makeBuffer();
  uiIndices = gl::makeBuffer();
  skyVao = gl::makeVertexArray();

  // Billboards and ribbons: four corners as a strip, and one record per instance.
  cornerBuffer = gl::makeBuffer();
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1, /* ribbons: */ 0, -1, 1, -1, 0, 1, 1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);

  particleVao = gl::makeVertexArray();
  glBindVertexArray(particleVao.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.buffer.get());
  instanceAttribute(1, sizeof(render::ParticleInstance), offsetof(render::ParticleInstance, centre));
  instanceAttribute(2, sizeof(render::ParticleInstance), offsetof(render::ParticleInstance, colour));

  ribbonVao = gl::makeVertexArray();
  glBindVertexArray(ribbonVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer.get());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(8 * sizeof(float)));
  glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer.buffer.get());
  instanceAttribute(1, sizeof(render::RibbonInstance), offsetof(render::RibbonInstance, from));
  instanceAttribute(2, sizeof(render::RibbonInstance), offsetof(render::RibbonInstance, to));
  instanceAttribute(3, sizeof(render::RibbonInstance), offsetof(render::RibbonInstance, colour));

  uiVao = gl::makeVertexArray();
  glBindVertexArray(uiVao.get());
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices.buffer.get());
  render::uiAttributes();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices.get());
  glBindVertexArray(0);
  shadow.ensure(2048, false);
}

Renderer::Renderer(GlContext& context, Quality quality) : quality_(quality) {
  context.makeCurrent();
  impl_ = std::make_unique<Impl>(context);
}

Renderer::~Renderer() {
  // GL names are freed with the context current; the context outlives the renderer. Nothing
  // handed over may still use them.
  impl_->context.settle();
  impl_->context.makeCurrent();
}

const Camera* Renderer::Impl::begin(Scene& scene, Quality wanted, render::View& view) {
  context.makeCurrent();
  quality = wanted;
  drawCalls = 0;
  triangles = 0;
  handedOver = 0;
  // Earlier errors are not this frame's. A threaded driver is asked once a second: each question
  // would wait for every call before it.
  checkErrors = !context.threadedDriver() || frames % kThreadedErrorInterval == 0;
  if (checkErrors) drainErrors();
  // A software rasteriser pays for every sample of every triangle: there high quality draws a
  // larger world than low, lit per pixel, with no samples.
  ensureTargets(glm::max(context.drawableSize(), glm::ivec2(1)),
                quality == Quality::High && !software ? 4 : 0);
  ensureWorldTarget();

  gather(scene);
  buildItems();
  const Camera* main = render::pickMainCamera(cameras, figureCameras);
  shadow.active = false;
  if (main) {
    view = render::makeView(*main, {0, 0, worldSize.x, worldSize.y});
    view.framebuffer = worldTarget();
    view.shadows = true;
    view.batched = true;
    fitShadow(view);
  }
  return main;
}

void Renderer::render(Scene& scene, const std::vector<UiDrawItem>& items, CanvasMapping canvas) {
  const auto start = std::chrono::steady_clock::now();
  Impl& r = *impl_;
  const std::uint64_t uploadsBefore = r.uploads(), stillBefore = r.stillDraws;
  render::View view;
  const Camera* main = r.begin(scene, quality_, view);
  if (main) r.mergeDynamics(view);
  r.uploadBlocks();

  // Never before the first picture: the menu comes first.
  if (r.frames > 0) r.warmUp(stats_.ms);

  const Sky defaults;
  const glm::vec3 clear = r.sky ? r.sky->horizon : defaults.horizon;
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(clear.x, clear.y, clear.z, 1);
  const bool scaled = main && r.world;
  // Flat widgets gain nothing from multisampling, and blending them into four samples a pixel
  // costs dearly: they go over the resolved picture. A figure in a panel keeps its smoothed edges.
  const bool figures = std::any_of(items.begin(), items.end(), [](const UiDrawItem& item) {
    return item.kind == UiDrawItem::Kind::Figure;
  });
  // The stretch and the widgets go to the screen's own thread where there is one: a pass here
  // that sampled the world would wait for all of its pixels.
  const bool handOver = r.context.canHandOver() && !wholePicture_ && !figures && (scaled || !main);
  // The veils fold into the widgets beneath them and into the world's stretch, or the clear colour
  // of a picture without a world; a figure in a panel, or a world drawn at the screen's size,
  // takes them as they are.
  r.veils = !figures && (scaled || (handOver && !main)) ? render::foldVeils(items) : render::Veils{};
  if (scaled) {
    glBindFramebuffer(GL_FRAMEBUFFER, r.world.get());
    glViewport(0, 0, r.worldSize.x, r.worldSize.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (!handOver) {
    glBindFramebuffer(GL_FRAMEBUFFER, r.target());
    glViewport(0, 0, r.size.x, r.size.y);
    // A stretched world covers every pixel of the screen's colour.
    glClear(scaled ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (main) {
    r.shadowPass(view);
    // The sun's map is shaded while the view's triangles are binned.
    glFlush();
    r.handedOver = r.triangles;
    r.drawView(view);
    if (!handOver) r.upscaleWorld();
  }
  if (handOver) {
    r.handOverScreenPass(items, canvas, scaled ? r.worldColour.get() : 0, clear);
  } else if (figures) {
    r.drawUi(items, canvas, r.target());
    r.resolve();
  } else {
    r.resolve();
    r.drawUi(items, canvas, r.context.framebuffer());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, r.context.framebuffer());
  glBindVertexArray(0);
  // Handed over, not waited for: the caller's next logic step runs while the last pixels are
  // shaded, and putting the picture on the screen (or reading it back) waits for them.
  glFlush();
  const GLenum error = r.checkErrors ? glGetError() : GLenum(GL_NO_ERROR);
  stats_.glError = error != GL_NO_ERROR;
  if (stats_.glError && !r.errorLogged) {
    spdlog::warn("OpenGL refused a drawing call (error {:#x}); the picture may be wrong", error);
    r.errorLogged = true;
  }
  if (r.checkErrors) drainErrors();
  if (++r.frames % kSweepInterval == 0) {
    r.standIns.sweep();  // first: the stand-ins it lets go leave the mesh cache with their meshes
    r.meshes.sweep();
    r.textures.sweep();
  }
  stats_.drawCalls = r.drawCalls;
  stats_.triangles = int(r.triangles);
  stats_.uploads = int(r.uploads() - uploadsBefore);
  stats_.stillShadows = r.stillDraws != stillBefore;
  stats_.ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Image Renderer::capture() {
  Impl& r = *impl_;
  r.context.makeCurrent();
  Image image;
  image.width = r.size.x;
  image.height = r.size.y;
  image.rgba.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
  if (image.rgba.empty()) return image;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, r.context.framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows start at the bottom; an Image's at the top.
  const std::size_t row = std::size_t(image.width) * 4;
  for (int y = 0; y < image.height / 2; ++y)
    std::swap_ranges(image.rgba.begin() + std::ptrdiff_t(std::size_t(y) * row),
                     image.rgba.begin() + std::ptrdiff_t(std::size_t(y + 1) * row),
                     image.rgba.begin() + std::ptrdiff_t(std::size_t(image.height - 1 - y) * row));
  return image;
}

void Renderer::setQuality(Quality q) { quality_ = q; }

bool Renderer::software() const { return impl_->software; }

std::string Renderer::description() const { return impl_->rendererName + ", " + impl_->versionName; }

void Renderer::forgetScene() {
  impl_->context.settle();  // the last picture's widgets may be drawn with textures about to go
  impl_->context.makeCurrent();
  if (impl_->frames > 0) impl_->warmUpAll();
  impl_->clearGathering();
  impl_->statics.clear();
  impl_->dynamics.clear();
  impl_->standIns.sweep();
  impl_->meshes.sweep();
  impl_->textures.sweep();
}

}  // namespace eng
