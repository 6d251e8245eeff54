#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/detail/ui_impl.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/sprite_paint.h"
#include "engine/ui/texts.h"

namespace eng {
namespace {

using detail::Placed;

constexpr glm::vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};
/// A picture drawn at least this many pixels on both sides is looked at for clear stretches, in
/// cells of about this side, at most this many along a side.
constexpr float kPartedSide = 128;
constexpr float kCellSide = 16;
constexpr int kMostCells = 48;
/// Quads that hide what was drawn before them are looked for from this many pixels on a side.
constexpr float kHidingSide = 48;
/// Radial fills are cut in this many steps of the full turn.
constexpr int kRadialSteps = 256;
/// Room between a field's rim and its text, in canvas units.
constexpr float kFieldPadding = 16;

glm::vec2 centreOf(glm::vec4 r) { return (glm::vec2(r.x, r.y) + glm::vec2(r.z, r.w)) * 0.5f; }
glm::vec2 sizeOf(glm::vec4 r) { return {r.z - r.x, r.w - r.y}; }

/// Cuts a quad down to `keep`, moving its texture coordinates along (v0 belongs to the top, y1).
bool cut(glm::vec4& rect, glm::vec4& uv, glm::vec4 keep) {
  const glm::vec4 r = detail::intersect(rect, keep);
  if (detail::empty(r)) return false;
  auto u = [&](float x) { return uv.x + (x - rect.x) / (rect.z - rect.x) * (uv.z - uv.x); };
  auto v = [&](float y) { return uv.y + (rect.w - y) / (rect.w - rect.y) * (uv.w - uv.y); };
  uv = {u(r.x), v(r.w), u(r.z), v(r.y)};
  rect = r;
  return true;
}

/// Whether a picture's texels are at hand to be looked at.
bool readable(const Texture& t) {
  return t.width > 0 && t.height > 0 && t.rgba.size() >= static_cast<std::size_t>(t.width) * t.height * 4;
}

/// The texels a sampler may read for the part `uv` of a picture drawn over `pixels`: those under
/// it, their bilinear neighbours and, where the picture is drawn smaller than it is, the wider
/// texels of its coarser levels of detail.
glm::ivec4 sampledTexels(const Texture& t, glm::vec4 uv, glm::vec2 pixels) {
  const glm::vec2 texels(t.width, t.height);
  const glm::vec2 a = glm::min(glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.w)) * texels;
  const glm::vec2 b = glm::max(glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.w)) * texels;
  const glm::vec2 shrunk = (b - a) / glm::max(pixels, glm::vec2(1));
  const int margin = static_cast<int>(std::ceil(4 * std::max({1.0f, shrunk.x, shrunk.y}))) + 1;
  return {static_cast<int>(std::floor(a.x)) - margin, static_cast<int>(std::floor(a.y)) - margin,
          static_cast<int>(std::ceil(b.x)) + margin, static_cast<int>(std::ceil(b.y)) + margin};
}

/// A copy of a picture with everything past `amount` of a clockwise turn from the top cleared.
TexturePtr radialCut(const Texture& source, float amount) {
  auto out = std::make_shared<Texture>(source);
  out->version = 1;
  const float limit = amount * 6.2831853f;
  const glm::vec2 half(source.width * 0.5f, source.height * 0.5f);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      float angle = std::atan2(x + 0.5f - half.x, half.y - (y + 0.5f));
      if (angle < 0) angle += 6.2831853f;
      if (angle > limit) out->rgba[(static_cast<std::size_t>(y) * source.width + x) * 4 + 3] = 0;
    }
  return out;
}

struct Painter {
  Ui& ui;
  Ui::Impl& impl;
  const Texts* texts;
  std::vector<UiDrawItem>& out;
  glm::vec4 seen;

  void quad(TexturePtr texture, glm::vec4 rect, glm::vec4 uv, glm::vec4 colour, glm::vec4 clip) {
    if (detail::empty(rect) || colour.w <= 0) return;
    if (detail::empty(detail::intersect(detail::intersect(rect, clip), seen))) return;
    if (texture && inParts(texture, rect, uv, colour, clip)) return;
    push(std::move(texture), rect, uv, colour, clip);
  }

  void push(TexturePtr texture, glm::vec4 rect, glm::vec4 uv, glm::vec4 colour, glm::vec4 clip) {
    UiDrawItem item;
    item.texture = std::move(texture);
    item.rect = rect;
    item.uv = uv;
    item.colour = colour;
    item.clip = clip;
    out.push_back(std::move(item));
  }

