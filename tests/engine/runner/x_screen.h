#pragma once
// What an X server's screen shows, kept apart from the tests: X's headers define names that
// clash with the test library's.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace eng::testing {

/// A connection to the X server of `display`, for reading its screen.
class XScreen {
 public:
  /// Null when the server does not answer.
  static std::unique_ptr<XScreen> open(const std::string& display);
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;
  /// The pixel at `at` from the screen's top left, 0..255 a channel; -1s when it cannot be read.
  glm::ivec3 pixel(glm::ivec2 at) const;

 private:
  explicit XScreen(void* display) : display_(display) {}
  void* display_;
};

}  // namespace eng::testing
