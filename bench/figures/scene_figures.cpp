// The speed and memory figures of one scene, measured in this process on the wall clock, as one
// line of JSON. bench/figures/run starts one process a scene and a mode, so that peak memory
// belongs to that scene alone, and prints the table.
//
//   scene_figures list                  the game scenes that are built, one a line
//   scene_figures menu                  from the start to the first drawn menu frame
//   scene_figures undrawn SCENE [SECS]  one person and three bots, nothing drawn
//   scene_figures low|high SCENE [SECS] the same, every frame drawn at 1280 x 720
//   scene_figures loads [COUNT] [undrawn]  COUNT loads of the game scenes in turn, drawn unless
//                                       asked otherwise; resident and peak memory after each round
//                                       of them, each round's own peak and the heap in use after
//                                       it show whether memory still grows or has levelled off
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/physics/body2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"
#include "scenes/scene_table.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kProcessStart = Clock::now();

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A line of /proc/self/status in MiB ("VmHWM" is the peak, "VmRSS" the present).
double statusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return std::stod(line.substr(n + 1)) / 1024.0;
  return 0;
}

/// The bytes that the program holds from the allocator in every arena, in MiB: unlike resident
/// memory, not raised by pages that freed blocks leave behind.
double heapInUseMiB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

/// Starts the kernel's peak of resident memory ("VmHWM") afresh from the present; false where the
/// system does not allow it.
bool restartPeak() {
  std::ofstream refs("/proc/self/clear_refs");
  refs << "5";
  return static_cast<bool>(refs.flush());
}

/// Processor time of every thread of this process so far, in seconds.
/// This thread's processor time: the game's logic and, drawn, all that the driver does on the GL
/// thread (vertex work and triangle binning on a software rasteriser).
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::vector<std::string> gameScenes() {
  std::vector<std::string> out;
  for (const game::GameInfo& info : game::gameTable())
    if (scenes::isGameBuilt(info.sceneName)) out.emplace_back(info.sceneName);
  for (std::string_view older : scenes::olderGameScenes()) out.emplace_back(older);
  for (std::string_view soccer : scenes::olderSoccerScenes()) out.emplace_back(soccer);
  return out;
}

/// FNV-1a over the bits of every body's position and rotation, in scene order: two runs that
/// agree to the bit print the same hash.
std::string poseHash(eng::Scene& scene) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  const auto mixPose = [&](const eng::Object& o) {
    const glm::vec3 p = o.position();
    const glm::quat q = o.rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
  };
  for (const eng::RigidBody* body : scene.findComponents<eng::RigidBody>(true)) mixPose(body->object());
  for (const eng::RigidBody2D* body : scene.findComponents<eng::RigidBody2D>(true)) mixPose(body->object());
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

/// The game as it starts on a machine with a sound card, where every clip is made ahead of play;
/// here there is none, so the same is asked for by hand.
std::unique_ptr<playtest::Playtest> start(const std::string& scene) {
  playtest::Options options;
  options.seed = 7;
  options.scene = scene;
  options.scenes = scenes::sceneTable();
  options.setUp = [](eng::Engine& engine) {
    scenes::setUpGame(engine);
    engine.audio().prepare();
  };
  return std::make_unique<playtest::Playtest>(options);
}

/// Loads `scene` for one person and three normal bots; the wall ms of the load and its first frame.
double loadForOne(playtest::Playtest& play, const std::string& scene) {
  play.engine().store().set(game::keys::playerCount, 1);
  play.engine().store().set(game::keys::currentSelectedBots_Status, 1);
  const Clock::time_point t = Clock::now();
  const nlohmann::json answer = play.handle({{"cmd", "load"}, {"scene", scene}});
  const double ms = msSince(t);
  // Otherwise the figures would be the menu's, under the scene's name.
  if (!answer.value("ok", false)) throw std::runtime_error(answer.value("error", "the load failed"));
  return ms;
}

nlohmann::json menu() {
  auto play = start("");
  play->engine().screenshot();  // makes the renderer and draws the first picture
  nlohmann::json out{{"menu_up_ms", msSince(kProcessStart)}};
  out["renderer"] = play->engine().renderer()->description();
  return out;
}

