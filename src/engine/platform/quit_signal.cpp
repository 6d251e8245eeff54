#include "engine/platform/quit_signal.h"

#include <atomic>
#include <csignal>

namespace eng {
namespace {

// A signal handler can reach nothing but a lock-free object with static storage: this flag is the
// one piece of process-wide state in the engine, written only by the handler and by clear().
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the signal handler writes it
std::atomic<bool> quitFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onQuitSignal(int) { quitFlag.store(true, std::memory_order_relaxed); }

}  // namespace

struct QuitSignal::Previous {
  struct sigaction term {};
  struct sigaction interrupt {};
};

QuitSignal::QuitSignal() : previous_(std::make_unique<Previous>()) {
  quitFlag = false;
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read blocked on standard input (playtest) wakes up and sees the end of input.
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, &previous_->term);
  sigaction(SIGINT, &action, &previous_->interrupt);
}

QuitSignal::~QuitSignal() {
  sigaction(SIGTERM, &previous_->term, nullptr);
  sigaction(SIGINT, &previous_->interrupt, nullptr);
}

bool QuitSignal::raised() const { return quitFlag.load(std::memory_order_relaxed); }

void QuitSignal::clear() { quitFlag = false; }

}  // namespace eng
