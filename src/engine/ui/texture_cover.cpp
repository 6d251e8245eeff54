/*
 * Answers how many blocks of a rectangle of texels hold something visible, see-through or not
 * plain white, without reading the texels again. The constructor flags each block of kBlock x
 * kBlock texels and turns the flags into summed tables; count then needs four reads for each part
 * of the rectangle. TextureCovers keeps one cover per texture and rebuilds it when the texture's
 * version changes.
 */
#include "engine/ui/detail/texture_cover.h"

#include <algorithm>
#include <utility>

namespace eng::detail {

TextureCover::TextureCover(const Texture& texture)
    : width_(std::max(texture.width, 0)),
      height_(std::max(texture.height, 0)),
      columns_((width_ + kBlock - 1) / kBlock),
      rows_((height_ + kBlock - 1) / kBlock),
      clamp_(texture.clamp) {
  const auto columns = static_cast<std::size_t>(columns_), stride = columns + 1;
  std::vector<std::uint8_t> shown(columns * static_cast<std::size_t>(rows_)), seeThrough(shown.size()),
      notWhite(shown.size());
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t* texel = &texture.rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
      const std::size_t block =
          static_cast<std::size_t>(y / kBlock) * columns + static_cast<std::size_t>(x / kBlock);
      shown[block] |= texel[3] > 0;
      seeThrough[block] |= texel[3] < 255;
      // The AND is 255 only when all four bytes are, so white that is partly transparent counts as
      // not white.
      notWhite[block] |= (texel[0] & texel[1] & texel[2] & texel[3]) != 255;
    }
  // Each block's flag summed over every rectangle from the top left.
  const auto sum = [&](const std::vector<std::uint8_t>& flags, std::vector<std::uint32_t>& sums) {
    // The extra row and column of zeros let count read at a block index of 0 without a special
    // case. Flags 1 0 over 1 1 give 1 1 over 2 3 inside that border.
    sums.assign(stride * (static_cast<std::size_t>(rows_) + 1), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(rows_); ++y) {
      std::uint32_t row = 0;
      for (std::size_t x = 0; x < columns; ++x) {
        row += flags[y * columns + x];
        sums[(y + 1) * stride + x + 1] = sums[y * stride + x + 1] + row;
      }
    }
  };
  sum(shown, shown_);
  sum(seeThrough, seeThrough_);
  sum(notWhite, notWhite_);
}

long TextureCover::count(const std::vector<std::uint32_t>& sums, glm::ivec4 texels) const {
  if (width_ <= 0 || height_ <= 0 || texels.z <= texels.x || texels.w <= texels.y) return 0;
  // One range of texels along an axis as at most two ranges of blocks inside the picture: a
  // clamped picture reads its edge texels past the ends, a repeating one wraps round (a range
  // wider than the picture reads it all).
  const auto split = [this](int from, int to, int side) {
    std::vector<std::pair<int, int>> parts;
    if (clamp_ || to - from >= side) {
      parts.emplace_back(std::clamp(from, 0, side - 1), std::clamp(to, 1, side));
    } else {
      // % keeps the sign of a negative number, hence the added side. With a side of 64, -3 to 5
      // starts at 61 and ends at 69: the parts are 61 to 64 and 0 to 5.
      const int start = ((from % side) + side) % side, end = start + (to - from);
      parts.emplace_back(start, std::min(end, side));
      if (end > side) parts.emplace_back(0, end - side);
    }
    for (auto& [a, b] : parts) {
      a /= kBlock;
      // The end rounds up, so a block that is only partly covered counts whole.
      b = (b + kBlock - 1) / kBlock;
    }
    return parts;
  };
  const auto stride = static_cast<std::size_t>(columns_) + 1;
  const auto at = [&](int x, int y) {
    return static_cast<long>(sums[static_cast<std::size_t>(y) * stride + x]);
  };
  long total = 0;
  for (auto [x0, x1] : split(texels.x, texels.z, width_))
    for (auto [y0, y1] : split(texels.y, texels.w, height_))
      total += at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
  return total;
}

const TextureCover& TextureCovers::of(const TexturePtr& texture) {
  Entry& entry = entries_[texture.get()];
  // A new texture can get the address of a freed one, so the key alone proves nothing: the weak
  // pointer must still lead to this same texture. The texture must not be null, as its version is
  // read.
  if (!entry.cover || entry.texture.lock() != texture || entry.version != texture->version) {
    entry.texture = texture;
    entry.version = texture->version;
    entry.cover = std::make_unique<TextureCover>(*texture);
  }
  return *entry.cover;
}

void TextureCovers::purge() {
  std::erase_if(entries_, [](const auto& e) { return e.second.texture.expired(); });
}

}  // namespace eng::detail
