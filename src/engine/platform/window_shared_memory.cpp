/*
 * Moves finished pictures from OpenGL into an X11 window through two System V segments that this
 * process and the X server both map. Opening checks that the window's pixel layout is the one the
 * conversion writes, then proves the sharing with a one-pixel resize. Each show reads the
 * framebuffer into the next segment, reorders it in place and queues a put. The segment stays
 * pending until the server's completion event arrives on the private connection, so a segment is
 * waited for before it is written again.
 */
#include "engine/platform/window_shared_memory.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <SDL_syswm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <spdlog/spdlog.h>

#include "engine/render/detail/gl_impl.h"

namespace eng::detail {
namespace {

/// The visual of `visualId` on the connection's screens, or null.
const xcb_visualtype_t* findVisual(xcb_connection_t* connection, xcb_visualid_t visualId) {
  // Visuals are listed per depth and depths per screen, hence three loops. The result points into
  // the connection's setup data, so it lasts until the disconnect and is not freed.
  for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
       xcb_screen_next(&screen))
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
      for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
        if (visual.data->visual_id == visualId) return visual.data;
  return nullptr;
}

/// Whether the server keeps pixels of `depth` in 32 bits.
bool thirtyTwoBits(xcb_connection_t* connection, unsigned char depth) {
  // Depth counts the meaningful bits and bits_per_pixel the stored ones: depth 24 may be packed in
  // 24 or padded to 32, and only the padded form fits the word-sized pixels written here.
  for (auto format = xcb_setup_pixmap_formats_iterator(xcb_get_setup(connection)); format.rem;
       xcb_format_next(&format))
    if (format.data->depth == depth) return format.data->bits_per_pixel == 32;
  return false;
}

/// The driver's rows go bottom up in red, green, blue, alpha bytes; the window's top down as
/// little-endian words of blue, green, red and an unused byte.
void toWindowOrder(std::uint32_t* pixels, glm::ivec2 size) {
  const auto swizzle = [](std::uint32_t p) {
    // Green stays, red and blue trade places and the top byte is filled: 0x80332211 (red 0x11,
    // green 0x22, blue 0x33) becomes 0xff112233.
    return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu) | 0xff000000u;
  };
  const std::size_t width = std::size_t(size.x);
  // Flips and converts in one pass without a second buffer. With 5 rows, 0 trades with 4 and 1
  // with 3, and row 2 is converted where it is.
  for (int top = 0, bottom = size.y - 1; top <= bottom; ++top, --bottom) {
    std::uint32_t* a = pixels + std::size_t(top) * width;
    std::uint32_t* b = pixels + std::size_t(bottom) * width;
    if (a == b) {
      for (std::size_t x = 0; x < width; ++x) a[x] = swizzle(a[x]);
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t p = a[x];
      a[x] = swizzle(b[x]);
      b[x] = swizzle(p);
    }
  }
}

}  // namespace

std::unique_ptr<SharedMemoryScreen> SharedMemoryScreen::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to know its layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  const auto windowId = xcb_window_t(info.info.x11.window);

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  // For use only while this function still owns the connection. A connection that failed to open
  // is also an object that must be disconnected.
  const auto refuse = [&](const char* why) -> std::unique_ptr<SharedMemoryScreen> {
    spdlog::info("pictures go to the display through its connection: {}", why);
    xcb_disconnect(connection);
    return nullptr;
  };
  if (xcb_connection_has_error(connection)) return refuse("no connection of its own to the display");
  // This reply is cached by the connection and must not be freed, unlike the two replies below,
  // which belong to the caller.
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
  if (!extension || !extension->present) return refuse("the display shares no memory");

  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, windowId), nullptr);
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, windowId), nullptr);
  const xcb_visualtype_t* visual = attributes ? findVisual(connection, attributes->visual) : nullptr;
  // A missing geometry reply gives depth 0, which the test below refuses.
  const unsigned char depth = geometry ? geometry->depth : 0;
  std::free(attributes);
  std::free(geometry);
  if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR || visual->red_mask != 0xff0000u ||
      visual->green_mask != 0xff00u || visual->blue_mask != 0xffu || (depth != 24 && depth != 32) ||
      !thirtyTwoBits(connection, depth))
    return refuse("the window's pixels are not in 8-bit red, green and blue");

  // From here the screen owns the connection and its destructor closes it, so a later failure must
  // not go through refuse, which would disconnect twice. The server assigns the extension's event
  // numbers at run time, so the completion's code is worked out from the base.
  std::unique_ptr<SharedMemoryScreen> screen(new SharedMemoryScreen(
      connection, windowId, depth, static_cast<unsigned char>(extension->first_event + XCB_SHM_COMPLETION)));
  // A display on another machine has the extension and still cannot attach this machine's memory:
  // try once before the first picture.
  if (!screen->resize({1, 1})) return nullptr;
  return screen;
}