  /// A large picture with clear stretches (a shine's gaps between its rays, the room round a
  /// title's letters) goes out as bands of the cells that show something: the rasteriser would
  /// blend nothing into the rest at full cost. True when it went out so, or showed nothing at all.
  bool inParts(const TexturePtr& texture, glm::vec4 rect, glm::vec4 uv, glm::vec4 colour, glm::vec4 clip) {
    const glm::vec2 pixels = sizeOf(rect) * impl.fit.scale;
    if (pixels.x < kPartedSide || pixels.y < kPartedSide || !readable(*texture)) return false;
    const detail::TextureCover& cover = impl.covers.of(texture);
    const int columns = std::min(kMostCells, static_cast<int>(pixels.x / kCellSide));
    const int rows = std::min(kMostCells, static_cast<int>(pixels.y / kCellSide));
    // A cell is drawn at the quad's own scale: the whole quad's shrinking is the cell's.
    const glm::vec2 cellPixels = pixels / glm::vec2(columns, rows);
    // Shared edges come from the same sums, so that neighbouring bands meet without a seam.
    const auto xAt = [&](int i) {
      return i == columns ? rect.z : rect.x + (rect.z - rect.x) * static_cast<float>(i) / columns;
    };
    const auto yAt = [&](int j) {
      return j == rows ? rect.y : rect.w - (rect.w - rect.y) * static_cast<float>(j) / rows;
    };
    std::vector<char> shows(static_cast<std::size_t>(columns * rows));
    bool anyClear = false;
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        glm::vec4 cell = rect, cellUv = uv;
        bool shown = false;
        if (cut(cell, cellUv, {xAt(i), yAt(j + 1), xAt(i + 1), yAt(j)}))
          shown = !cover.clear(sampledTexels(*texture, cellUv, cellPixels));
        shows[static_cast<std::size_t>(j * columns + i)] = shown;
        anyClear = anyClear || !shown;
      }
    if (!anyClear) return false;
    for (int j = 0; j < rows; ++j)
      for (int i = 0, from = -1; i <= columns; ++i) {
        const bool shown = i < columns && shows[static_cast<std::size_t>(j * columns + i)];
        if (shown && from < 0) from = i;
        if (shown || from < 0) continue;
        glm::vec4 band = rect, bandUv = uv;
        if (cut(band, bandUv, {xAt(from), yAt(j + 1), xAt(i), yAt(j)}))
          push(texture, band, bandUv, colour, clip);
        from = -1;
      }
    return true;
  }

  /// A picture stretched over `rect`; sliced, its `border` (canvas units; texture pixels
  /// `texBorder`) keeps its size wherever the picture is drawn at least as large as it is;
  /// `keep` cuts it for fills.
  void picture(const TexturePtr& texture, glm::vec4 rect, glm::vec4 colour, glm::vec4 clip, float border,
               float texBorder, glm::vec4 keep = kNoClip) {
    if (!texture) return;
    if (border <= 0 || texBorder <= 0) {
      glm::vec4 r = rect, uv{0, 0, 1, 1};
      if (cut(r, uv, keep)) quad(texture, r, uv, colour, clip);
      return;
    }
    const glm::vec2 size = sizeOf(rect);
    if (size.x <= 0 || size.y <= 0) return;
    // Texels per canvas unit: the picture's own at its borders, or more where the picture is drawn
    // smaller than it is, so that it shrinks whole. Shrinking the borders alone would squeeze the
    // middle band far more than the rest: drawn from a coarser level of detail, that band blurs out
    // past the rim at both ends, or, squeezed away, leaves rows that do not match side by side.
    const glm::vec2 texels(texture->width, texture->height);
    texBorder = std::min(texBorder, std::min(texels.x, texels.y) * 0.5f);
    const float density = std::max({texBorder / border, texels.x / size.x, texels.y / size.y});
    const float bx = texBorder / density, by = bx;
    const float ub = texBorder / texels.x, vb = texBorder / texels.y;
    const float xs[] = {rect.x, rect.x + bx, rect.z - bx, rect.z};
    const float us[] = {0, ub, 1 - ub, 1};
    const float ys[] = {rect.w, rect.w - by, rect.y + by, rect.y};  // from the top down
    const float vs[] = {0, vb, 1 - vb, 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        glm::vec4 r{xs[i], ys[j + 1], xs[i + 1], ys[j]}, uv{us[i], vs[j], us[i + 1], vs[j + 1]};
        if (!detail::empty(r) && cut(r, uv, keep)) quad(texture, r, uv, colour, clip);
      }
  }

  /// A named sprite, sliced with its recipe's border when asked.
  void named(const std::string& name, glm::vec4 rect, glm::vec4 colour, glm::vec4 clip, bool sliced,
             float scale = 1, glm::vec4 keep = kNoClip) {
    const SpriteRecipe* recipe = ui.sprite(name);
    if (!recipe) return;
    const float border = sliced ? recipe->border : 0;
    picture(ui.spriteTexture(name), rect, colour, clip, border * scale, border * kSpritePixelScale, keep);
  }

  TextStyle style(float size, glm::vec2 box) const {
    TextStyle s;
    s.family = ui.theme.fontFamily;
    s.size = size;
    s.box = box;
    s.colour = ui.theme.text;
    s.outlineColour = ui.theme.outline;
    s.language = texts ? texts->language() : std::string();
    return s;
  }

  /// Text placed in `rect` by its alignment, centred up and down; returns the text's box.
  glm::vec4 text(Component& owner, int slot, std::string_view value, std::uint64_t version,
                 const TextStyle& s, glm::vec4 rect, float scale, glm::vec4 colour, glm::vec4 clip) {
    const detail::TextEntry& entry = impl.textFor(owner, slot, value, version, s);
    const TextPicture& p = entry.picture;
    glm::vec2 at = centreOf(rect);
    if (s.align == TextAlign::Left) at.x = rect.x + p.size.x * scale * 0.5f;
    if (s.align == TextAlign::Right) at.x = rect.z - p.size.x * scale * 0.5f;
    if (p.texture) quad(p.texture, glm::vec4(at, at) + p.quad * scale, {0, 0, 1, 1}, colour, clip);
    const glm::vec2 half = p.size * scale * 0.5f;
    return {at - half, at + half};
  }

  void draw(const Placed& p) {
    Widget& w = *p.widget;
    glm::vec4 colour = w.colour * glm::vec4(1, 1, 1, p.alpha);
    const Button* held = p.tinted ? w.object().get<Button>() : nullptr;
    if (held) colour *= held->pressedTint;
    const float scale = std::abs(w.canvasScale().x);
    const glm::vec4 r = p.rect;

    if (p.closing) {
      if (auto* list = dynamic_cast<ScrollList*>(&w)) scrollBar(*list, r, colour, p.clip);
    } else if (auto* label = dynamic_cast<Label*>(&w)) {
      TextStyle s = style(label->fontSize, label->size);
      s.bold = label->bold;
      s.outline = label->outline;
      s.outlineColour = label->outlineColour;
      s.align = label->align;
      s.wrap = label->wrap;
      s.markup = label->markup;
      text(*label, 0, label->text(), label->version(), s, r, scale, colour, p.clip);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&w)) {
      drawSprite(*sprite, r, colour, p.clip, scale);
    } else if (auto* panel = dynamic_cast<Panel*>(&w)) {
      if (panel->background) named(panel->style, r, colour, p.clip, true, scale);
    } else if (auto* button = dynamic_cast<Button*>(&w)) {
      if (!button->object().get<Sprite>()) named(ui.theme.buttonSprite, r, colour, p.clip, true, scale);
    } else if (auto* toggle = dynamic_cast<Toggle*>(&w)) {
      named("field", r, colour, p.clip, true, scale);
      const float side = std::min(r.z - r.x, r.w - r.y);
      const glm::vec2 c = centreOf(r);
      if (toggle->value)
        named("check", {c - side * 0.5f, c + side * 0.5f}, glm::vec4(0.16f, 0.62f, 0.3f, p.alpha), p.clip,
              false);
    } else if (auto* slider = dynamic_cast<Slider*>(&w)) {
      drawSlider(*slider, r, colour, p.alpha, p.clip, scale);
    } else if (auto* field = dynamic_cast<TextInput*>(&w)) {
      drawField(*field, r, colour, p.alpha, p.clip, scale);
    } else if (auto* popup = dynamic_cast<PopupList*>(&w)) {
      named(ui.theme.buttonSprite, r, colour, p.clip, true, scale);
      const float h = r.w - r.y;
      TextStyle s = style(w.size.y * 0.42f, glm::max(w.size - glm::vec2(w.size.y * 1.1f, 8), glm::vec2(1)));
      s.markup = false;
      text(*popup, 0, popup->current(), 0, s, {r.x, r.y, r.z - h * 0.7f, r.w}, scale,
           glm::vec4(1, 1, 1, p.alpha), p.clip);
      const glm::vec2 c{r.z - h * 0.5f, (r.y + r.w) * 0.5f};
      named("arrow", {c - h * 0.2f, c + h * 0.2f}, glm::vec4(1, 1, 1, p.alpha), p.clip, false);
    } else if (auto* view = dynamic_cast<FigureView*>(&w)) {
      if (view->clearBackground)
        quad(nullptr, r, {0, 0, 1, 1}, view->background * glm::vec4(1, 1, 1, p.alpha), p.clip);
      if (Camera* camera = view->camera.get(); camera && !detail::empty(detail::intersect(r, seen))) {
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Figure;
        item.rect = r;
        item.colour = glm::vec4(1, 1, 1, p.alpha);
        item.clip = p.clip;
        item.camera = camera;
        out.push_back(std::move(item));
      }
    }
  }

  void drawSprite(Sprite& sprite, glm::vec4 r, glm::vec4 colour, glm::vec4 clip, float scale) {
    const float amount = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
    if (sprite.fill != FillMode::None && amount <= 0) return;
    TexturePtr texture = sprite.image ? sprite.image : ui.spriteTexture(sprite.spriteName);
    if (!texture) {
      if (!sprite.image && !sprite.spriteName.empty())
        sprite.scene().warn(
            fmt::format("no sprite named '{}' (drawn by {})", sprite.spriteName, sprite.object().path()));
      return;
    }
    const SpriteRecipe* recipe = sprite.image ? nullptr : ui.sprite(sprite.spriteName);
    const float border = recipe && sprite.sliced ? recipe->border : 0;
    glm::vec4 keep = kNoClip;
    switch (sprite.fill) {
      case FillMode::None:
        break;
      case FillMode::Horizontal:
        keep.z = r.x + (r.z - r.x) * amount;
        break;
      case FillMode::Vertical:
        keep.w = r.y + (r.w - r.y) * amount;
        break;
      case FillMode::Radial:
        if (amount < 1) {
          texture = radial(sprite, texture, amount);
          picture(texture, r, colour, clip, 0, 0);
          return;
        }
        break;
    }
    picture(texture, r, colour, clip, border * scale, border * kSpritePixelScale, keep);
  }

  TexturePtr radial(Sprite& sprite, const TexturePtr& source, float amount) {
    detail::RadialCut& cache = impl.radials[&sprite];
    const int step = static_cast<int>(std::lround(amount * kRadialSteps));
    if (cache.owner.lock().get() != &sprite || cache.source != source.get() ||
        cache.sourceVersion != source->version || cache.step != step) {
      cache = {sprite.weak_from_this(), source.get(), source->version, step,
               radialCut(*source, static_cast<float>(step) / kRadialSteps)};
    }
    return cache.texture;
  }

  void drawSlider(const Slider& slider, glm::vec4 r, glm::vec4 colour, float alpha, glm::vec4 clip,
                  float scale) {
    const float h = r.w - r.y, cy = (r.y + r.w) * 0.5f;
    const float knobX = r.x + h * 0.5f + (r.z - r.x - h) * std::clamp(slider.value, 0.0f, 1.0f);
    const glm::vec4 track{r.x, cy - h * 0.2f, r.z, cy + h * 0.2f};
    named("pill", track, glm::vec4(0.1f, 0.08f, 0.15f, 0.35f * alpha), clip, true, scale * 0.4f);
    named("pill", {track.x, track.y, knobX, track.w}, colour, clip, true, scale * 0.4f);
    named("circle", {knobX - h * 0.5f, r.y, knobX + h * 0.5f, r.w},
          glm::vec4(ui.theme.outline.x, ui.theme.outline.y, ui.theme.outline.z, alpha), clip, false);
    named("circle", {knobX - h * 0.4f, cy - h * 0.4f, knobX + h * 0.4f, cy + h * 0.4f},
          glm::vec4(1, 1, 1, alpha), clip, false);
  }

  void drawField(TextInput& field, glm::vec4 r, glm::vec4 colour, float alpha, glm::vec4 clip, float scale) {
    named("field", r, colour, clip, true, scale);
    const bool empty = field.text.empty();
    TextStyle s =
        style(field.size.y * 0.5f, glm::max(field.size - glm::vec2(2 * kFieldPadding, 8), glm::vec2(1)));
    s.outline = false;
    s.markup = false;  // typed names are drawn as typed
    s.align = TextAlign::Left;
    s.colour = ui.theme.fieldText;
    glm::vec4 textColour(1, 1, 1, alpha * (empty ? 0.45f : 1));
    const glm::vec4 inner{r.x + kFieldPadding * scale, r.y, r.z - kFieldPadding * scale, r.w};
    const glm::vec4 box =
        text(field, 0, empty ? field.placeholder : field.text, 0, s, inner, scale, textColour, clip);
    if (field.focused()) {
      const float x = empty ? inner.x : box.z + 2 * scale, h = r.w - r.y;
      quad(nullptr, {x, r.y + h * 0.2f, x + 3 * scale, r.w - h * 0.2f}, {0, 0, 1, 1},
           ui.theme.fieldText * glm::vec4(1, 1, 1, alpha), clip);
    }
  }

  void scrollBar(const ScrollList& list, glm::vec4 r, glm::vec4 colour, glm::vec4 clip) {
    const float range = list.scrollRange();
    if (range <= 0 || !list.scrollsByHand) return;  // no bar where no hand can scroll
    const float view = list.size[list.horizontal ? 0 : 1];
    const float fraction = view / (view + range);
    const float bar = 8;
    const glm::vec4 track = list.horizontal ? glm::vec4(r.x, r.y + 2, r.z, r.y + 2 + bar)
                                            : glm::vec4(r.z - 2 - bar, r.y, r.z - 2, r.w);
    named("pill", track, glm::vec4(0.1f, 0.08f, 0.15f, 0.3f * colour.w), clip, false);
    const float along = list.horizontal ? track.z - track.x : track.w - track.y;
    const float thumb = std::max(along * fraction, 24.0f), travel = along - thumb;
    const glm::vec4 knob = list.horizontal ? glm::vec4(track.x + travel * list.position, track.y,
                                                       track.x + travel * list.position + thumb, track.w)
                                           : glm::vec4(track.x, track.w - travel * list.position - thumb,
                                                       track.z, track.w - travel * list.position);
    named("pill", knob, glm::vec4(1, 1, 1, 0.85f * colour.w), clip, false);
  }

  void popupRows(const Placed& p) {
    auto& popup = static_cast<PopupList&>(*p.widget);
    const std::vector<glm::vec4> rows = impl.popupRows(p);
    if (rows.empty()) return;
    const float scale = std::abs(popup.canvasScale().x);
    const glm::vec4 all{rows.back().x, rows.back().y, rows.front().z, rows.front().w};
    const float pad = 6 * scale;
    // The rows read in the fields' text colour, so they lie on a field's face.
    named("field", all + glm::vec4(-pad, -pad, pad, pad), glm::vec4(1, 1, 1, p.alpha), kNoClip, true, scale);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const glm::vec4 row = rows[i];
      if (static_cast<int>(i) == popup.selected)
        quad(nullptr, row, {0, 0, 1, 1}, glm::vec4(0.35f, 0.6f, 1, 0.35f * p.alpha), kNoClip);
      TextStyle s = style(popup.size.y * 0.42f, glm::max(popup.size - glm::vec2(16, 6), glm::vec2(1)));
      s.outline = false;
      s.markup = false;
      s.colour = ui.theme.fieldText;
      text(popup, 1 + static_cast<int>(i), popup.items[i], 0, s, row, scale, glm::vec4(1, 1, 1, p.alpha),
           kNoClip);
    }
  }
};

