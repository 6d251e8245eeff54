#pragma once
// The online client against a stub game server on the loopback address: the stub answers each
// request by its action word and parameters, decoded as the game server reads them, and the game
// runs on the simulated clock while the replies come in real time.
#include <charconv>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/local_http_server.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "online/api_class.h"
#include "playtest/playtest.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace online::test {

/// One request as the game server reads it: the action word and the decoded parameters.
struct Asked {
  std::string action;
  std::map<std::string, std::string> params;
  std::string target;
};

/// Decodes "%XX" escapes.
inline std::string percentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int byte = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr == text.data() + i + 3) {
      out += char(byte);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

/// Splits a game-server target at "&" and "=" before decoding each value.
inline Asked readTarget(const std::string& target) {
  Asked asked{.target = target};
  const std::size_t start = target.find(std::string(kImportPath));
  std::string_view rest =
      std::string_view(target).substr(start == std::string::npos ? 0 : start + kImportPath.size());
  bool first = true;
  while (!rest.empty() || first) {
    const std::size_t amp = rest.find('&');
    const std::string_view part = rest.substr(0, amp);
    if (first) {
      asked.action = std::string(part);
      first = false;
    } else if (const std::size_t eq = part.find('='); eq != std::string_view::npos) {
      asked.params[std::string(part.substr(0, eq))] = percentDecode(part.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  return asked;
}

/// The stub's answer to one request: HTTP 200 with `body` unless `status` says otherwise; a held
/// answer waits for release().
struct StubAnswer {
  std::string body;
  int status = 200;
  bool held = false;
};
using Stub = std::function<StubAnswer(const Asked&)>;

/// A playtest whose config points the game server at a stub, and the scenes it may load.
class OnlinePlay {
 public:
  static constexpr int kHashWindow = 7;
  /// The longest a wait for the network lasts, in real seconds: only a failing test waits so long.
  static constexpr int kPatience = 30;
  /// No `scenes`: the game's own. With `server` false the config names no game server.
  OnlinePlay(Stub stub, std::vector<eng::SceneEntry> scenes, bool server = true)
      : server_([stub = std::move(stub)](const ::test::SeenRequest& seen) {
          const StubAnswer answer = stub(readTarget(seen.target));
          return ::test::LocalHttpServer::Answer{::test::LocalHttpServer::reply(answer.status, answer.body),
                                                 answer.held};
        }) {
    {
      std::ofstream config(folder_ / "config.json");
      config << R"({"gameServer": ")" << (server ? server_.url("") : std::string())
             << R"(", "hashWindowStart": ")" << kHashWindow << R"("})";
    }
    playtest::Options options;
    options.config = folder_ / "config.json";
    options.scenes = std::move(scenes);
    play_ = std::make_unique<playtest::Playtest>(std::move(options));
  }

  /// Loads a scene; the soccer scene's daily reward of a first start is put away, as a player
  /// would, so that the menu's buttons can be reached.
  void load(const std::string& scene) {
    play_->handle({{"cmd", "load"}, {"scene", scene}});
    run(0.1);
    if (game::MainScript* hub = game::MainScript::of(this->scene()); hub && hub->panels.dailyRewardOpenFlag)
      if (hub->mms) hub->mms->closeDailyFull();
  }
  void run(double seconds) { play_->handle({{"cmd", "run"}, {"seconds", seconds}}); }
  /// Plays on in small steps until `done` holds or kPatience real seconds have passed.
  template <class Done>
  bool playUntil(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience);
    while (!done() && std::chrono::steady_clock::now() < until) {
      run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  /// Waits (in real time, the game standing still) until the stub has seen `count` requests, or
  /// kPatience seconds.
  bool waitForRequests(std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience);
    while (server_.requests().size() < count && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_.requests().size() >= count;
  }
  std::vector<Asked> asked() const {
    std::vector<Asked> out;
    for (const auto& seen : server_.requests()) out.push_back(readTarget(seen.target));
    return out;
  }
  std::size_t requestCount() const { return server_.requests().size(); }
  void release() { server_.release(); }
  std::string base() const { return server_.url(""); }

  eng::Engine& engine() { return play_->engine(); }
  eng::Scene& scene() { return engine().scene(); }
  eng::Store& store() { return engine().store(); }
  playtest::Playtest& playtest() { return *play_; }
  ApiClass_& api() { return *ApiClass_::of(scene()); }

 private:
  ::test::TempFolder folder_;
  ::test::LocalHttpServer server_;
  std::unique_ptr<playtest::Playtest> play_;
};

}  // namespace online::test
