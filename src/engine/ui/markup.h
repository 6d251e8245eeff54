#pragma once
// Colour markup in labels: "[RRGGBB]red[-]" and "[RRGGBBAA]" with alpha. Tags nest, "[-]" goes
// back to the colour before; anything else in brackets is plain text.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

/// A coloured stretch of the plain text, in bytes.
struct ColourSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  glm::vec4 colour{1};
};

struct MarkedText {
  std::string plain;  // the text with the tags taken out
  std::vector<ColourSpan> spans;
};

/// Reads the colour tags out of `text`. With markup off the text is returned as it is.
MarkedText parseMarkup(std::string_view text, bool markup = true);

}  // namespace eng
