// The commands that act as a person's fingers and keys.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/controls.h"
#include "engine/platform/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "playtest/playtest_impl.h"

namespace playtest {
namespace {

// The order matters: a colour's place in this list is its slot number, which stick() passes to
// controlStick() and adds to kStickFinger.
constexpr std::array<std::string_view, 4> kColours{"blue", "red", "green", "yellow"};
/// A list is dragged this far per stroke at most (of its own length), in this many moves.
constexpr float kStrokeShare = 0.6f;
constexpr int kStrokeMoves = 6;
// Bounds the search in press(), so that a list that keeps moving without showing the control
// cannot hold the command forever.
constexpr int kMaxStrokes = 40;

// Takes the word by value because it is lowered in place. Capitals do not matter: "Red" becomes
// "red" and gives slot 1.
int colourSlot(std::string word) {
  // The character is taken as unsigned because tolower() is undefined for negative values other
  // than EOF.
  std::ranges::transform(word, word.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  const auto* const it = std::ranges::find(kColours, word);
  if (it == kColours.end()) throw CommandError("\"colour\" is one of Blue, Red, Green, Yellow");
  return int(it - kColours.begin());
}

eng::TouchPhase phaseOf(const std::string& word) {
  if (word == "down") return eng::TouchPhase::Down;
  if (word == "move") return eng::TouchPhase::Move;
  if (word == "up") return eng::TouchPhase::Up;
  throw CommandError("\"phase\" is one of down, move, up");
}

/// Whether a cluster reads the key of that name.
bool reads(const eng::KeyCluster& k, std::string_view name) {
  const std::array<std::string_view, 8> keys{k.up,       k.down,      k.left,      k.right,
                                             k.alsoDown, k.action[0], k.action[1], k.action[2]};
  // An empty name is refused first, as it would otherwise equal any key that a cluster leaves
  // empty.
  return !name.empty() && std::ranges::find(keys, name) != keys.end();
}

// The middle of a left, bottom, right, top rectangle: (10, 20, 30, 60) gives (20, 40).
glm::vec2 centre(glm::vec4 rect) { return {(rect.x + rect.z) / 2, (rect.y + rect.w) / 2}; }

// A hit on something inside the target counts as a hit on the target, since its children may lie
// on top of it. A null hit is a miss.
bool hits(const eng::Widget* hit, const eng::Widget& target) {
  return hit && (hit == &target || hit->object().isDescendantOf(target.object()));
}

// What a press looks for. Every member that is set must match, and one left empty is not tested.
struct PressTarget {
  std::optional<std::string> calls, name, argument;
  std::optional<int> item;  // a row of an open pop-up list
  // Only a touchable knows its row, so "item" is tested here. The overload for a plain widget
  // cannot test it, and press() uses that one to find a control that is not reachable yet.
  bool matches(const eng::Touchable& t) const { return matches(*t.widget) && (!item || t.item == *item); }
  bool matches(const eng::Widget& w) const {
    if (name && !pathMatches(w.object(), *name)) return false;
    if (calls) {
      const auto names = bindingNames(w);
      if (std::ranges::find(names, *calls) == names.end()) return false;
    }
    return !argument || bindingArgument(w) == *argument;
  }
  // Used in the error text. The argument and the item can begin with a comma because press()
  // insists on "calls" or "name" first.
  std::string describe() const {
    std::string out;
    if (calls) out += fmt::format("calls \"{}\"", *calls);
    if (name) out += fmt::format("{}name \"{}\"", out.empty() ? "" : ", ", *name);
    if (argument) out += fmt::format(", argument \"{}\"", *argument);
    if (item) out += fmt::format(", item {}", *item);
    return out;
  }
};

// Separates a member left out, which is allowed, from one that is present and has to pass
// requireString().
std::optional<std::string> optionalString(const json& c, const char* member) {
  if (!c.contains(member)) return std::nullopt;
  return requireString(c, member);
}

}  // namespace

// Each touch is followed by one frame, so a down, its moves and its up reach the game in separate
// frames. The other commands here build their gestures from this call.
void Playtest::Impl::touch(int finger, eng::TouchPhase phase, glm::vec2 pixel) {
  engine->input().addTouch({finger, phase, pixel});
  frames(1);
}

json Playtest::Impl::touch(const json& c) {
  // Fingers from kPressFinger up are refused, so that a scripted finger cannot share a number with
  // the one press() uses. Fractions are refused rather than cut off.
  const double id = requireNumber(c, "id");
  if (id != std::floor(id) || id < 0 || id >= kPressFinger)
    throw CommandError(fmt::format("\"id\" is a finger number from 0 to {}", kPressFinger - 1));
  touch(int(id), phaseOf(requireString(c, "phase")),
        {float(requireNumber(c, "x")), float(requireNumber(c, "y"))});
  return {};
}

json Playtest::Impl::press(const json& c) {
  PressTarget target{optionalString(c, "calls"), optionalString(c, "name"), optionalString(c, "argument")};
  if (c.contains("item")) {
    const double item = requireNumber(c, "item");
    if (item < 0 || item != std::floor(item)) throw CommandError("\"item\" is a row number from 0");
    target.item = int(item);
  }
  const std::optional<std::string> phase = optionalString(c, "phase");
  if (phase && *phase != "down" && *phase != "up") throw CommandError("\"phase\" of a press is down or up");
  // A release needs no target, so it is handled before the check for one. It lifts the finger at
  // the pixel where the press went down, even if the control has since moved.
  if (phase == "up") {
    if (!pressFinger) throw CommandError("no press is held down");
    touch(kPressFinger, eng::TouchPhase::Up, pressFinger->pixel);
    pressFinger.reset();
    return {};
  }
  if (!target.calls && !target.name) throw CommandError("press needs \"calls\" and/or \"name\"");

  eng::Ui& ui = engine->ui();
  // Asks the interface again at each call, because every stroke below changes which controls can
  // be reached and where.
  auto reachable = [&]() -> std::optional<eng::Touchable> {
    for (const eng::Touchable& t : ui.touchables(scene()))
      if (target.matches(t)) return t;
    return std::nullopt;
  };
  std::optional<eng::Touchable> hit = reachable();
  if (!hit) {
    // Perhaps it is in a list, scrolled out of view: drag the list towards it, as a person would.
    eng::Widget* hidden = nullptr;
    for (eng::Widget* w : scene().findComponents<eng::Widget>())
      if (!hidden && target.matches(*w)) hidden = w;
    // Without a matching widget, or when it is in no scroll list, this is null, the loop does not
    // run and the error below is thrown.
    eng::ScrollList* list = hidden ? hidden->object().getInParent<eng::ScrollList>() : nullptr;
    for (int stroke = 0; list && !hit && stroke < kMaxStrokes; ++stroke) {
      // The rectangle and the widget's place are read anew for each stroke, as the last one has
      // moved the content.
      const glm::vec4 rect = list->canvasRect();
      const glm::vec2 from = centre(rect);
      const glm::vec2 want = hidden->canvasPosition();
      // The drag that would bring the widget to the middle of the list. With the middle at (0, 0)
      // and the widget at (0, -500), it is 500 upwards.
      glm::vec2 delta = from - want;
      if (list->horizontal)
        delta.y = 0;
      else
        delta.x = 0;
      // Limits the stroke to a share of the list's own size. For a list 400 high the reach is 240,
      // so a drag of 500 is cut to 240 and the next stroke continues.
      const glm::vec2 reach = glm::vec2(rect.z - rect.x, rect.w - rect.y) * kStrokeShare;
      delta = glm::clamp(delta, -reach, reach);
      // The widget is already at the middle along the list's axis and still cannot be hit, so more
      // dragging would not help.
      if (glm::length(delta) < 1) break;
      const float before = list->position;
      touch(kPressFinger, eng::TouchPhase::Down, ui.toPixel(from));
      // The finger travels in equal parts, with one frame for each, so the list sees a drag and
      // not a single jump.
      for (int m = 1; m <= kStrokeMoves; ++m)
        touch(kPressFinger, eng::TouchPhase::Move, ui.toPixel(from + delta * (float(m) / kStrokeMoves)));
      touch(kPressFinger, eng::TouchPhase::Up, ui.toPixel(from + delta));
      hit = reachable();
      if (!hit && list->position == before) break;  // the list is at its end and will not move
    }
  }
  if (!hit) throw CommandError(fmt::format("no finger could hit a control with {}", target.describe()));

  touch(kPressFinger, eng::TouchPhase::Down, hit->pixel);
  if (phase == "down") {
    // Keeps the pixel for a later press with the phase "up".
    pressFinger = HeldFinger{hit->pixel};
    return {{"x", number(hit->pixel.x)}, {"y", number(hit->pixel.y)}};
  }
  touch(kPressFinger, eng::TouchPhase::Up, hit->pixel);
  return {{"x", number(hit->pixel.x)}, {"y", number(hit->pixel.y)}};
}

json Playtest::Impl::stick(const json& c) {
  const int slot = colourSlot(requireString(c, "colour"));
  // Each slot has a finger of its own, so several sticks can be held at once.
  const int finger = kStickFinger + slot;
  // Leaving out both "x" and "y" lets the stick go, and doing so when it is not held does nothing.
  // Giving just one of them still counts as a push, and the other is then required.
  const bool letGo = !c.contains("x") && !c.contains("y");
  auto held = stickFingers.find(slot);
  if (letGo) {
    if (held != stickFingers.end()) {
      touch(finger, eng::TouchPhase::Up, held->second.pixel);
      stickFingers.erase(held);
    }
    return {};
  }
  const glm::vec2 push{float(requireNumber(c, "x")), float(requireNumber(c, "y"))};
  if (glm::any(glm::greaterThan(glm::abs(push), glm::vec2(1))))
    throw CommandError("\"x\" and \"y\" of a stick are from -1 to 1");
  eng::Ui& ui = engine->ui();
  eng::Widget* widget = ui.controlStick(slot);
  if (!widget || !widget->touchable())
    throw CommandError(
        fmt::format("no finger could hit the {} stick: this scene shows none", kColours[slot]));
  const glm::vec4 rect = widget->canvasRect();
  // The push is scaled by half the stick's size and added to this middle. For a rectangle from (0,
  // 0) to (200, 200), a push of (1, -0.5) ends at (200, 50).
  const glm::vec2 middle = centre(rect);
  // y up on the stick and on the canvas alike; a full push reaches the stick's rim.
  const glm::vec2 point = middle + push * glm::vec2(rect.z - rect.x, rect.w - rect.y) * 0.5f;
  // The first push puts the finger down at the middle and then moves it, as a thumb would. Later
  // pushes only move the finger already there, so the test for something covering the stick is
  // made once per hold.
  if (held == stickFingers.end()) {
    if (!hits(ui.hit(scene(), middle), *widget))
      throw CommandError(
          fmt::format("no finger could hit the {} stick: something covers it", kColours[slot]));
    touch(finger, eng::TouchPhase::Down, ui.toPixel(middle));
    held = stickFingers.emplace(slot, HeldFinger{ui.toPixel(middle)}).first;
  }
  // Stored before the move, so that letting go lifts the finger from where it last was.
  held->second.pixel = ui.toPixel(point);
  touch(finger, eng::TouchPhase::Move, held->second.pixel);
  return {};
}

json Playtest::Impl::key(const json& c) {
  const std::string name = requireString(c, "name");
  eng::Input& input = engine->input();
  // These named keys are handled before the check of devKeys and of the text focus, so they work
  // in either case. They ignore "seconds".
  if (name == "Back") {
    input.pressBack();
    frames(2);
    return {};
  }
  if (name == "Enter" || name == "Return" || name == "Backspace") {
    if (name == "Backspace")
      input.pressErase();
    else
      input.pressEnter();
    frames(2);
    return {};
  }
  // The time to hold the key, in frames and at least one: 0.5 seconds gives 30, and 0.001 rounds
  // to 0 and is raised to 1.
  const int hold =
      c.contains("seconds") ? std::max(1, int(std::lround(requireNumber(c, "seconds") * 60))) : 1;
  if (!input.devKeys) {
    // A key of a control cluster, held as on a keyboard: the slot's controls see it down.
    const auto* cluster =
        std::ranges::find_if(eng::kKeyClusters, [&](const eng::KeyCluster& k) { return reads(k, name); });
    if (cluster == eng::kKeyClusters.end())
      throw CommandError(
          fmt::format("key {} is no cluster's key; other keys reach the game only under --dev-keys", name));
    if (input.textFocus) throw CommandError("a text field has the focus; use type");
    // The cluster's place in the table is the slot it controls.
    const int slot = int(cluster - eng::kKeyClusters.begin());
    // The control is built as if only the named key were down. It stays set while the frames run,
    // then an empty one releases it, and one more frame lets the game see the release.
    input.setControl(slot, eng::clusterControl(*cluster, [&](std::string_view k) { return k == name; }));
    frames(hold);
    input.setControl(slot, {});
    frames(1);
    return {};
  }
  if (input.textFocus) throw CommandError("a text field has the focus; use type");
  // The key goes down, stays down for the held frames and comes up, with a last frame in which the
  // game can notice it.
  input.keyEvent(name, true);
  frames(hold);
  input.keyEvent(name, false);
  frames(1);
  return {};
}

json Playtest::Impl::type(const json& c) {
  const std::string text = requireString(c, "text");
  // Checked first, so that text is not queued when no field would receive it. The frame after
  // addText() gives the field its turn to take the text in.
  if (!engine->ui().focus()) throw CommandError("no text field has the focus; press one first");
  engine->input().addText(text);
  frames(1);
  return {};
}

}  // namespace playtest
