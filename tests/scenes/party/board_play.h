#pragma once
// A party on the board played through the playtest driver: the people's dice are tapped when they
// wait for a throw, and whoever of the people moves is steered tile by tile with its stick.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "common/game_table.h"
#include "common/slots.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "party/adventure_game_controller.h"
#include "party/adventure_game_data.h"
#include "party/adventure_player_controller.h"
#include "party/board_dice.h"
#include "party/board_paths.h"
#include "playtest/playtest.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/party/board_track.h"
#include "scenes/play_commands.h"

namespace scenes::test {

struct TileCode {
  int list, fork, tile;
};

class BoardPlay {
 public:
  /// `people` at the device; `partyType` as the menu's party entry writes it.
  BoardPlay(int people, int seed, const std::string& partyType = "234") {
    playtest::Options options;
    options.seed = static_cast<std::uint64_t>(seed);
    play = std::make_unique<playtest::Playtest>(options);
    pastFirstStart(*play);
    ok(*play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", people}});
    ok(*play, {{"cmd", "set"}, {"key", "partyMode"}, {"value", 1}});
    ok(*play, {{"cmd", "set"}, {"key", "partyMode_Type"}, {"value", partyType}});
    // As the menu's party launch does it: a fresh record, then the board by its name.
    game::adventureGameData(scene()).initialize(people);
    ok(*play, {{"cmd", "set"}, {"key", "gameType"}, {"value", std::string(game::kPartySceneName)}});
    ok(*play, {{"cmd", "load"}, {"scene", std::string(game::kPartySceneName)}});
  }

  eng::Scene& scene() { return play->engine().scene(); }
  game::AdventureGameData& record() { return game::adventureGameData(scene()); }
  bool onBoard() { return scene().name() == game::kPartySceneName; }
  game::AdventureGameController* board() {
    eng::Object* host = scene().find("AdventureGameController");
    return host ? host->get<game::AdventureGameController>() : nullptr;
  }

  /// The route of a seat round the loop, read from the board's own paths: Blue and Green take the
  /// fork's first lane, Red and Yellow its second.
  const std::vector<TileCode>& route(int slot) {
    std::vector<TileCode>& out = routes[static_cast<std::size_t>(slot % 2)];
    if (!out.empty()) return out;
    eng::Object* host = scene().find("PathwayController");
    const auto* paths = host ? host->get<game::PathwayController>() : nullptr;
    if (!paths) return out;
    for (std::size_t i = 0; i < paths->pathList.size(); ++i) {
      const game::Pathway& p = *paths->pathList[i];
      const int fork = p.HaveFork ? (slot % 2 == 0 ? 1 : 2) : 0;
      const auto& tiles = !p.HaveFork ? p.tileList : fork == 1 ? p.forkOne : p.forkTwo;
      for (std::size_t k = 0; k < tiles.size(); ++k) out.push_back({int(i), fork, int(k)});
    }
    return out;
  }

  game::MapTile* tile(const TileCode& c) {
    eng::Object* o = scene().find(party::tileName(c.list, c.fork, c.tile));
    return o ? o->get<game::MapTile>() : nullptr;
  }

  /// A quarter of a second of play, with the people's part done.
  void step() {
    const nlohmann::json state = ok(*play, {{"cmd", "run"}, {"seconds", 0.25}});
    for (const auto& w : state["warnings"]) warnings.push_back(w.get<std::string>());
    if (!onBoard()) return;
    countLoad();
    tapDice();
    steer();
  }

  /// The seats that are people: all of them, or Blue alone with bots.
  int people() { return record().hasBots ? 1 : record().playerCount; }

  std::unique_ptr<playtest::Playtest> play;
  std::vector<std::string> warnings;
  int loads = 0;                                    // loads of the board seen
  std::vector<TileCode> landed;                     // every tile a person's move ended on, in order
  std::array<std::vector<TileCode>, 4> landedBy{};  // the same by seat

 private:
  std::array<int, 4> at{-1, -1, -1, -1};  // route index of the tile each seat last stood on
  std::array<bool, 4> moving{};
  std::array<std::vector<TileCode>, 2> routes{};  // by fork lane
  eng::Ref<eng::Object> lastBoard;

  void countLoad() {
    eng::Object* host = scene().find("AdventureGameController");
    if (host && (!lastBoard || lastBoard.get() != host)) {
      lastBoard = host->ref();
      ++loads;
      moving = {};
    }
  }

  void tapDice() {
    for (int slot = 0; slot < people(); ++slot)
      for (const char* kind : {"CornerDie", "CentreDie"}) {
        eng::Object* o = scene().find(fmt::format("{}_{}", kind, slot));
        game::Dice* die = o ? o->get<game::Dice>() : nullptr;
        if (die && die->canThrow)
          ok(*play, {{"cmd", "press"}, {"calls", "diceClick"}, {"name", fmt::format("{}_{}", kind, slot)}});
      }
  }

  int routeIndex(int slot, const game::PathCodeRef& code) {
    if (!code) return -1;
    const auto& r = route(slot);
    for (std::size_t k = 0; k < r.size(); ++k)
      if (r[k].list == code->listID && r[k].fork == code->forkID && r[k].tile == code->tileID) return int(k);
    return -1;
  }

  /// On past every tile of the route that has fired behind the player.
  void passFired(int slot) {
    const auto& r = route(slot);
    for (std::size_t n = 0; n < r.size(); ++n) {
      game::MapTile* next = tile(r[static_cast<std::size_t>(at[slot] + 1) % r.size()]);
      if (!next || !next->TriggerScript || !next->TriggerScript->isTriggered) break;
      at[slot] = (at[slot] + 1) % int(r.size());
    }
  }

  void steer() {
    game::AdventureGameController* b = board();
    game::AdventurePlayerController* mover = b ? b->current() : nullptr;
    for (int slot = 0; slot < people(); ++slot) {
      const bool active = mover && mover->getPlayerIndex() == slot && mover->triggerCollider &&
                          mover->triggerCollider->activeInHierarchy();
      if (!active) {
        if (moving[slot]) {  // the move ended on the last tile that fired
          moving[slot] = false;
          passFired(slot);
          if (at[slot] >= 0) {
            landed.push_back(route(slot)[static_cast<std::size_t>(at[slot])]);
            landedBy[static_cast<std::size_t>(slot)].push_back(landed.back());
          }
          ok(*play, {{"cmd", "stick"}, {"colour", std::string(game::colourWord(game::kSlots[slot]))}});
        }
        continue;
      }
      const auto& r = route(slot);
      if (!moving[slot]) {
        moving[slot] = true;
        at[slot] = routeIndex(slot, (*record().playerPathCodes)[slot]);
      }
      passFired(slot);
      game::MapTile* next = tile(r[static_cast<std::size_t>(at[slot] + 1) % r.size()]);
      game::RokavController* rokav = mover->_controller.get();
      if (!next || !rokav) continue;
      const glm::vec3 d = next->object().position() - rokav->part(game::Root).position();
      const float length = std::max(std::hypot(d.x, d.z), 1e-3f);
      ok(*play, {{"cmd", "stick"},
                 {"colour", std::string(game::colourWord(game::kSlots[slot]))},
                 {"x", -d.x / length},
                 {"y", -d.z / length}});
    }
  }
};

}  // namespace scenes::test
