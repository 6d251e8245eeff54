#include "engine/platform/window_present.h"

#include <utility>

#include <EGL/egl.h>

#include <spdlog/spdlog.h>

namespace eng::detail {
namespace {

/// Makes sure that every call so far has reached the driver and that its work is queued for the
/// rasteriser: with a threaded driver a fence waits for the calls before it, and making one
/// flushes. It is not waited on.
void handToDriver() { glDeleteSync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)); }

}  // namespace

std::unique_ptr<PresentThread> PresentThread::start(SDL_Window* window, SDL_GLContext drawing) {
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext own = SDL_GL_CreateContext(window);  // and current here
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // The window's surface can be current on one thread only: it goes to the new thread, and the
  // drawing context stays here without one.
  // Some of the window library's drivers report success and bind nothing: ask the driver itself.
  if (!own || SDL_GL_MakeCurrent(nullptr, drawing) != 0 || eglGetCurrentContext() != EGLContext(drawing)) {
    spdlog::info("pictures are put on the screen by the game thread: {}", SDL_GetError());
    if (own) SDL_GL_DeleteContext(own);
    SDL_GL_MakeCurrent(window, drawing);
    return nullptr;
  }
  std::unique_ptr<SharedMemoryScreen> shared;
  if (gl::softwareRasteriser()) shared = SharedMemoryScreen::open(window);
  return std::unique_ptr<PresentThread>(new PresentThread(window, own, std::move(shared)));
}

PresentThread::PresentThread(SDL_Window* window, SDL_GLContext own,
                             std::unique_ptr<SharedMemoryScreen> shared)
    : window_(window), own_(own), shared_(std::move(shared)), thread_([this] { run(); }) {}

PresentThread::~PresentThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
  SDL_GL_DeleteContext(own_);
}

void PresentThread::ensure(glm::ivec2 size) {
  if (size == size_ && picture_) return;
  settle();  // the thread may be about to copy it
  size_ = size;
  ++remakes_;
  colour_ = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, colour_.get());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glBindTexture(GL_TEXTURE_2D, 0);
  depth_ = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, size.x, size.y);
  picture_ = gl::makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, picture_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.get(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
}

void PresentThread::present() {
  if (std::exchange(shownEarly_, false)) return;
  Job job{std::exchange(handed_, {}), size_, colour_.get(), remakes_};
  // What the thread samples must be queued for the rasteriser before its own pass is.
  handToDriver();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !waiting_ && !busy_; });
  waiting_ = std::move(job);
  changed_.notify_all();
  // Anything drawn here from now on is shaded after the thread's pass, which may sample it.
  changed_.wait(lock, [&] { return !waiting_ && !busy_; });
}

void PresentThread::settle() {
  if (handed_) {
    present();
    shownEarly_ = true;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !waiting_ && !busy_; });
}

void PresentThread::copy(glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source_.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint PresentThread::target(glm::ivec2 size) {
  if (target_ && size == targetSize_) return target_.get();
  targetSize_ = size;
  target_.reset();
  targetColour_ = gl::makeRenderbuffer(GL_RGBA8, size.x, size.y);
  targetDepth_ = gl::makeRenderbuffer(GL_DEPTH24_STENCIL8, size.x, size.y);
  target_ = gl::makeFramebuffer(targetColour_, &targetDepth_, GL_DEPTH_STENCIL_ATTACHMENT);
  return target_.get();
}

void PresentThread::run() {
  SDL_GL_MakeCurrent(window_, own_);
  // Vsync when the driver has it, as the game thread asked for its own swaps.
  SDL_GL_SetSwapInterval(1);
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || waiting_; });
      if (!waiting_) break;
      job = std::move(*waiting_);
      waiting_.reset();
      busy_ = true;
    }
    // Through shared memory a handed pass draws into the thread's framebuffer, and a whole picture
    // is read where the game drew it.
    GLuint shown = 0;
    if (job.finish) {
      shown = shared_ ? target(job.size) : 0;
      if (shared_ && !shown) shared_.reset();  // the driver took no framebuffer of that size
      job.finish(shown);
    } else if (job.colour) {
      if (!source_ || sourceRemakes_ != job.remakes) {
        source_ = gl::makeFramebuffer();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source_.get());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, job.colour, 0);
        sourceRemakes_ = job.remakes;
      }
      if (shared_)
        shown = source_.get();
      else
        copy(job.size);
    }
    handToDriver();
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    changed_.notify_all();
    // Waits for the pixels, then copies them to the screen: meanwhile the game goes on.
    if (shared_ && shown) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, shown);
      if (!shared_->show(job.size)) {
        spdlog::warn("pictures go to the display through its connection from now on");
        shared_.reset();
      }
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    } else {
      SDL_GL_SwapWindow(window_);
    }
  }
  shared_.reset();
  target_.reset();
  targetColour_.reset();
  targetDepth_.reset();
  source_.reset();
  SDL_GL_MakeCurrent(window_, nullptr);
  // The window library keeps its per-thread state (the current context) for threads it did not
  // start until they ask it to let go.
  SDL_TLSCleanup();
}

}  // namespace eng::detail
