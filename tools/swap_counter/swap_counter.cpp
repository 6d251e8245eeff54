// Counts the pictures that a program puts in its window, from outside it: loaded ahead of the
// program's libraries (LD_PRELOAD), it stands in front of the window library's buffer swap and of
// the X server's shared-memory put (which the game uses instead of the swap on a software
// rasteriser), counts each picture, from whichever thread shows it (in the game, the window's own;
// a put made inside a swap, by the driver, is the swap's), and reads the
// processor time of the process's first thread, the game thread (its logic, and handing each
// picture's calls to the driver's own thread).
//
//   SWAP_COUNTER_FILE=FILE LD_PRELOAD=libswap_counter.so PROGRAM ...
//
// FILE gets a line about every quarter of a second: "SECONDS SWAPS THREAD_SECONDS CPU_SECONDS",
// the wall time, the swaps, the game thread's processor time and that of every thread of the
// process (the renderer's own threads too), all counted from the first swap, so that a reader can
// take any stretch of the run by difference.
// Without SWAP_COUNTER_FILE it counts nothing and only passes the swaps on.
//
// Why from outside: the figures are those of the game as it ships, built and run the same way,
// and a swap counted here is one that reached the driver, not one the game believes it made.
#include <dlfcn.h>
#include <pthread.h>
#include <xcb/shm.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapFunction = void (*)(void*);
using PutFunction = decltype(&xcb_shm_put_image);

/// Inside a swap on this thread: a put there is the driver's, and the swap counts.
thread_local bool swapping = false;

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

/// The process's first thread, which runs the game: the swaps may come from another one.
pthread_t gameThread;
__attribute__((constructor)) void rememberGameThread() { gameThread = pthread_self(); }

double gameThreadSeconds() {
  clockid_t clock{};
  return pthread_getcpuclockid(gameThread, &clock) == 0 ? seconds(clock) : seconds(CLOCK_THREAD_CPUTIME_ID);
}

struct Counter {
  SwapFunction next = nullptr;
  PutFunction nextPut = nullptr;
  std::FILE* out = nullptr;
  bool started = false;
  long swaps = 0;
  double wallAtStart = 0, threadAtStart = 0, processAtStart = 0, lastLine = 0;

  void start() {
    started = true;
    next = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    nextPut = reinterpret_cast<PutFunction>(dlsym(RTLD_NEXT, "xcb_shm_put_image"));
    if (!next) std::fprintf(stderr, "swap_counter: no window library's swap to pass the swaps on to\n");
    if (const char* file = std::getenv("SWAP_COUNTER_FILE"); file && *file) {
      out = std::fopen(file, "w");
      if (!out) std::fprintf(stderr, "swap_counter: cannot write %s\n", file);
    }
    wallAtStart = seconds(CLOCK_MONOTONIC);
    threadAtStart = gameThreadSeconds();
    processAtStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
  }

  void counted() {
    ++swaps;
    const double wall = seconds(CLOCK_MONOTONIC) - wallAtStart;
    if (wall - lastLine < 0.25) return;
    lastLine = wall;
    std::fprintf(out, "%.4f %ld %.4f %.4f\n", wall, swaps, gameThreadSeconds() - threadAtStart,
                 seconds(CLOCK_PROCESS_CPUTIME_ID) - processAtStart);
    std::fflush(out);
  }
};

/// The one counter of the process, made at the first swap.
Counter& counter() {
  static Counter c;
  return c;
}

}  // namespace

// The window library's own entry, by its name; the call goes on to the real one.
extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
  Counter& c = counter();
  if (!c.started) c.start();
  swapping = true;
  if (c.next) c.next(window);
  swapping = false;
  if (c.out) c.counted();
}

// The X server's shared-memory put, by its name: a picture when the program itself makes it.
extern "C" __attribute__((visibility("default"))) xcb_void_cookie_t xcb_shm_put_image(
    xcb_connection_t* connection, xcb_drawable_t drawable, xcb_gcontext_t gc, uint16_t totalWidth,
    uint16_t totalHeight, uint16_t sourceX, uint16_t sourceY, uint16_t sourceWidth, uint16_t sourceHeight,
    int16_t x, int16_t y, uint8_t depth, uint8_t format, uint8_t sendEvent, xcb_shm_seg_t segment,
    uint32_t offset) {
  Counter& c = counter();
  if (!c.started) c.start();
  xcb_void_cookie_t cookie{};
  if (c.nextPut)
    cookie = c.nextPut(connection, drawable, gc, totalWidth, totalHeight, sourceX, sourceY, sourceWidth,
                       sourceHeight, x, y, depth, format, sendEvent, segment, offset);
  if (c.out && !swapping) c.counted();
  return cookie;
}