/// Leaves out the quads that a solid one drawn after them hides whole, such as the screen under
/// an open panel: blending them costs the rasteriser as much as if they showed. A figure's view
/// always stays (its camera is asked about where it shows).
void dropHidden(std::vector<UiDrawItem>& items, detail::TextureCovers& covers, float pixelsPerUnit) {
  std::vector<glm::vec4> hiding;
  std::vector<char> hidden(items.size(), 0);
  const float inset = 1 / std::max(pixelsPerUnit, 1e-3f);
  for (std::size_t k = items.size(); k-- > 0;) {
    const UiDrawItem& item = items[k];
    const glm::vec4 shows = detail::intersect(item.rect, item.clip);
    if (item.kind != UiDrawItem::Kind::Quad) continue;
    const auto within = [&](glm::vec4 h) {
      return shows.x >= h.x && shows.y >= h.y && shows.z <= h.z && shows.w <= h.w;
    };
    if (std::any_of(hiding.begin(), hiding.end(), within)) {
      hidden[k] = 1;
      continue;
    }
    const glm::vec2 pixels = sizeOf(shows) * pixelsPerUnit;
    if (item.colour.w < 1 || pixels.x < kHidingSide || pixels.y < kHidingSide) continue;
    if (item.texture &&
        (!readable(*item.texture) ||
         !covers.of(item.texture)
              .solid(sampledTexels(*item.texture, item.uv, sizeOf(item.rect) * pixelsPerUnit))))
      continue;
    hiding.push_back(shows + glm::vec4(inset, inset, -inset, -inset));
  }
  std::size_t k = 0;
  std::erase_if(items, [&](const UiDrawItem&) { return hidden[k++] != 0; });
}

