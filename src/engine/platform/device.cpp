#include "engine/platform/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include <spdlog/spdlog.h>

// POSIX declares it in no header (only GNU's unistd.h does), and it is the process's own.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern char** environ;

namespace eng {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

/// The language part of a locale name: "pt_BR.UTF-8" → "pt"; "C", "POSIX" and anything that is
/// not two or three letters → "en".
std::string languageOf(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@-");
  const std::string_view code = locale.substr(0, end);
  if (code.size() < 2 || code.size() > 3) return "en";
  std::string lower;
  for (const char c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

}  // namespace

void Device::vibrate(float seconds) {
  if (!std::isfinite(seconds)) return;
  seconds = std::max(seconds, 0.0f);
  vibrations_.push_back(seconds);
  if (rumble) rumble(seconds);
}

bool isWebLink(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7f) return false;
  }
  return true;
}

bool Device::openLink(const std::string& url) {
  if (!isWebLink(url)) {
    spdlog::warn("refused to open a link that is not a web address: {:?}", url);
    return false;
  }
  links_.push_back(url);
  return linkOpener ? linkOpener(url) : true;
}

std::vector<float> Device::takeVibrations() { return std::exchange(vibrations_, {}); }

std::vector<std::string> Device::takeLinks() { return std::exchange(links_, {}); }

std::string systemLanguage() {
  // The order gettext reads them in; the first one set decides.
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (const std::string_view first = rest.substr(0, colon); !first.empty()) return languageOf(first);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return languageOf(value);
  }
  return "en";
}

std::function<bool(const std::string&)> defaultLinkOpener() {
  return [](const std::string& url) {
    // An argument vector and no shell: nothing in the address can become a command.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
      spdlog::warn("cannot open the link {}: xdg-open did not start", url);
      return false;
    }
    // The game does not wait for the browser; a thread of its own collects the exit, so that no
    // finished child lingers.
    std::thread([child] {
      int status = 0;
      waitpid(child, &status, 0);
    }).detach();
    return true;
  };
}

}  // namespace eng
