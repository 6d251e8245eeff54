/*
 * Runs the engine without a window and answers JSON commands about it. A line goes from serve to
 * handleLine, which parses it, then to handle, which finds the Impl member in the commands table
 * and calls it; a CommandError or JSON error thrown there comes back as an answer with "ok" false,
 * so the session goes on. Impl::frames steps the game, collecting warnings and holding a fixed die
 * before each frame. The free functions at the end read command members and write floats for the
 * commands.
 */
#include "playtest/playtest.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/keys.h"
#include "engine/platform/commerce.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "party/board_dice.h"
#include "playtest/playtest_impl.h"
#include "scenes/scene_table.h"

namespace playtest {
namespace {

// Moves the scenes, set-up and products out of `options`, so those three must not be read
// afterwards. Set-up and products count only together with a scene list of the caller's own; with
// an empty list the game's scenes are added instead.
eng::EngineConfig engineConfig(Options& options) {
  eng::EngineConfig config;
  config.headless = true;
  config.size = options.size;
  config.language = options.language;
  config.storeFile = options.store;
  config.configFile = options.config;
  config.seed = options.seed;
  config.devKeys = options.devKeys;
  config.quality = options.quality;
  config.clockStart = options.clock.value_or(std::chrono::system_clock::now());
  if (options.scenes.empty()) {
    scenes::addGame(config);
  } else {
    config.scenes = std::move(options.scenes);
    config.setUp = std::move(options.setUp);
    config.products = std::move(options.products);
  }
  return config;
}

using Command = json (Playtest::Impl::*)(const json&);

// Built on the first call and kept. A new command needs a row here and an Impl member that takes
// and returns json.
const std::unordered_map<std::string, Command>& commands() {
  using I = Playtest::Impl;
  static const std::unordered_map<std::string, Command> table{
      {"run", &I::run},           {"state", &I::state},   {"load", &I::load},       {"get", &I::get},
      {"set", &I::set},           {"keys", &I::keys},     {"buttons", &I::buttons}, {"press", &I::press},
      {"touch", &I::touch},       {"stick", &I::stick},   {"key", &I::key},         {"type", &I::type},
      {"labels", &I::labels},     {"object", &I::object}, {"place", &I::place},     {"events", &I::events},
      {"services", &I::services}, {"shot", &I::shot},     {"die", &I::die},
  };
  return table;
}

}  // namespace

Playtest::Impl::Impl(Options options) {
  const std::string startScene = options.scene;
  eng::EngineConfig config = engineConfig(options);
  // Checked before the engine is built, while `config` still holds its scenes: it is moved away
  // below. An unknown name then ends in an error that lists the valid ones.
  if (!startScene.empty() &&
      std::ranges::none_of(config.scenes, [&](auto& s) { return s.name == startScene; })) {
    std::vector<std::string> names;
    for (const auto& s : config.scenes) names.push_back(s.name);
    throw eng::EngineError(
        fmt::format("There is no scene '{}'; the scenes are: {}.", startScene, fmt::join(names, ", ")));
  }
  engine = std::make_unique<eng::Engine>(std::move(config));
  // Tools want answers, not cards to click: the stand-ins answer by themselves unless told otherwise.
  engine->ads().mode = eng::StandInMode::Finished;
  engine->purchases().mode = eng::StoreMode::Ok;
  frames(1);
  if (!startScene.empty()) {
    // Written before the load, so the scene finds its own name under gameType when it starts.
    engine->store().set(game::keys::gameType, startScene);
    engine->scene().load(startScene);
    frames(1);
  }
}

void Playtest::Impl::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Repeated for each frame because a board may be loaded in the middle of a long run, and its
    // dice must be caught too.
    fixDice();
    engine->runFrame(false);
    // Moved to our own list, where they add up over the frames until an answer hands them out.
    for (std::string& w : scene().takeWarnings()) warnings.push_back(std::move(w));
    // A quit signal ends a long run once a frame has seen it and asked the game to quit, as it
    // ends the game's own loop.
    if (engine->stopSignalled() && engine->device().quitRequested()) break;
  }
}

// Does nothing until a die is fixed. While no dice are held it looks for the board's, notes their
// range, then narrows the range to one number: with 4 fixed, a range of 1 to 6 is kept in
// drawnRange and both ends become 4.
void Playtest::Impl::fixDice() {
  if (!fixedDie) return;
  if (!fixedDice)
    if (auto* dice = scene().findComponent<game::DiceController>(true)) {
      fixedDice = dice->object().getRef<game::DiceController>();
      // Must be read before the ends are overwritten below, or 4 to 4 would be kept as the range
      // to restore.
      drawnRange = {dice->minDiceValue, dice->maxDiceValue};
    }
  if (game::DiceController* dice = fixedDice.get()) dice->minDiceValue = dice->maxDiceValue = *fixedDie;
}

