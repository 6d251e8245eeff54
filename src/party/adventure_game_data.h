#pragma once
// AdventureGameData ("adventure": the party board game): the state of one party, which runs over
// many scene loads, board and mini games in turn. It lives in memory only, for the whole run of the
// program, and is never written to the store: a party cannot be resumed after a restart.
//
// There is one record per run. It rides on a persistent object of the scene, so that it survives
// every load and a fresh engine (a test, a tool) starts with a fresh record.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "party/path_code.h"

namespace eng {
class Scene;
}

namespace game {

/// Every per-player array is indexed by slot (0 Blue, 1 Red, 2 Green, 3 Yellow), except
/// `playerOrder`, which is indexed by finishing position. An absent array has no value at all.
struct AdventureGameData {
  bool isNewGame = true;                               // until the board has started this party once
  int playerCount = 2;                                 // seats: 2, 3 or 4 (a one-person party has 4)
  std::optional<std::vector<glm::vec3>> playerCoords;  // where each player's last move ended
  /// The tile each player stands on; null at the start (never moved, or killed since).
  std::optional<std::vector<PathCodeRef>> playerPathCodes;
  std::optional<std::vector<int>> playerKeys;
  std::optional<std::vector<int>> playerTropies;  // (trophies) bought
  /// The slot in each finishing position of the last mini game, winner first.
  std::optional<std::vector<int>> playerOrder;
  std::optional<std::vector<int>> diceDatas;  // the opening values, then each player's last roll
  bool hasBots = false;                       // one person plays seat 0; seats 1 to 3 are bots

  static constexpr int kStartingKeys = 5;

  /// Starts a new party for the stored number of people, discarding the old one completely.
  void initialize(int people);
  /// Forgets the party: no seats, no arrays; `hasBots` stays as it was.
  void resetData();
};

/// The record of this run of the program, made with its first values on first use.
AdventureGameData& adventureGameData(eng::Scene& scene);

}  // namespace game
