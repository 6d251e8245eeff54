// A context without any window or display: EGL's surfaceless platform, drawing into a framebuffer.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>

#include "engine/render/detail/gl_impl.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

constexpr const char* kNoGles = "no OpenGL ES 3 available: install libegl-mesa0 and libgl1-mesa-dri";

bool hasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  for (std::string_view rest = list; !rest.empty();) {
    const std::size_t space = rest.find(' ');
    if (rest.substr(0, space) == name) return true;
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return false;
}

class OffscreenContext final : public GlContext {
 public:
  explicit OffscreenContext(glm::ivec2 size) : size_(glm::max(size, glm::ivec2(1))) {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay ||
        !hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
      throw std::runtime_error(kNoGles);
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
      throw std::runtime_error(kNoGles);
    const char* extensions = eglQueryString(display_, EGL_EXTENSIONS);
    if (!hasExtension(extensions, "EGL_KHR_surfaceless_context") ||
        !hasExtension(extensions, "EGL_KHR_no_config_context") || !eglBindAPI(EGL_OPENGL_ES_API))
      throw std::runtime_error(kNoGles);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) throw std::runtime_error(kNoGles);
    makeCurrent();
    // Large frames free and take back big blocks each pass; trimming the heap between them
    // doubled the first frames' time in measurements, so keep it.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    colour_ = gl::makeRenderbuffer(GL_RGBA8, size_.x, size_.y);
    depth_ = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, size_.x, size_.y);
    framebuffer_ = gl::makeFramebuffer(colour_, &depth_, GL_DEPTH_STENCIL_ATTACHMENT);
    if (!framebuffer_) {
      release();
      throw std::runtime_error(kNoGles);
    }
  }

  ~OffscreenContext() override { release(); }

  void makeCurrent() override { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }
  glm::ivec2 drawableSize() const override { return size_; }
  void present() override { glFlush(); }
  unsigned framebuffer() const override { return framebuffer_.get(); }

 private:
  void release() {
    if (context_ == EGL_NO_CONTEXT) return;
    makeCurrent();
    framebuffer_.reset();
    colour_.reset();
    depth_.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
    // The display is not terminated: EGL shares it per platform, and terminating it would pull
    // the ground from under any other context of this process.
  }

  glm::ivec2 size_;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  gl::Renderbuffer colour_, depth_;
  gl::Framebuffer framebuffer_;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::createOffscreen(glm::ivec2 size) {
  return std::make_unique<OffscreenContext>(size);
}

}  // namespace eng