SharedMemoryScreen::SharedMemoryScreen(xcb_connection_t* connection, unsigned window, unsigned char depth,
                                       unsigned char completion)
    : connection_(connection), window_(window), depth_(depth), completion_(completion) {
  gc_ = xcb_generate_id(connection_);
  xcb_create_gc(connection_, gc_, window_, 0, nullptr);
}

SharedMemoryScreen::~SharedMemoryScreen() {
  // The detach requests need the connection, so this comes before the disconnect.
  release();
  xcb_free_gc(connection_, gc_);
  xcb_disconnect(connection_);
}

void SharedMemoryScreen::release() {
  // No wait: the server takes its requests in order, so it copies what it was given before it lets
  // go of the memory, and the process only gives up its own view of it.
  for (Buffer& buffer : buffers_) {
    // The two are tested apart because memory can be mapped here while the server refused to
    // attach it.
    if (buffer.segment) xcb_shm_detach(connection_, buffer.segment);
    if (buffer.memory) shmdt(buffer.memory);
    buffer = {};
  }
  xcb_flush(connection_);
  // No size that show() accepts equals this, so the next picture makes new segments.
  size_ = {0, 0};
}

bool SharedMemoryScreen::resize(glm::ivec2 size) {
  release();
  // Widened before multiplying, so that the product is not computed in int.
  const std::size_t bytes = std::size_t(size.x) * std::size_t(size.y) * 4;
  for (Buffer& buffer : buffers_) {
    buffer.id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (buffer.id < 0) break;
    buffer.memory = shmat(buffer.id, nullptr, 0);
    // shmat reports failure as -1; null is what release() takes as not mapped.
    if (buffer.memory == reinterpret_cast<void*>(-1)) buffer.memory = nullptr;
    if (buffer.memory) {
      buffer.segment = xcb_generate_id(connection_);
      // The check waits for the server's answer, so the segment is marked for removal only after
      // the server has tried to attach it.
      xcb_generic_error_t* error =
          xcb_request_check(connection_, xcb_shm_attach_checked(connection_, buffer.segment, buffer.id, 0));
      if (error) buffer.segment = 0;
      std::free(error);
    }
    // Marked for removal at once: it goes when both sides have let it go, even after a crash.
    shmctl(buffer.id, IPC_RMID, nullptr);
    if (!buffer.segment) break;
  }
  // The loop stops at the first failure, so an attached last buffer means that all are attached.
  if (!buffers_.back().segment) {
    spdlog::info("pictures go to the display through its connection: it cannot attach this process's memory");
    release();
    return false;
  }
  size_ = size;
  return true;
}

bool SharedMemoryScreen::wait(Buffer& buffer) {
  while (buffer.pending) {
    xcb_generic_event_t* event = xcb_wait_for_event(connection_);
    if (!event) return false;  // the connection broke
    // The top bit only marks events sent by another client; the mask leaves the event's code.
    if ((event->response_type & 0x7f) == completion_) {
      const auto* done = reinterpret_cast<const xcb_shm_completion_event_t*>(event);
      // Matched by segment, as the completion read may be the other buffer's.
      for (Buffer& b : buffers_)
        if (b.segment == done->shmseg) b.pending = false;
    } else if (event->response_type == 0) {
      // A put that failed (the window went) never completes.
      spdlog::warn("the display refused a picture (error {})",
                   int(reinterpret_cast<const xcb_generic_error_t*>(event)->error_code));
      std::free(event);
      // Left set, a flag whose completion never comes would block a later wait for ever.
      for (Buffer& b : buffers_) b.pending = false;
      return false;
    }
    std::free(event);
  }
  return true;
}

bool SharedMemoryScreen::show(glm::ivec2 size) {
  // An empty picture counts as shown.
  if (size.x <= 0 || size.y <= 0) return true;
  if (size != size_ && !resize(size)) return false;
  Buffer& buffer = buffers_[next_];
  if (!wait(buffer)) return false;
  // Buffers alternate: the third picture waits for the first one's copy, while the second may
  // still be pending.
  next_ = (next_ + 1) % buffers_.size();
  // Rows must follow each other without padding, as toWindowOrder steps by width: at an alignment
  // of 8, a row of 3 pixels would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, buffer.memory);
  toWindowOrder(static_cast<std::uint32_t*>(buffer.memory), size);
  // The 1 after the format asks for the completion event, without which wait() would never see
  // this buffer finished.
  xcb_shm_put_image(connection_, window_, gc_, std::uint16_t(size.x), std::uint16_t(size.y), 0, 0,
                    std::uint16_t(size.x), std::uint16_t(size.y), 0, 0, depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 1,
                    buffer.segment, 0);
  buffer.pending = true;
  xcb_flush(connection_);
  // This asks the server nothing: a refused put comes to light in a later wait().
  return !xcb_connection_has_error(connection_);
}

}  // namespace eng::detail
