#include "engine/render/texture.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <system_error>

namespace eng {
namespace {

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int w, int h, glm::vec4 fill) : width(w), height(h), rgba(std::size_t(w) * h * 4) {
  const std::uint8_t px[4] = {toByte(fill.x), toByte(fill.y), toByte(fill.z), toByte(fill.w)};
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy_n(px, 4, rgba.begin() + std::ptrdiff_t(i));
}

void Texture::setPixel(int x, int y, glm::vec4 colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  p[0] = toByte(colour.x);
  p[1] = toByte(colour.y);
  p[2] = toByte(colour.z);
  p[3] = toByte(colour.w);
}

glm::vec4 Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(0);
  const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

bool Image::savePng(const std::string& path) const {
  if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  // Cairo keeps premultiplied alpha in native-endian 32-bit words.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
      const std::uint32_t a = p[3];
      auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(surface);
  // Written beside the target under a name of its own and renamed, so that a reader never sees
  // half a file and two writers of one path never trip over each other's.
  std::random_device entropy;
  const std::string temporary = fmt::format("{}.{:08x}{:08x}.png.tmp", path, entropy(), entropy());
  const bool written = cairo_surface_write_to_png(surface, temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace eng
