// The commands that look at the game, or change it without a finger: frames, scenes, the store,
// objects, labels, buttons, events and the stand-in services.
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/commerce.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/ui.h"
#include "playtest/playtest_impl.h"

namespace playtest {
namespace {

/// More than a day of game at 60 frames a second is a mistake in the command, not a test.
constexpr double kMaxRunFrames = 60.0 * 60 * 60 * 24;

// Turns one stored value into JSON. std::visit needs a call operator that accepts each alternative
// of the variant, so a type added to Store::Value has to be handled here too. An empty alternative
// becomes null, and floats go through number(), alone or in a list.
json storeValue(const eng::Store::Value& value) {
  struct {
    json operator()(std::monostate) const { return nullptr; }
    json operator()(int v) const { return v; }
    json operator()(float v) const { return number(v); }
    json operator()(const std::string& v) const { return v; }
    json operator()(const std::vector<float>& v) const {
      json list = json::array();
      for (float f : v) list.push_back(number(f));
      return list;
    }
  } visit;
  return std::visit(visit, value);
}

// Visits the object before its children and the children in their own order. findObjects()
// inherits this order, so it decides which of several matches comes first. The callback must not
// add or remove children, because the loop is still walking that list.
void visitObjects(eng::Object& object, const std::function<void(eng::Object&)>& f) {
  f(object);
  for (const auto& child : object.children()) visitObjects(*child, f);
}

void visitAll(eng::Scene& scene, const std::function<void(eng::Object&)>& f) {
  for (const auto& root : scene.roots()) visitObjects(*root, f);
}

// Rounds to a tenth of a pixel: 123.456 becomes 1234.56, then 1235, then 123.5.
json pixel(glm::vec2 p) {
  return json::array({number(std::round(p.x * 10) / 10), number(std::round(p.y * 10) / 10)});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Finding.

bool pathMatches(const eng::Object& object, std::string_view pattern) {
  // The pattern is cut at each slash, so "Menu/Play" gives the steps "Menu" and "Play". The loop
  // also runs when start equals the size, so an empty pattern, or the end of one with a trailing
  // slash, yields an empty step that only a nameless object could match.
  std::vector<std::string_view> steps;
  for (std::size_t start = 0; start <= pattern.size();) {
    // With no slash left, find() gives npos and min() turns it into the pattern's length. The last
    // step then runs to the end, and start moves past the size, which ends the loop.
    const std::size_t end = std::min(pattern.find('/', start), pattern.size());
    steps.push_back(pattern.substr(start, end - start));
    start = end + 1;
  }
  // The last step names the object itself; the earlier ones are ancestors in order, gaps allowed.
  if (steps.empty() || object.name() != steps.back()) return false;
  // Climbs from the parent and takes the nearest ancestor that fits each step, read from right to
  // left. Taking the nearest is enough, since it leaves the most ancestors for the remaining
  // steps. For an object A/B/C/D and the pattern "A/C/D", D fits by name, C fits at once, B is
  // passed over and A fits, so the result is true.
  const eng::Object* at = object.parent();
  for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step) {
    while (at && at->name() != *step) at = at->parent();
    // The root was passed before this step found its ancestor.
    if (!at) return false;
    // Moves above the ancestor just used, so that one object cannot satisfy two steps: "A/A/X"
    // needs two ancestors named A.
    at = at->parent();
  }
  return true;
}

// Collects the objects that match, active ones first and in tree order within each group. Objects
// already being destroyed are left out, so a command does not act on something about to vanish.
std::vector<eng::Object*> findObjects(eng::Scene& scene, std::string_view pattern) {
  std::vector<eng::Object*> active, inactive;
  visitAll(scene, [&](eng::Object& o) {
    if (o.destroying() || !pathMatches(o, pattern)) return;
    (o.activeInHierarchy() ? active : inactive).push_back(&o);
  });
  // Callers rely on this order: findObject() takes the front, and the "index" of the object
  // command counts along it. An inactive object is therefore chosen by default only when no active
  // one matches.
  active.insert(active.end(), inactive.begin(), inactive.end());
  return active;
}

// Returns null when nothing matches, which the caller has to check.
eng::Object* findObject(eng::Scene& scene, std::string_view pattern) {
  const std::vector<eng::Object*> all = findObjects(scene, pattern);
  return all.empty() ? nullptr : all.front();
}

// Gathers the names of the bindings a widget can fire, which is what "calls" in a press is
// compared with. A kind of widget not listed here yields an empty list, so it can be pressed by
// name but not by "calls".
std::vector<std::string> bindingNames(const eng::Widget& widget) {
  std::vector<std::string> names;
  auto add = [&](const std::vector<eng::Binding>& bindings) {
    for (const auto& b : bindings) names.push_back(b.name);
  };
  if (auto* b = dynamic_cast<const eng::Button*>(&widget)) {
    add(b->onClick);
    add(b->onPress);
    add(b->onRelease);
  } else if (auto* t = dynamic_cast<const eng::Toggle*>(&widget)) {
    add(t->onChange);
  } else if (auto* s = dynamic_cast<const eng::Slider*>(&widget)) {
    add(s->onChange);
  } else if (auto* p = dynamic_cast<const eng::PopupList*>(&widget)) {
    add(p->onChange);
  } else if (auto* i = dynamic_cast<const eng::TextInput*>(&widget)) {
    add(i->onSubmit);
    add(i->onChange);
  }
  return names;
}

// Gives the first argument that is not empty, looking through a button's click, press and release
// bindings in that order. Other widgets, and buttons whose bindings carry no argument, give an
// empty string.
std::string bindingArgument(const eng::Widget& widget) {
  auto first = [](const std::vector<eng::Binding>& bindings) -> std::string {
    for (const auto& b : bindings)
      if (!b.argument.empty()) return b.argument;
    return {};
  };
  if (auto* b = dynamic_cast<const eng::Button*>(&widget)) {
    for (const auto* list : {&b->onClick, &b->onPress, &b->onRelease})
      if (auto a = first(*list); !a.empty()) return a;
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// Frames and scenes.

json Playtest::Impl::run(const json& c) {
  // Kept as a double until the range is checked, because converting an out-of-range double to int
  // is undefined. If both members are given, "frames" wins and "seconds" is ignored. Seconds are
  // rounded to the nearest frame, since a quotient that falls just short of a whole number would
  // otherwise lose a frame in the cast.
  double count = 0;
  if (c.contains("frames"))
    count = requireNumber(c, "frames");
  else if (c.contains("seconds"))
    count = std::round(requireNumber(c, "seconds") / eng::Clock::kFrameTime);
  else
    throw CommandError("run needs \"seconds\" or \"frames\"");
  // Both ends are allowed: 0 runs nothing and only reports the state, and 60 * 60 * 60 * 24 =
  // 5184000 is the last accepted count.
  if (count < 0 || count > kMaxRunFrames) throw CommandError("run takes 0 to 5184000 frames (a day)");
  frames(int(count));
  return state(c);
}

// Also the answer of run() and load(), so all three report the same members.
json Playtest::Impl::state(const json&) {
  eng::Scene& s = scene();
  // Building the answer empties the list of warnings through std::exchange. Each warning is thus
  // reported once, by whichever of state, run or load answers next.
  json answer{{"scene", s.name()},
              {"index", s.index()},
              {"frame", s.clock().frame},
              {"time_scale", number(s.clock().timeScale)},
              {"objects", s.objectCount()},
              {"quit", engine->device().quitRequested()},
              {"warnings", std::exchange(warnings, {})}};
  return answer;
}

json Playtest::Impl::load(const json& c) {
  // A string is taken as a scene's name and an integer as its index. A number written as 2.0 is a
  // float in JSON and is refused, as is a missing member.
  const auto it = c.find("scene");
  bool known = false;
  if (it != c.end() && it->is_string())
    known = scene().load(it->get<std::string>());
  else if (it != c.end() && it->is_number_integer())
    known = scene().load(it->get<int>());
  else
    throw CommandError("load needs \"scene\": a name or an index");
  // dump() writes the value as JSON, so a name appears in quotes and an index without them.
  if (!known) throw CommandError(fmt::format("there is no scene {}", it->dump()));
  // One frame passes between the request and the answer, so state() describes the game after that
  // frame. state() must come after it and must look the scene up afresh.
  frames(1);
  return state(c);
}

// ---------------------------------------------------------------------------------------------
// The store.

json Playtest::Impl::get(const json& c) {
  // A key that is not in the store and a key that holds the empty alternative both answer null.
  // The keys command lists what the store holds, if the two must be told apart.
  const eng::Store::Value* value = engine->store().find(requireString(c, "key"));
  return {{"value", value ? storeValue(*value) : json(nullptr)}};
}

json Playtest::Impl::set(const json& c) {
  const std::string key = requireString(c, "key");
  const auto it = c.find("value");
  if (it == c.end()) throw CommandError("set needs \"value\"");
  eng::Store& store = engine->store();
  // The JSON type picks the store's type, so the way a number is written matters: 1 is stored as
  // an int, 1.0 as a float, and true as the int 1.
  if (it->is_number_integer() || it->is_boolean()) {
    store.setInt(key, it->is_boolean() ? int(it->get<bool>()) : it->get<int>());
  } else if (it->is_number_float()) {
    store.setFloat(key, it->get<float>());
  } else if (it->is_string()) {
    // Text stays text: "5" in quotes is stored as a string, not as a number.
    store.setString(key, it->get<std::string>());
  } else if (it->is_array() && std::ranges::all_of(*it, [](const json& v) { return v.is_number(); })) {
    // A list may mix whole numbers and fractions, as in [1, 2.5], and all become floats. An empty
    // list passes the test too and is stored as an empty list.
    store.setFloats(key, it->get<std::vector<float>>());
  } else {
    // Reached by null, by an object and by a list with anything but numbers in it. Nothing has
    // been stored at this point.
    throw CommandError("\"value\" must be an int, a float, a string or a list of numbers");
  }
  return {};
}

json Playtest::Impl::keys(const json&) {
  // Started as an object so that an empty store answers {} and not null.
  json values = json::object();
  for (const auto& [key, value] : engine->store().all()) values[key] = storeValue(value);
  return {{"values", values}};
}

// ---------------------------------------------------------------------------------------------
// Widgets.

json Playtest::Impl::buttons(const json&) {
  // Lists what a finger could hit now, from the same touchables() call that press() searches. The
  // path, name, calls and argument shown here are what its members are matched against.
  json list = json::array();
  for (const eng::Touchable& t : engine->ui().touchables(scene())) {
    const eng::Object& o = t.widget->object();
    json entry{{"path", o.path()},
               {"name", o.name()},
               {"label", t.label},
               {"calls", bindingNames(*t.widget)},
               {"argument", bindingArgument(*t.widget)},
               {"x", number(t.pixel.x)},
               {"y", number(t.pixel.y)}};
    // A row of an open pop-up list: the list is the widget, the row its item.
    if (t.item >= 0) entry["item"] = t.item;
    list.push_back(std::move(entry));
  }
  return {{"buttons", list}};
}

json Playtest::Impl::labels(const json&) {
  eng::Ui& ui = engine->ui();
  // The canvas has its origin in the middle, so the visible part runs from -half to half: a width
  // of 800 spans -400 to 400.
  const glm::vec2 half = ui.visibleCanvas() * 0.5f;
  json list = json::array();
  for (eng::Widget* w : ui.drawList(scene())) {
    // The cast gives null for widgets that are not labels. Empty and fully transparent labels are
    // dropped as well, because a player would not see them.
    const auto* label = dynamic_cast<const eng::Label*>(w);
    if (!label || label->text().empty() || label->effectiveAlpha() <= 0) continue;
    // The rectangle holds left, bottom, right and top in x, y, z and w. A label that only partly
    // leaves the visible canvas is kept.
    const glm::vec4 r = label->canvasRect();
    // Parked beyond the visible canvas counts as unseen.
    if (r.z < -half.x || r.x > half.x || r.w < -half.y || r.y > half.y) continue;
    // The middle of the whole rectangle, not of its visible part, so a label that is mostly off
    // the canvas can report a point outside the screen.
    const glm::vec2 at = ui.toPixel({(r.x + r.z) / 2, (r.y + r.w) / 2});
    list.push_back({{"path", label->object().path()},
                    {"name", label->object().name()},
                    {"text", label->text()},
                    {"x", number(at.x)},
                    {"y", number(at.y)}});
  }
  return {{"labels", list}};
}

// ---------------------------------------------------------------------------------------------
// Objects.

std::optional<glm::vec2> Playtest::Impl::figureViewPoint(const eng::Object& o) {
  // Looks for a panel view whose camera would show the object and returns the object's place on
  // the whole screen. The first view in draw-list order that passes every test wins; with none,
  // the result is empty and object() turns to the main camera.
  eng::Ui& ui = engine->ui();
  const glm::vec3 at = o.position();
  for (eng::Widget* w : ui.drawList(scene())) {
    const auto* view = dynamic_cast<const eng::FigureView*>(w);
    const eng::Camera* camera = view ? view->camera.get() : nullptr;
    if (!camera || !camera->activeAndEnabled() || view->effectiveAlpha() <= 0) continue;
    // The layer is checked to be from 0 to 31 before the shift, since shifting a 32-bit value by
    // more is undefined. Layer 5 tests the bit 1 << 5 = 32 of the camera's mask.
    if (o.layer() < 0 || o.layer() > 31 || (camera->cullingMask & (1u << o.layer())) == 0) continue;
    // Drawn by this camera only between its clip planes.
    const float depth = (camera->view() * glm::vec4(at, 1)).z;
    if (depth < camera->nearClip || depth > camera->farClip) continue;
    const glm::vec4 r = view->canvasRect();
    // The canvas has y going up and pixels have y going down, so the top left corner is made of
    // left and top (x and w), and the bottom right of right and bottom (z and y).
    const glm::vec2 topLeft = ui.toPixel({r.x, r.w}), bottomRight = ui.toPixel({r.z, r.y});
    const glm::vec2 size = bottomRight - topLeft;
    if (size.x <= 0 || size.y <= 0) continue;
    // The camera is given the view's size, so the point it returns is relative to the view's
    // corner and the corner is added back. With the corner at (100, 50), a point of (20, 30)
    // becomes (120, 80). A point outside the view is not drawn there, and the search goes on.
    const auto p = camera->worldToScreen(at, size);
    if (p && p->x >= 0 && p->y >= 0 && p->x <= size.x && p->y <= size.y) return topLeft + *p;
  }
  return std::nullopt;
}

json Playtest::Impl::object(const json& c) {
  const std::string name = requireString(c, "name");
  int index = 0;
  if (const auto it = c.find("index"); it != c.end()) {
    // Type and sign are checked here because the index is later cast to an unsigned size, where a
    // negative number would turn into a huge one.
    if (!it->is_number_integer() || it->get<int>() < 0)
      throw CommandError("\"index\" is a whole number from 0: which of the objects of that name");
    index = it->get<int>();
  }
  const std::vector<eng::Object*> all = findObjects(scene(), name);
  if (all.empty()) throw CommandError(fmt::format("no object matches \"{}\"", name));
  // The last valid index is one less than the number of matches: with two matches, 0 and 1 are
  // accepted and 2 is refused.
  if (std::size_t(index) >= all.size())
    throw CommandError(fmt::format("\"index\" {} is past the {} object{} that match \"{}\"", index,
                                   all.size(), all.size() == 1 ? "" : "s", name));
  eng::Object* o = all[std::size_t(index)];
  json children = json::array();
  for (const auto& child : o->children()) children.push_back(child->name());
  // Stays null for an object without a body of its own, which tells "has no velocity" from a body
  // at rest.
  json velocity = nullptr;
  if (const auto* body = o->get<eng::RigidBody>()) velocity = vector(body->velocity());
  // A panel's 3D view lies over the world: an object that one shows is seen there.
  json screen = nullptr;
  if (const auto p = figureViewPoint(*o)) {
    screen = pixel(*p);
  } else if (eng::Camera* camera = eng::Camera::main(scene())) {
    // A point outside the screen, or one the camera cannot project, leaves "screen" null, so a
    // caller never gets a position that is off the picture.
    const glm::vec2 size = engine->screenSize();
    if (auto p = camera->worldToScreen(o->position(), size);
        p && p->x >= 0 && p->y >= 0 && p->x <= size.x && p->y <= size.y)
      screen = pixel(*p);
  }
  return {{"path", o->path()},
          {"active", o->activeInHierarchy()},
          {"position", vector(o->position())},
          {"local_position", vector(o->localPosition())},
          {"euler", vector(o->euler())},
          {"velocity", velocity},
          {"children", children},
          {"screen", screen}};
}

json Playtest::Impl::place(const json& c) {
  const std::string name = requireString(c, "name");
  // Both members are read before the object is looked up or moved, so a malformed command leaves
  // the scene as it was.
  const glm::vec3 position = requireVector(c, "position");
  eng::Object* o = findObject(scene(), name);
  if (!o) throw CommandError(fmt::format("no object matches \"{}\"", name));
  o->setPosition(position);
  // At rest: the bodies below it keep no speed from before the jump.
  for (eng::RigidBody* body : o->getAllInChildren<eng::RigidBody>(true)) {
    // Only bodies that are not kinematic have their linear and angular speeds set to zero.
    if (body->isKinematic()) continue;
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
  }
  // Read back from the object, not echoed from the command.
  return {{"position", vector(o->position())}};
}

// ---------------------------------------------------------------------------------------------
// Events, services, shots.

json Playtest::Impl::events(const json&) {
  json vibrations = json::array();
  for (float v : engine->device().takeVibrations()) vibrations.push_back(number(v));
  return {{"sounds", engine->audio().takePlayed()},
          {"vibrations", vibrations},
          {"ads", engine->ads().takeShown()},
          {"links", engine->device().takeLinks()}};
}

json Playtest::Impl::services(const json& c) {
  if (!c.contains("ad") && !c.contains("purchase"))
    throw CommandError("services needs \"ad\" and/or \"purchase\"");
  // An empty optional means that the command did not mention this service, and its mode then stays
  // as it is.
  std::optional<eng::StandInMode> ad;
  std::optional<eng::StoreMode> purchase;
  if (c.contains("ad")) {
    const std::string word = requireString(c, "ad");
    static const std::map<std::string, eng::StandInMode> kModes{{"finished", eng::StandInMode::Finished},
                                                                {"skipped", eng::StandInMode::Skipped},
                                                                {"failed", eng::StandInMode::Failed},
                                                                {"unready", eng::StandInMode::Unready},
                                                                {"manual", eng::StandInMode::Manual}};
    // The words are matched exactly, capitals included, and an unknown one is refused with the
    // list of valid words.
    const auto it = kModes.find(word);
    if (it == kModes.end()) throw CommandError("\"ad\" is one of finished, skipped, failed, unready, manual");
    ad = it->second;
  }
  if (c.contains("purchase")) {
    const std::string word = requireString(c, "purchase");
    static const std::map<std::string, eng::StoreMode> kModes{
        {"ok", eng::StoreMode::Ok}, {"failed", eng::StoreMode::Failed}, {"manual", eng::StoreMode::Manual}};
    const auto it = kModes.find(word);
    if (it == kModes.end()) throw CommandError("\"purchase\" is one of ok, failed, manual");
    purchase = it->second;
  }
  // Both checked before either is changed: a bad command changes nothing.
  if (ad) engine->ads().mode = *ad;
  if (purchase) engine->purchases().mode = *purchase;
  return {};
}

json Playtest::Impl::shot(const json& c) {
  const std::string file = requireString(c, "file");
  // Declared outside the try block because it is saved after it. A failure to take the picture is
  // turned into a CommandError, so it is reported like any other failed command.
  eng::Image image;
  try {
    image = engine->screenshot();
  } catch (const std::exception& e) {
    throw CommandError(fmt::format("no picture: {}", e.what()));
  }
  if (!image.savePng(file)) throw CommandError(fmt::format("could not write {}", file));
  // Read after the screenshot has succeeded, so the renderer is not touched when no picture could
  // be made.
  const eng::RenderStats& stats = engine->renderer()->stats();
  return {{"draw_calls", stats.drawCalls}, {"triangles", stats.triangles}, {"ms", number(stats.ms)}};
}

}  // namespace playtest
