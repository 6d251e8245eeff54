/*
 * Converts pictures between PNG files and rows of straight RGBA bytes, and gives pixel access to a
 * texture held in memory. Decoding checks the header itself, then lets cairo pull the bytes
 * through a callback and divides the alpha out of each pixel. Saving goes the other way: it
 * multiplies the alpha in, has cairo write a temporary file and renames that into place. Failures
 * come back as null or false, and each path destroys the cairo surface it made.
 */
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

// Clamps first, so values outside 0 to 1 saturate instead of wrapping; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

/// Reads a big-endian 32-bit number.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The cast matters: where char is signed, a byte of 0x80 or more would be sign-extended and set
  // all the bits above it.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// A view and a position, not a copy: the bytes must stay alive until cairo has finished reading.
struct PngReader {
  std::string_view bytes;
  std::size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto& reader = *static_cast<PngReader*>(closure);
  // The position never passes the end, so the subtraction cannot wrap. A truncated file fails
  // here, and decodePng then returns null.
  if (reader.bytes.size() - reader.at < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(reader.bytes.data() + reader.at, length, data);
  reader.at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

TexturePtr decodePng(std::string_view bytes) {
  // The signature, then the header chunk with the size: read before anything is allocated for it.
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // 24 bytes reach just past the height: signature 8, chunk length 4, type 4, width 4, height 4.
  // The length test comes first because substr throws when it starts past the end.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return nullptr;
  const std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
  if (w == 0 || h == 0 || w > kLargestDecodedSide || h > kLargestDecodedSide) return nullptr;
  PngReader reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  auto texture = std::make_shared<Texture>(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width * 4, so rows are stepped in bytes before the
    // cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Cairo keeps premultiplied alpha in native-endian 32-bit words; RGB24 has none.
      const std::uint32_t word = row[x];
      const std::uint32_t a = format == CAIRO_FORMAT_ARGB32 ? word >> 24 : 255;
      auto straight = [a](std::uint32_t c) {
        // Half of alpha is added to round to nearest: a stored 64 at alpha 128 gives 16384 / 128 =
        // 128. Zero alpha would divide by zero, so it yields black.
        return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      };
      std::uint8_t* p = &texture->rgba[(std::size_t(y) * width + x) * 4];
      p[0] = straight((word >> 16) & 0xff);
      p[1] = straight((word >> 8) & 0xff);
      p[2] = straight(word & 0xff);
      p[3] = static_cast<std::uint8_t>(a);
    }
  }
  cairo_surface_destroy(surface);
  texture->clamp = true;
  return texture;
}

Texture::Texture(int w, int h, glm::vec4 fill) : width(w), height(h), rgba(std::size_t(w) * h * 4) {
  const std::uint8_t px[4] = {toByte(fill.x), toByte(fill.y), toByte(fill.z), toByte(fill.w)};
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy_n(px, 4, rgba.begin() + std::ptrdiff_t(i));
}

// Writes outside the picture are ignored. The version stays as it is, so call touch() once the
// pixels are written.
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
      // Rounded inverse of the decoder's division: 128 at alpha 128 gives 16511 / 255 = 64.
      auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  // Cairo must be told that its pixels were changed directly before it reads them again.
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
