#pragma once
// Puts the window's pictures on the screen from a thread of its own, with a second context that
// shares the game's objects and owns the window. A software rasteriser makes every swap wait for
// all the pixels before it and then copy the picture; here that wait is this thread's, and the game
// thread goes on with its next step and the next picture meanwhile.
//
// A picture reaches the thread in one of two ways. The renderer may hand over the picture's last
// pass (the world stretched over the screen and the widgets on it), which the thread draws into the
// window; otherwise the game draws the whole picture into this class's framebuffer, and the thread
// copies it. Either way the thread samples what the game drew, and the rasteriser shades pictures
// in the order they are handed to it, whichever context they come from: present() returns once the
// thread has handed its pass on, so that the game's next picture is shaded after it. (Sampling what
// was drawn makes the driver wait for everything handed to it so far: here that is the thread's
// wait, and only for the picture it shows.) On a software rasteriser with an X server that shares
// memory, the thread draws into a framebuffer of its own and puts the pixels into the window through
// shared memory instead of swapping. Private to the engine.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/platform/window_shared_memory.h"
#include "engine/render/detail/gl_impl.h"

namespace eng::detail {

class PresentThread {
 public:
  /// Starts the thread with a context of its own, sharing the objects of `drawing`, which is
  /// current on the calling thread and is left current there without the window. Null, with that
  /// context left as it was, when the driver cannot do that: the caller then swaps itself.
  static std::unique_ptr<PresentThread> start(SDL_Window* window, SDL_GLContext drawing);
  ~PresentThread();
  PresentThread(const PresentThread&) = delete;
  PresentThread& operator=(const PresentThread&) = delete;

  // The calling thread's side, with the drawing context current.

  /// Makes the picture's framebuffer (with depth and stencil) at `size` if it is not.
  void ensure(glm::ivec2 size);
  /// The framebuffer that a whole picture is drawn into.
  GLuint framebuffer() const { return picture_.get(); }
  /// The picture's last pass, to run on the thread instead of copying framebuffer(); for the next
  /// present() only.
  void handOver(std::function<void(unsigned framebuffer)> finish) {
    handed_ = std::move(finish);
    shownEarly_ = false;
  }
  /// Hands the picture over; returns once the thread has handed what it draws on to the driver.
  void present();
  /// Waits until the thread holds nothing handed over. A pass handed over and not yet presented
  /// is presented now (what it samples may be about to go), and the next present() is skipped.
  void settle();

 private:
  PresentThread(SDL_Window* window, SDL_GLContext own, std::unique_ptr<SharedMemoryScreen> shared);
  void run();
  /// Copies the whole picture into the window.
  void copy(glm::ivec2 size);
  /// The thread's framebuffer that a handed pass draws into when the pixels go through shared
  /// memory, made at `size` if it is not.
  GLuint target(glm::ivec2 size);

  SDL_Window* window_;
  SDL_GLContext own_;
  glm::ivec2 size_{0};
  gl::Texture colour_;
  gl::Renderbuffer depth_;
  gl::Framebuffer picture_;  // the drawing context's
  unsigned remakes_ = 0;     // of the picture: a name may come back for another texture
  std::function<void(unsigned framebuffer)> handed_;
  bool shownEarly_ = false;

  // What the two threads share, under the mutex.
  struct Job {
    std::function<void(unsigned framebuffer)> finish;  // empty: copy the whole picture
    glm::ivec2 size{0};
    GLuint colour = 0;
    unsigned remakes = 0;
  };
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> waiting_;
  bool busy_ = false;  // the thread is drawing, not yet handed to the driver
  bool stop_ = false;

  // The thread's own: framebuffers are not shared between contexts, so it reads the picture
  // through one of its own, made again with the picture.
  gl::Framebuffer source_;
  unsigned sourceRemakes_ = 0;
  std::unique_ptr<SharedMemoryScreen> shared_;  // null: the thread swaps
  glm::ivec2 targetSize_{0};
  gl::Renderbuffer targetColour_, targetDepth_;
  gl::Framebuffer target_;
  std::thread thread_;
};

}  // namespace eng::detail
