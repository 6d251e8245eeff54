#pragma once
// Private: which texels of a widget's picture show at all, and which hide what lies below, so
// that drawing can leave out the parts of large quads that would blend nothing, and whole quads
// that a solid one drawn later covers.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace eng::detail {

/// Counts of blocks of texels summed over every rectangle from the top left corner, so that any
/// region is asked in four reads. A region is asked by the blocks it touches: the answers err
/// only towards drawing, never towards leaving out what shows.
class TextureCover {
 public:
  explicit TextureCover(const Texture& texture);
  /// Whether every texel a sampler may read for [x0, x1) x [y0, y1) (texels from the top left)
  /// is wholly transparent, or wholly opaque; a region past the edges reads the edge texels of a
  /// clamped picture and the far side of a repeating one.
  bool clear(glm::ivec4 texels) const { return count(shown_, texels) == 0; }
  bool solid(glm::ivec4 texels) const { return count(seeThrough_, texels) == 0; }
  /// Whether every texel a sampler may read there is opaque white: the quad shows its colour alone.
  bool white(glm::ivec4 texels) const { return count(notWhite_, texels) == 0; }

 private:
  /// Texels a side of a block: a sixteenth of the sums that texels would take.
  static constexpr int kBlock = 4;
  int width_, height_, columns_, rows_;
  bool clamp_;
  std::vector<std::uint32_t> shown_, seeThrough_, notWhite_;  // (columns + 1) x (rows + 1) blocks
  long count(const std::vector<std::uint32_t>& sums, glm::ivec4 texels) const;
};

/// The covers of the pictures drawn large, kept while their texture lives and is unchanged.
class TextureCovers {
 public:
  const TextureCover& of(const TexturePtr& texture);
  void purge();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    std::uint64_t version = 0;
    std::unique_ptr<TextureCover> cover;
  };
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace eng::detail
