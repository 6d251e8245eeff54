#pragma once
// Textures made while running (jerseys, flags, text, ramps), uploaded on change.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4, top row first, straight (not premultiplied) alpha
  bool clamp = false;
  bool bilinear = true;
  std::uint64_t version = 1;  // bump after writing pixels

  Texture() = default;
  Texture(int w, int h, glm::vec4 fill = glm::vec4(1));
  void setPixel(int x, int y, glm::vec4 colour);
  glm::vec4 pixel(int x, int y) const;
  void touch() { ++version; }
};

using TexturePtr = std::shared_ptr<Texture>;

/// The widest and tallest picture that decodePng accepts, in pixels.
inline constexpr int kLargestDecodedSide = 4096;

/// A PNG picture from its bytes (a download): null when they are not a whole PNG, or when it is
/// larger than kLargestDecodedSide on a side.
TexturePtr decodePng(std::string_view bytes);

/// An RGBA picture read back from the screen, or made for a file.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  /// Writes a PNG; false (and nothing half-written left behind) on failure.
  bool savePng(const std::string& path) const;
};

}  // namespace eng
