#include "engine/ui/floating_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"

namespace eng {
namespace {

/// Canvas units kept between two texts of a group: wider across, so that names side by side never
/// run together into one line.
constexpr glm::vec2 kGap{18, 2};

struct Stacked {
  const FloatingText* text;
  glm::vec2 at, half;
};

/// Texts that only touch, as a move leaves them (up to rounding), do not overlap.
bool overlap(const Stacked& a, const Stacked& b) {
  constexpr float kTouching = 0.01f;
  const glm::vec2 d = glm::abs(a.at - b.at), reach = a.half + b.half + kGap - kTouching;
  return d.x < reach.x && d.y < reach.y;
}

/// Moves `texts[i]` by `away` until it overlaps none of the texts before it: each move takes it
/// clear of one of them, so a pass over them all without a move ends it.
void clearOfEarlier(std::vector<Stacked>& texts, std::size_t i, float away) {
  for (std::size_t tries = 0; tries <= i * i; ++tries) {
    bool moved = false;
    for (std::size_t j = 0; j < i; ++j)
      if (overlap(texts[i], texts[j])) {
        texts[i].at.y = texts[j].at.y + away * (texts[j].half.y + texts[i].half.y + kGap.y);
        moved = true;
      }
    if (!moved) return;
  }
}

/// Raises each text, lowest first, above every placed text that it would overlap.
void stackUp(std::vector<Stacked>& texts) {
  std::stable_sort(texts.begin(), texts.end(),
                   [](const Stacked& a, const Stacked& b) { return a.at.y < b.at.y; });
  for (std::size_t i = 0; i < texts.size(); ++i) clearOfEarlier(texts, i, 1);
}

/// Lowers each text, highest first, under the ceiling and under every placed text it would overlap.
void stackDown(std::vector<Stacked>& texts, float ceiling) {
  std::stable_sort(texts.begin(), texts.end(),
                   [](const Stacked& a, const Stacked& b) { return a.at.y > b.at.y; });
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i].at.y = std::min(texts[i].at.y, ceiling - texts[i].half.y);
    clearOfEarlier(texts, i, -1);
  }
}

}  // namespace

std::optional<glm::vec2> FloatingText::wantedPoint(const Camera& camera, glm::ivec2 screen) const {
  const Object* target = follow.get();
  if (!target) return std::nullopt;
  const auto pixel = camera.worldToScreen(target->position() + worldOffset, glm::vec2(screen));
  if (!pixel) return std::nullopt;
  return CanvasFit(screen).toCanvas(*pixel);
}

glm::vec2 FloatingText::measured(Ui& ui) {
  if (measuredVersion_ != version() || measuredFont_ != fontSize) {
    const Texts* texts = scene().services().texts;
    measured_ = ui.textSize(*this, texts ? texts->language() : std::string_view());
    measuredVersion_ = version();
    measuredFont_ = fontSize;
  }
  return measured_;
}

glm::vec2 FloatingText::clearedPoint(Ui& ui, const Camera& camera, glm::vec2 wanted) {
  const glm::vec2 visible = ui.visibleCanvas();
  const float top = visible.y * 0.5f - clearBands.x, bottom = -visible.y * 0.5f + clearBands.y;
  std::vector<Stacked> group;
  const Object* parent = object().parent();
  const auto siblings = parent ? parent->children() : scene().roots();
  for (const auto& sibling : siblings) {
    if (!sibling->activeInHierarchy()) continue;
    auto* text = sibling->get<FloatingText>();
    if (!text || !text->enabled() || text->clearGroup != clearGroup || text->text().empty()) continue;
    const std::optional<glm::vec2> at = text == this ? wanted : text->wantedPoint(camera, ui.screen());
    if (!at) continue;
    const glm::vec2 half = text->measured(ui) * 0.5f;
    // A text whose point is off the window stays off it with its player; one at a side edge
    // moves in until the whole of it shows.
    if (std::abs(at->y) - half.y > visible.y * 0.5f || std::abs(at->x) > visible.x * 0.5f) {
      if (text == this) return wanted;
      continue;
    }
    const float side = std::max(visible.x * 0.5f - half.x, 0.0f);
    group.push_back({text, {std::clamp(at->x, -side, side), std::max(at->y, bottom + half.y)}, half});
  }
  stackUp(group);
  stackDown(group, top);
  for (const Stacked& s : group)
    if (s.text == this) return s.at;
  return wanted;
}

void FloatingText::lateUpdate() {
  Ui* ui = scene().services().ui;
  Camera* camera = Camera::main(scene());
  hidden_ = true;
  if (!ui || !camera) return;
  const std::optional<glm::vec2> wanted = wantedPoint(*camera, ui->screen());
  if (!wanted) return;
  hidden_ = false;
  const glm::vec2 at = clearGroup != 0 ? clearedPoint(*ui, *camera, *wanted) : *wanted;
  // Stand at that point of the canvas, whatever the parent widget and the anchor add (objects
  // without widgets between it and its parent widget are taken to stand still at their origin).
  const CanvasFit fit(ui->screen());
  glm::vec2 base = fit.anchorPoint(anchor), scale{1};
  if (const Widget* parent = parentWidget()) {
    base += parent->canvasPosition();
    scale = parent->canvasScale();
  }
  const glm::vec2 safe{scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1};
  const glm::vec2 local = (at - base) / safe;
  object().setLocalPosition({local, object().localPosition().z});
}

}  // namespace eng