nlohmann::json playScene(const std::string& scene, const std::string& mode, double seconds) {
  const bool draw = mode != "undrawn";
  auto play = start("");
  eng::Engine& engine = play->engine();
  if (draw) {
    engine.screenshot();  // the renderer exists from here on; the scene's first use still counts
    engine.renderer()->setQuality(mode == "high" ? eng::Quality::High : eng::Quality::Low);
  }
  // On one core the clips' threads would share the game's: here they finish first. Drawn, they
  // run beside play as in the game.
  if (!draw) engine.audio().finishPreparing();
  nlohmann::json out{{"scene", scene}, {"mode", mode}};
  out["load_ms"] = loadForOne(*play, scene);
  // The older soccer game opens on its own menu: it is measured in a match against the computer,
  // reached by its road (the first start's daily reward claimed, the mode, the jersey screen's
  // ready, the match settings' start).
  if (scene == scenes::olderSoccerScenes()[0]) {
    play->handle({{"cmd", "press"}, {"calls", "claimclaim"}});
    play->handle({{"cmd", "run"}, {"seconds", 2}});
    for (const char* press : {"onePlayerStart", "readyToGoMatchSettingsScreen", "StartAfterMatchSettings"}) {
      play->handle({{"cmd", "press"}, {"calls", press}});
      play->handle({{"cmd", "run"}, {"seconds", 0.5}});
    }
  }
  const int frames = static_cast<int>(seconds * 60);
  const double libraryBefore = engine.physics().librarySeconds();
  double worst = 0;
  int worstAt = 0, mostDraws = 0;
  double triangles = 0;
  const Clock::time_point t = Clock::now();
  const double cpuBefore = cpuSeconds();
  const double threadBefore = threadSeconds();
  for (int i = 0; i < frames; ++i) {
    const Clock::time_point f = Clock::now();
    engine.runFrame(draw);
    if (const double ms = msSince(f); ms > worst) {
      worst = ms;
      worstAt = i;
    }
    if (draw) {
      mostDraws = std::max(mostDraws, engine.renderer()->stats().drawCalls);
      triangles += engine.renderer()->stats().triangles;
    }
  }
  const double wall = msSince(t) / 1000;
  const double cpu = cpuSeconds() - cpuBefore;
  const double thread = threadSeconds() - threadBefore;
  const double library = engine.physics().librarySeconds() - libraryBefore;
  out["frames"] = frames;
  out["worst_frame_ms"] = worst;
  out["worst_frame_at"] = worstAt;
  out["peak_mib"] = statusMiB("VmHWM");
  out["objects"] = engine.scene().objectCount();
  out["bodies"] = engine.physics().bodyCount();
  out["hash"] = poseHash(engine.scene());
  const nlohmann::json state = play->handle({{"cmd", "state"}});
  out["warnings"] = state["warnings"].size();
  if (draw) {
    out["fps"] = frames / wall;
    out["draw_calls"] = mostDraws;
    out["triangles"] = std::lround(triangles / std::max(frames, 1));  // a frame's, on average
    // The work of a picture on every thread: on a busy machine it says more than the rate does.
    out["cpu_ms_per_frame"] = cpu * 1000 / frames;
    out["main_ms_per_frame"] = thread * 1000 / frames;
    out["renderer"] = engine.renderer()->description();
  } else {
    out["times_real"] = seconds / wall;
    out["ours_share"] = (wall - library) / wall;  // all that is not the physics library's step
  }
  return out;
}

nlohmann::json loads(int count, bool draw) {
  const std::vector<std::string> all = gameScenes();
  auto play = start("");
  eng::Engine& engine = play->engine();
  if (draw) {
    engine.screenshot();
    engine.renderer()->setQuality(eng::Quality::Low);
  } else {
    engine.audio().finishPreparing();
  }
  double worstLoad = 0, peak = 0;
  // The peak since the start at the end of each round, and each round's own peak: the first
  // tells whether the loads raise it, the second whether that is a trend or the highest of rounds
  // that each reach about the same.
  std::vector<double> rssByRound, peakByRound, roundPeaks, heapByRound;
  bool restarted = true;
  for (int i = 0; i < count; ++i) {
    worstLoad = std::max(worstLoad, loadForOne(*play, all[std::size_t(i) % all.size()]));
    for (int f = 0; f < 5; ++f) engine.runFrame(draw);
    if ((i + 1) % int(all.size()) == 0) {
      rssByRound.push_back(statusMiB("VmRSS"));
      heapByRound.push_back(heapInUseMiB());
      roundPeaks.push_back(statusMiB("VmHWM"));
      peak = std::max(peak, roundPeaks.back());
      peakByRound.push_back(peak);
      restarted = restarted && restartPeak();
    }
  }
  peak = std::max(peak, statusMiB("VmHWM"));
  const auto firstRound = [](const std::vector<double>& figures) { return figures.empty() ? 0 : figures[0]; };
  return {{"loads", count},
          {"worst_load_ms", worstLoad},
          {"rss_after_first_round_mib", firstRound(rssByRound)},
          {"peak_after_first_round_mib", firstRound(peakByRound)},
          {"rss_at_end_mib", statusMiB("VmRSS")},
          {"peak_mib", peak},
          {"rss_by_round_mib", rssByRound},
          {"round_peaks_mib", restarted ? roundPeaks : std::vector<double>{}},
          {"heap_by_round_mib", heapByRound},
          {"peak_by_round_mib", peakByRound}};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (!args.empty() && args[0] == "list") {
      for (const std::string& s : gameScenes()) std::cout << s << "\n";
      return 0;
    }
    if (!args.empty() && args[0] == "menu") {
      std::cout << menu().dump() << "\n";
      return 0;
    }
    if (!args.empty() && args[0] == "loads") {
      const bool draw = !(args.size() > 2 && args[2] == "undrawn");
      std::cout << loads(args.size() > 1 ? std::stoi(args[1]) : 200, draw).dump() << "\n";
      return 0;
    }
    if (args.size() >= 2 && (args[0] == "undrawn" || args[0] == "low" || args[0] == "high")) {
      const double seconds = args.size() > 2 ? std::stod(args[2]) : (args[0] == "undrawn" ? 60 : 10);
      std::cout << playScene(args[1], args[0], seconds).dump() << "\n";
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "scene_figures: " << e.what() << "\n";
    return 1;
  }
  std::cerr
      << "usage: scene_figures list | menu | loads [COUNT] [undrawn] | undrawn|low|high SCENE [SECONDS]\n";
  return 2;
}
