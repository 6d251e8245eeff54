// Counts the pictures that a program puts in its window, from outside it: loaded ahead of the
// program's libraries (LD_PRELOAD), it stands in front of the window library's buffer swap,
// counts each swap, from whichever thread swaps (in the game, the window's own), and reads the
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

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapFunction = void (*)(void*);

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
  std::FILE* out = nullptr;
  bool started = false;
  long swaps = 0;
  double wallAtStart = 0, threadAtStart = 0, processAtStart = 0, lastLine = 0;

  void start() {
    started = true;
    next = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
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
  if (c.next) c.next(window);
  if (c.out) c.counted();
}
