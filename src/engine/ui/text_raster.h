#pragma once
// Lays out and paints text: shaped in any script (right to left too), with font fallback, colour
// markup, a dark rim, and shrinking or wrapping to a box.
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/texture.h"
#include "engine/ui/label.h"

namespace eng {

struct TextStyle {
  std::string family = "Sans";  // a family list, "Comfortaa, Noto Sans"; fontconfig fills the gaps
  float size = 32;              // the font size in canvas units, before shrinking
  bool bold = true;
  bool outline = true;
  glm::vec4 colour{1};  // where no markup colour says otherwise
  glm::vec4 outlineColour{0.1f, 0.08f, 0.15f, 1};
  TextAlign align = TextAlign::Centre;
  bool wrap = false;
  bool markup = true;
  /// The box to fit, in canvas units; 0 on an axis leaves it unbounded.
  glm::vec2 box{0};
  /// The language of the text ("zh", "ja" …): picks the right forms of the characters scripts share.
  std::string language;
  bool operator==(const TextStyle&) const = default;
};

struct TextPicture {
  TexturePtr texture;  // straight-alpha RGBA; null when nothing is drawn
  /// The laid-out text box in canvas units (what alignment places).
  glm::vec2 size{0};
  /// Where the texture lies, x0, y0, x1, y1 in canvas units about the centre of `size`, y up.
  glm::vec4 quad{0};
  float fontSize = 0;  // after shrinking
  int lines = 0;
  int glyphs = 0;         // after shaping: joined or combined letters make fewer
  int unknownGlyphs = 0;  // characters that no installed font has (drawn as boxes)
  bool rightToLeft = false;
};

class TextRasteriser {
 public:
  TextRasteriser();
  ~TextRasteriser();
  TextRasteriser(const TextRasteriser&) = delete;
  TextRasteriser& operator=(const TextRasteriser&) = delete;

  /// Lays out and paints `text` at `pixelsPerUnit` texture pixels per canvas unit.
  TextPicture draw(std::string_view text, const TextStyle& style, float pixelsPerUnit = 1);
  /// Lays out only: the size, the font size after shrinking, lines and glyphs; no texture.
  TextPicture measure(std::string_view text, const TextStyle& style, float pixelsPerUnit = 1);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
