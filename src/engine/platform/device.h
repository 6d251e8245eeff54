#pragma once
// The device: vibration, the screen kept awake, quitting, links, the local clock and language.
// Clock and language are replaceable (tests, tools, and the --language flag).
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// An http or https address with a host, and nothing a program could take for a second argument,
/// an option or a new line: what openLink opens and what the game fetches pictures from.
bool isWebLink(std::string_view url);

class Device {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  /// Vibration is gamepad rumble on a desktop; `seconds` long (a negative time is 0; NaN is ignored).
  void vibrate(float seconds);
  void keepScreenAwake(bool on) { awake_ = on; }
  bool screenKeptAwake() const { return awake_; }
  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  /// Opens http and https links only, never through a shell; false for anything else. An accepted
  /// link is recorded and handed to linkOpener, whose answer this returns (true when none is set).
  /// Spaces and control characters are refused: a real address has them percent-encoded.
  bool openLink(const std::string& url);
  std::string language() const { return language_; }
  void setLanguage(std::string code) { language_ = std::move(code); }
  /// Local wall clock.
  TimePoint now() const { return clock_ ? clock_() : std::chrono::system_clock::now(); }
  void setClock(std::function<TimePoint()> clock) { clock_ = std::move(clock); }
  std::string platform() const { return "Linux"; }

  // Backends set by the platform layer.
  std::function<void(float)> rumble;
  std::function<bool(const std::string&)> linkOpener;

  /// What happened since the last call (tools and tests).
  std::vector<float> takeVibrations();
  std::vector<std::string> takeLinks();

 private:
  bool awake_ = false;
  bool quit_ = false;
  std::string language_ = "en";
  std::function<TimePoint()> clock_;
  std::vector<float> vibrations_;
  std::vector<std::string> links_;
};

/// The device language from the environment: the first set of LANGUAGE (its first entry), LC_ALL,
/// LC_MESSAGES and LANG, as "en", "ru" …; "C", "POSIX", nothing set or nonsense give "en".
std::string systemLanguage();

/// A link opener for a desktop: starts xdg-open with the address as its one argument (no shell)
/// and does not wait for it. False when xdg-open cannot be started.
std::function<bool(const std::string&)> defaultLinkOpener();

}  // namespace eng