/// Marks the see-through quads of one colour that cover all of `seen`, such as the dimmed screen
/// under a panel.
void markVeils(std::vector<UiDrawItem>& items, detail::TextureCovers& covers, float pixelsPerUnit,
               glm::vec4 seen) {
  for (UiDrawItem& item : items) {
    if (item.kind != UiDrawItem::Kind::Quad || item.colour.w <= 0 || item.colour.w >= 1) continue;
    const glm::vec4 shows = detail::intersect(item.rect, item.clip);
    if (shows.x > seen.x || shows.y > seen.y || shows.z < seen.z || shows.w < seen.w) continue;
    // Only the part on the screen counts: a shade larger than the screen has its rim off it.
    glm::vec4 rect = item.rect, uv = item.uv;
    item.veil =
        !item.texture ||
        (readable(*item.texture) && cut(rect, uv, seen) &&
         covers.of(item.texture).white(sampledTexels(*item.texture, uv, sizeOf(rect) * pixelsPerUnit)));
  }
}

}  // namespace

const detail::TextEntry& Ui::Impl::textFor(Component& owner, int slot, std::string_view value,
                                           std::uint64_t version, const TextStyle& style) {
  detail::TextEntry& entry = texts[{&owner, slot}];
  const float ppu = fit.scale;
  const bool sameOwner = entry.owner.lock().get() == &owner;
  const bool sameText = version ? entry.version == version : entry.text == value;
  if (sameOwner && sameText && entry.style == style && entry.pixelsPerUnit == ppu) return entry;
  entry.owner = owner.weak_from_this();
  entry.version = version;
  entry.text = std::string(value);
  entry.style = style;
  entry.pixelsPerUnit = ppu;
  entry.picture = text.draw(value, style, ppu);
  return entry;
}

