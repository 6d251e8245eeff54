#pragma once
// The playtest's state between commands and the commands themselves, one file per concern:
// playtest.cpp (set-up, lines, frames), playtest_query.cpp (what is there), playtest_touch.cpp
// (fingers, keys and text).
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/platform/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "playtest/playtest.h"

namespace eng {
class Widget;
}
namespace game {
class DiceController;
}

namespace playtest {

using nlohmann::json;

/// A command that cannot be carried out: its text becomes the answer's "error".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Finger numbers the playtest uses for itself; raw `touch` fingers are the caller's.
constexpr int kPressFinger = 50;
constexpr int kStickFinger = 60;  // + the slot

struct Playtest::Impl {
  explicit Impl(Options options);

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> warnings;  // since the last answer that held them
  struct HeldFinger {
    glm::vec2 pixel;
  };
  std::map<int, HeldFinger> stickFingers;  // by slot
  std::optional<HeldFinger> pressFinger;
  /// What every die shows from now on, on this board and every later one; none: as drawn.
  std::optional<int> fixedDie;
  eng::Ref<game::DiceController> fixedDice;  // the board's dice, once fixed
  glm::ivec2 drawnRange{1, 6};               // what they drew from before

  eng::Scene& scene() { return engine->scene(); }
  void frames(int count);
  void touch(int finger, eng::TouchPhase phase, glm::vec2 pixel);
  /// Keeps the board's dice at `fixedDie`, when one is fixed and a board is loaded.
  void fixDice();

  // Commands.
  json run(const json& c);
  json state(const json& c);
  json load(const json& c);
  json get(const json& c);
  json set(const json& c);
  json keys(const json& c);
  json buttons(const json& c);
  json press(const json& c);
  json touch(const json& c);
  json stick(const json& c);
  json key(const json& c);
  json type(const json& c);
  json labels(const json& c);
  json object(const json& c);
  json place(const json& c);
  json events(const json& c);
  json services(const json& c);
  json shot(const json& c);
  json die(const json& c);

  /// Where an object shows in a panel's 3D view that is on screen and whose camera draws it; none
  /// when no such view shows it.
  std::optional<glm::vec2> figureViewPoint(const eng::Object& o);
};

// Reading a command's members, with an error naming what is wrong.
std::string requireString(const json& c, const char* member);
double requireNumber(const json& c, const char* member);
glm::vec3 requireVector(const json& c, const char* member);

/// A float as JSON, at float precision (0.1f is 0.1, not 0.10000000149).
json number(float value);
json vector(glm::vec3 v);
json vector(glm::vec2 v);

/// An object by name or by the tail of its path with steps left out ("Player/Root"); an active
/// match wins over an inactive one. Null when nothing matches.
eng::Object* findObject(eng::Scene& scene, std::string_view pattern);
/// Every object that matches, the active ones first, each part in scene order.
std::vector<eng::Object*> findObjects(eng::Scene& scene, std::string_view pattern);
/// Whether an object's path ends in the pattern, steps left out allowed.
bool pathMatches(const eng::Object& object, std::string_view pattern);

/// The names of the operations bound to a widget (clicks, presses, changes, submits).
std::vector<std::string> bindingNames(const eng::Widget& widget);
/// The argument of its first binding that has one, or "".
std::string bindingArgument(const eng::Widget& widget);

}  // namespace playtest
