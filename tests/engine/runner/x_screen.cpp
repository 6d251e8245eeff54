/*
 * Reads single pixels off an X server's root window: open() makes the connection, pixel() fetches
 * a one-by-one image through it, and the destructor closes it.
 */
#include "engine/runner/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace eng::testing {

std::unique_ptr<XScreen> XScreen::open(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  return connection ? std::unique_ptr<XScreen>(new XScreen(connection)) : nullptr;
}

XScreen::~XScreen() { XCloseDisplay(static_cast<Display*>(display_)); }

glm::ivec3 XScreen::pixel(glm::ivec2 at) const {
  auto* display = static_cast<Display*>(display_);
  XImage* image = XGetImage(display, DefaultRootWindow(display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return glm::ivec3(-1);
  const unsigned long value = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // Takes red, green and blue from bits 16, 8 and 0 up: 0x336699 gives 51, 102, 153.
  return {int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)};
}

}  // namespace eng::testing