glm::vec2 Ui::textSize(const Label& label, std::string_view language) {
  TextStyle s;
  s.family = theme.fontFamily;
  s.size = label.fontSize;
  s.box = label.size;
  s.bold = label.bold;
  s.outline = label.outline;
  s.wrap = label.wrap;
  s.markup = label.markup;
  s.language = std::string(language);
  return impl_->text.measure(label.text(), s).size;
}

void Ui::Impl::purgeCaches() {
  std::erase_if(texts, [](const auto& e) { return e.second.owner.expired(); });
  std::erase_if(radials, [](const auto& e) { return e.second.owner.expired(); });
  covers.purge();
}

std::vector<Widget*> Ui::drawList(Scene& scene) {
  impl_->fit = CanvasFit(screen_);
  std::vector<Widget*> out;
  const glm::vec4 seen = impl_->fit.visibleRect();
  for (const Placed& p : impl_->arrange(scene))
    if (!p.closing && !detail::empty(detail::intersect(detail::intersect(p.rect, p.clip), seen)))
      out.push_back(p.widget);
  return out;
}

const std::vector<UiDrawItem>& Ui::drawItems(Scene& scene) {
  Impl& ui = *impl_;
  ui.fit = CanvasFit(screen_);
  ui.items.clear();
  const detail::Arrangement arrangement = ui.arrange(scene);
  Painter painter{*this, ui, scene.services().texts, ui.items, ui.fit.visibleRect()};
  for (const Placed& p : arrangement) painter.draw(p);
  if (const Placed* popup = ui.openPopup(arrangement)) painter.popupRows(*popup);
  dropHidden(ui.items, ui.covers, ui.fit.scale);
  markVeils(ui.items, ui.covers, ui.fit.scale, ui.fit.visibleRect());
  ui.purgeCaches();
  return ui.items;
}

}  // namespace eng
