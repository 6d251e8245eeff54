#pragma once
// Text: shaped (right to left, any script, font fallback) by the engine, laid out again only when
// its text, size or box changes. Shrinks to fit its box (the widget's size; 0 on an axis leaves
// the text free along it). Its colour tints the whole text, the dark rim included.
#include <cstdint>
#include <string>

#include "engine/ui/widget.h"

namespace eng {

class Texts;

enum class TextAlign { Left, Centre, Right };

class Label : public Cloneable<Label, Widget> {
 public:
  Label() = default;
  explicit Label(std::string text, float fontSize = 32) : fontSize(fontSize), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  /// Takes writes while inactive. "[RRGGBB]red[-]" and 8-digit colours are read unless markup is
  /// off. Setting a text stops following a key.
  void setText(std::string text);
  /// A key into the current language's table; the text follows a change of language.
  void setKey(std::string key);
  const std::string& key() const { return key_; }
  /// Off for names that people type, so that they are drawn literally.
  bool markup = true;
  float fontSize = 32;
  bool bold = true;
  bool outline = true;  // a dark rim, for text over the world
  glm::vec4 outlineColour{0.1f, 0.08f, 0.15f, 1};
  TextAlign align = TextAlign::Centre;
  /// Wrap within the box's width instead of shrinking on one line.
  bool wrap = false;
  /// Grows with every change of the text.
  std::uint64_t version() const { return version_; }

  /// Re-reads the key (the table may have changed while the label was away).
  void onEnable() override;
  void onDestroy() override;

 private:
  /// Whom the label listens to for language changes. A copy listens to nobody until enabled.
  struct Listening {
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) = delete;
    /// A label that was never woken (it stayed in an inactive panel) gets no destroy call: its
    /// listener goes with it here, or the table would keep one for every such label ever built.
    ~Listening() { stop(); }
    void stop();
    Texts* texts = nullptr;
    int id = 0;
  };
  void assign(std::string text);
  void follow(Texts* texts);

  std::string text_;
  std::string key_;
  std::uint64_t version_ = 1;
  Listening listening_;
};

}  // namespace eng