json Playtest::Impl::die(const json& c) {
  if (!c.contains("value")) {
    // Back to chance.
    if (game::DiceController* dice = fixedDice.get()) {
      dice->minDiceValue = drawnRange.x;
      dice->maxDiceValue = drawnRange.y;
    }
    fixedDie.reset();
    // Dropping the reference makes the next fixed die look the dice up and note their range
    // afresh.
    fixedDice = {};
    return {};
  }
  const double value = requireNumber(c, "value");
  // 4 and 4.0 pass; 2.5, 0 and 7 are refused before anything changes, so an earlier fixed die
  // stays in force.
  if (value != std::floor(value) || value < 1 || value > 6)
    throw CommandError("\"value\" of a die is a whole number from 1 to 6");
  fixedDie = int(value);
  // Takes hold at once on a board already loaded; without one, the value waits for frames() to
  // find the dice.
  fixDice();
  return {};
}

Playtest::Playtest(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the public header only
// declares it.
Playtest::~Playtest() = default;

eng::Engine& Playtest::engine() { return *impl_->engine; }

// Turns CommandError and the JSON library's exceptions into error answers; other exceptions, such
// as eng::EngineError, pass on to the caller.
json Playtest::handle(const json& command) {
  try {
    if (!command.is_object()) throw CommandError("a command is a JSON object such as {\"cmd\":\"state\"}");
    const auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string()) throw CommandError("the command has no \"cmd\" string");
    const auto it = commands().find(cmd->get<std::string>());
    if (it == commands().end())
      throw CommandError(fmt::format("unknown cmd \"{}\"", cmd->get<std::string>()));
    json answer = (impl_.get()->*(it->second))(command);
    // A command with nothing to tell returns a null json, which becomes an object when this key is
    // set.
    answer["ok"] = true;
    return answer;
  } catch (const CommandError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const json::exception& e) {
    return {{"ok", false}, {"error", fmt::format("bad member: {}", e.what())}};
  }
}

// Only text that fails to parse is answered here. A valid value that is no object, such as 12,
// goes on to handle, which refuses it.
std::string Playtest::handleLine(std::string_view line) {
  json command;
  try {
    command = json::parse(line);
  } catch (const json::parse_error& e) {
    return json{{"ok", false}, {"error", fmt::format("not JSON: {}", e.what())}}.dump();
  }
  // Non-ASCII text (labels in any script) goes out as UTF-8; a broken sequence is replaced.
  return handle(command).dump(-1, ' ', false, json::error_handler_t::replace);
}

int Playtest::serve(std::istream& in, std::ostream& out) {
  std::string line;
  while (!impl_->engine->stopSignalled() && std::getline(in, line)) {
    // Blank lines get no answer, so a caller that counts answers must not count them.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed per line, because a caller on a pipe may wait for this answer before sending its
    // next command.
    out << handleLine(line) << '\n' << std::flush;
  }
  impl_->engine->saveNow();
  return 0;
}

std::optional<std::chrono::system_clock::time_point> parseClock(std::string_view text) {
  std::tm tm{};
  int seconds = 0;
  char tail = 0;
  const std::string s(text);
  // The last %c is there to catch trailing text: a full time reads 6 fields, one without seconds
  // 5, and "12:00:00Z" makes 7 and is refused.
  const int read = std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                               &tm.tm_hour, &tm.tm_min, &seconds, &tail);
  if (read != 5 && read != 6) return std::nullopt;
  // Without seconds the text must be exactly as long as "2026-01-31T12:00", 16 characters; this
  // refuses "12:00Z", which also stops after 5 fields.
  if (read == 5 && s.size() != 16) return std::nullopt;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 ||
      tm.tm_min > 59 || seconds < 0 || seconds > 60)
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_sec = seconds;
  // Negative lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

// ---------------------------------------------------------------------------------------------
// Members and numbers.

std::string requireString(const json& c, const char* member) {
  const auto it = c.find(member);
  if (it == c.end() || !it->is_string()) throw CommandError(fmt::format("\"{}\" must be a string", member));
  return it->get<std::string>();
}

// Missing, not a number and not finite all give the same error. The finite test matters for
// callers of handle(), who can pass a NaN that JSON text cannot write.
double requireNumber(const json& c, const char* member) {
  const auto it = c.find(member);
  if (it == c.end() || !it->is_number() || !std::isfinite(it->get<double>()))
    throw CommandError(fmt::format("\"{}\" must be a number", member));
  return it->get<double>();
}

glm::vec3 requireVector(const json& c, const char* member) {
  const auto it = c.find(member);
  if (it == c.end() || !it->is_array() || it->size() != 3 ||
      !std::ranges::all_of(*it, [](const json& v) { return v.is_number(); }))
    throw CommandError(fmt::format("\"{}\" must be [x, y, z]", member));
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// JSON has no infinity or NaN, so such a value becomes null.
json number(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The shortest text that reads back as this float, read as a double; + 0 drops a negative zero.
  return std::stod(fmt::format("{}", value + 0.0f));
}

// A component that is not finite turns into null in its place, so the array keeps its length.
json vector(glm::vec3 v) { return json::array({number(v.x), number(v.y), number(v.z)}); }
json vector(glm::vec2 v) { return json::array({number(v.x), number(v.y)}); }

}  // namespace playtest
