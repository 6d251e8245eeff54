#pragma once
// Puts pictures into an X window through memory shared with the X server. A software rasteriser's
// own swap sends every picture's pixels down the display's socket, which costs about as much as
// drawing the widgets of a picture; here they are read from the driver once and the server copies
// them from the shared memory. Private to the engine, and only for a software rasteriser: a graphics
// card shows its pictures without any of this.
#include <array>
#include <memory>

#include <SDL.h>
#include <glm/glm.hpp>

struct xcb_connection_t;

namespace eng::detail {

class SharedMemoryScreen {
 public:
  /// A connection of its own to the window's display, for the thread that calls show(). Null when
  /// the window is not on X or the server cannot share memory with this process (a display
  /// elsewhere, or one without the extension).
  static std::unique_ptr<SharedMemoryScreen> open(SDL_Window* window);
  ~SharedMemoryScreen();
  SharedMemoryScreen(const SharedMemoryScreen&) = delete;
  SharedMemoryScreen& operator=(const SharedMemoryScreen&) = delete;

  /// Reads the picture of `size` from the bound read framebuffer (which waits for its pixels) and
  /// puts it into the window. False when the display went away or refused: the caller then swaps.
  bool show(glm::ivec2 size);

 private:
  struct Buffer {
    int id = -1;
    void* memory = nullptr;
    unsigned segment = 0;  // the server's name for it; 0 when not attached
    bool pending = false;  // the server has not yet copied it
  };

  SharedMemoryScreen(xcb_connection_t* connection, unsigned window, unsigned char depth,
                     unsigned char completion);
  bool resize(glm::ivec2 size);
  void release();
  /// Waits until the server is done with `buffer`. False when the connection broke or the server
  /// refused a put, which then never completes.
  bool wait(Buffer& buffer);

  xcb_connection_t* connection_;
  unsigned window_;
  unsigned gc_ = 0;
  unsigned char depth_;
  unsigned char completion_;  // the event that says a put is done
  glm::ivec2 size_{0};
  std::array<Buffer, 2> buffers_;
  unsigned next_ = 0;
};

}  // namespace eng::detail
