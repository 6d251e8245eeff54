/*
 * Creates Cairo image surfaces, blurs them in place and copies them out as textures. Pixel memory
 * is touched directly here, so pending drawing is flushed before it is read, and the blur marks
 * the surface dirty after writing. Blurring works on premultiplied values, so transparent pixels
 * add no colour of their own; only the copy to a texture divides the alpha out.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/ui/detail/cairo_pixels.h"

namespace eng::detail {

SurfacePtr newSurface(int width, int height) {
  return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)));
}

TexturePtr toTexture(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  auto texture = std::make_shared<Texture>();
  texture->width = cairo_image_surface_get_width(surface);
  texture->height = cairo_image_surface_get_height(surface);
  texture->clamp = true;
  texture->rgba.resize(static_cast<std::size_t>(texture->width) * texture->height * 4);
  // Cairo chooses the stride, so source rows are stepped by it while the texture's rows are
  // packed.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::uint8_t* out = texture->rgba.data();
  for (int y = 0; y < texture->height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < texture->width; ++x, out += 4) {
      const std::uint32_t argb = row[x];  // one native word: alpha in the top byte
      const std::uint32_t a = argb >> 24;
      // Nothing can be divided by zero alpha, so such pixels become all zero.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Divides by alpha, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
      // The cap keeps a channel larger than its alpha from wrapping round.
      auto straight = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
      };
      out[0] = straight((argb >> 16) & 0xFF);
      out[1] = straight((argb >> 8) & 0xFF);
      out[2] = straight(argb & 0xFF);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return texture;
}

namespace {

/// One running-sum box pass over each row (or column) of 4-byte pixels, clamped at the edges.
void boxPass(std::uint8_t* data, int count, int length, std::ptrdiff_t lineStep, std::ptrdiff_t pixelStep,
             int radius) {
  // The pass writes over its own input, so it reads from a copy of the line.
  std::vector<std::uint8_t> line(static_cast<std::size_t>(length) * 4);
  const int window = 2 * radius + 1;
  for (int l = 0; l < count; ++l) {
    std::uint8_t* base = data + l * lineStep;
    for (int i = 0; i < length; ++i) std::memcpy(&line[i * 4], base + i * pixelStep, 4);
    auto at = [&](int i, int c) { return static_cast<int>(line[std::clamp(i, 0, length - 1) * 4 + c]); };
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += at(i, c);
      for (int i = 0; i < length; ++i) {
        base[i * pixelStep + c] = static_cast<std::uint8_t>(sum / window);
        sum += at(i + radius + 1, c) - at(i - radius, c);
      }
    }
  }
}

}  // namespace

void boxBlur(cairo_surface_t* surface, float radius) {
  // Three passes of a box half the radius wide come close to a Gaussian that fades out at `radius`.
  const int box = static_cast<int>(std::lround(radius * 0.5f));
  // A radius below 1 rounds to no box and leaves the picture as it is.
  if (box < 1) return;
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint8_t* data = cairo_image_surface_get_data(surface);
  for (int pass = 0; pass < 3; ++pass) {
    // Rows first, then columns: the same pass with the two steps and the two lengths swapped.
    boxPass(data, height, width, stride, 4, box);
    boxPass(data, width, height, 4, stride, box);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace eng::detail
