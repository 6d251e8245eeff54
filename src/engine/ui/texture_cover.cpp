#include "engine/ui/detail/texture_cover.h"

#include <algorithm>
#include <utility>

namespace eng::detail {

TextureCover::TextureCover(const Texture& texture)
    : width_(texture.width), height_(texture.height), clamp_(texture.clamp) {
  const auto w = static_cast<std::size_t>(std::max(width_, 0)),
             h = static_cast<std::size_t>(std::max(height_, 0));
  shown_.assign((w + 1) * (h + 1), 0);
  seeThrough_.assign((w + 1) * (h + 1), 0);
  for (std::size_t y = 0; y < h; ++y) {
    std::uint32_t shownRow = 0, seeThroughRow = 0;
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint8_t alpha = texture.rgba[(y * w + x) * 4 + 3];
      shownRow += alpha > 0 ? 1 : 0;
      seeThroughRow += alpha < 255 ? 1 : 0;
      const std::size_t at = (y + 1) * (w + 1) + x + 1, above = y * (w + 1) + x + 1;
      shown_[at] = shown_[above] + shownRow;
      seeThrough_[at] = seeThrough_[above] + seeThroughRow;
    }
  }
}

long TextureCover::count(const std::vector<std::uint32_t>& sums, glm::ivec4 texels) const {
  if (width_ <= 0 || height_ <= 0 || texels.z <= texels.x || texels.w <= texels.y) return 0;
  // One range along an axis as at most two inside the picture: a clamped one reads its edge
  // texels past the ends, a repeating one wraps round (a range wider than the picture reads it all).
  const auto split = [this](int from, int to, int side) {
    std::vector<std::pair<int, int>> parts;
    if (clamp_ || to - from >= side) {
      parts.emplace_back(std::clamp(from, 0, side - 1), std::clamp(to, 1, side));
      return parts;
    }
    const int start = ((from % side) + side) % side, end = start + (to - from);
    parts.emplace_back(start, std::min(end, side));
    if (end > side) parts.emplace_back(0, end - side);
    return parts;
  };
  const auto stride = static_cast<std::size_t>(width_) + 1;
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
